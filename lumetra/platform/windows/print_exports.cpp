// PrintCode and DelCode with OLE VARIANTs, as Windows hosts pass them.
#include "lumetra/api/lumetra.h"

#include <oleauto.h>

#include "lumetra/platform/platform.h"
#include "lumetra/printing/temp_bmp.h"

using namespace lumetra;

namespace {

BSTR WideString(const std::string& text) {
    const std::u16string wide = platform::Utf16FromUtf8(text).value_or(std::u16string());
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(wide.data()),
                             static_cast<UINT>(wide.size()));
}

} // namespace

extern "C" {

void LUMX_API PrintCode(VARIANT* result, const char* message, const uint8_t* symbolCount) {
    if (!result) return;
    VariantInit(result);
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocString(L"");
    try {
        const auto path = WriteTempBmp(message, symbolCount ? *symbolCount : 1);
        if (!path) return;
        const BSTR wide = WideString(*path);
        if (!wide || SysStringLen(wide) == 0) {
            SysFreeString(wide);
            platform::DeleteNowOrAtRestart(*path);
            return;
        }
        SysFreeString(result->bstrVal);
        result->bstrVal = wide;
    } catch (...) {
    }
}

int32_t LUMX_API DelCode(VARIANT path) {
    try {
        VARIANT text;
        VariantInit(&text);
        if (SUCCEEDED(VariantChangeType(&text, &path, 0, VT_BSTR)) && text.bstrVal) {
            const auto name = platform::Utf8FromUtf16(std::u16string_view(
                reinterpret_cast<const char16_t*>(text.bstrVal), SysStringLen(text.bstrVal)));
            if (name && !name->empty()) platform::DeleteNowOrAtRestart(*name);
        }
        VariantClear(&text);
    } catch (...) {
    }
    return 0;
}
}
