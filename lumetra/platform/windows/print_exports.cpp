// PrintCode and DelCode with OLE VARIANTs, as Windows hosts pass them; PrintSize paints into a
// new bitmap for the caller.
#include "lumetra/api/lumetra.h"

#include <oleauto.h>

#include "lumetra/output/pixel_rows.h"
#include "lumetra/platform/platform.h"
#include "lumetra/printing/paint_target.h"
#include "lumetra/printing/temp_bmp.h"

#include <cstring>

namespace lumetra {

// The target receives a new bitmap handle, so clearing sets it to null. A failed paint then leaves
// the caller no handle.
void ClearTarget(LumxPaintTarget target) noexcept {
    if (target) *target = nullptr;
}

// Makes a top-down 1-bit DIB section of the scaled size. ScaledSize refuses a matrix or scale it
// cannot size. Palette entry 0 stays black from the zeroed info, and entry 1 is set to white.
int32_t Paint(LumxPaintTarget target, const ModuleMatrix& matrix, int scale) {
    const auto size = ScaledSize(matrix, scale);
    if (!size) return LUMX_BAD_PARAMETERS;
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = size->width;
    info.header.biHeight = -size->height; // rows top first
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    info.header.biClrUsed = 2;
    info.colours[1] = RGBQUAD{0xFF, 0xFF, 0xFF, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info),
                                            DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return LUMX_BAD_PARAMETERS;
    // DIB rows are whole 32-bit words; index 1 (a set bit) is white.
    const std::size_t stride = (std::size_t(size->width) + 31) / 32 * 4;
    const std::vector<std::uint8_t> rows =
        PixelRows(matrix, scale, stride, SetBits::Light, RowOrder::TopFirst);
    // PixelRows was asked for this stride and top-first order, so the rows are copied as one
    // block. GdiFlush lets pending GDI work finish before the caller takes ownership of the
    // bitmap.
    std::memcpy(bits, rows.data(), rows.size());
    GdiFlush();
    *target = bitmap;
    return LUMX_OK;
}

} // namespace lumetra

using namespace lumetra;

namespace {

// Returns a new BSTR that the receiver must free. Text that does not convert becomes an empty
// string.
BSTR WideString(const std::string& text) {
    const std::u16string wide = platform::Utf16FromUtf8(text).value_or(std::u16string());
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(wide.data()),
                             static_cast<UINT>(wide.size()));
}

} // namespace

extern "C" {

// The result is a BSTR in every case and stays empty on any failure. The path replaces it only
// when it converts to a non-empty wide string. A path the host cannot receive is deleted, so the
// image does not stay behind.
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

// Accepts any VARIANT that the system can turn into a string, and ignores empty or unconvertible
// paths. VariantClear frees the converted copy. The result is always 0.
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
