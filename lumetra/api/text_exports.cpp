// The exports that hand out texts: the version and the texts of the result codes.
#include "lumetra/api/lumetra.h"

#include "lumetra/api/guarded.h"
#include "lumetra/api/result_codes.h"
#include "lumetra/api/text_out.h"
#include "lumetra/message/registered_documents.h"
#include "lumetra/platform/platform.h"
#include "system_exports.h"

#include <stdexcept>
#include <string>

namespace lumetra {
namespace {

// Joins the registered document types in registry order, separated by ";\r\n", each as its
// identifier text followed by a tab and its title when the title is not empty. Two types with the
// second untitled give "id1\ttitle1;\r\nid2"; with no types the result is an empty string.
std::string VersionText() {
    std::string text;
    for (const TDLLDocRec& type : DocumentTypes().entries()) {
        if (!text.empty()) text += ";\r\n";
        text += type.id.Text();
        if (!type.title.empty()) text += '\t' + type.title;
    }
    return text;
}

// A text that does not convert to the ANSI code page raises an exception here instead of handing
// out an empty text.
std::string AnsiResultText(int32_t code) {
    const auto text = platform::AnsiFromUtf8(ResultText(code));
    if (!text) throw std::runtime_error("result text does not convert");
    return *text;
}

// The UTF-16 text as the bytes the caller's buffer receives.
std::string WideResultText(int32_t code) {
    const auto text = platform::Utf16FromUtf8(ResultText(code));
    if (!text) throw std::runtime_error("result text does not convert");
    // Counts the length in bytes, two per UTF-16 unit, so a 12-unit text reaches CopyTextOut as 24
    // bytes.
    return {reinterpret_cast<const char*>(text->data()), text->size() * sizeof(char16_t)};
}

} // namespace
} // namespace lumetra

using namespace lumetra;

extern "C" {

// Each export builds its whole text before CopyTextOut sees the caller's size, buffer and length
// pointer.
int32_t LUMX_API Lumx_GetVersion(int32_t bufSize, char* buffer, int32_t* length) {
    return Guarded([&] { return CopyTextOut(VersionText(), bufSize, buffer, length); },
                   LUMX_BUFFER_TOO_SMALL);
}

int32_t LUMX_API Lumx_GetErrorStringW(int32_t code, int32_t bufSize, LumxWideChar* buffer,
                                      int32_t* length) {
    return Guarded([&] { return CopyTextOut(WideResultText(code), bufSize, buffer, length); },
                   LUMX_BUFFER_TOO_SMALL);
}

// Lumx_GetErrorString has the same parameters as Lumx_GetErrorStringW, the name passed to the
// macro.
LUMX_SECOND_NAME("Lumx_GetErrorStringW",
                 int32_t Lumx_GetErrorString(int32_t code, int32_t bufSize, LumxWideChar* buffer,
                                             int32_t* length))

int32_t LUMX_API Lumx_GetErrorStringA(int32_t code, int32_t bufSize, char* buffer,
                                      int32_t* length) {
    return Guarded([&] { return CopyTextOut(AnsiResultText(code), bufSize, buffer, length); },
                   LUMX_BUFFER_TOO_SMALL);
}
}
