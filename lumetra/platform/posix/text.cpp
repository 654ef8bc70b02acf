/*
 * Text conversions for POSIX, each one a Recode call through iconv. ANSI text uses the code page
 * named kWindows1251, UTF-16 travels as host-order bytes, and host names are already narrow
 * strings that are copied as they are.
 */
#include "lumetra/platform/platform.h"

#include "lumetra/api/code_page.h"

namespace lumetra::platform {

std::optional<std::string> Utf8FromAnsi(std::string_view text) {
    return Recode(text, kWindows1251, kUtf8);
}

std::optional<std::string> AnsiFromUtf8(std::string_view text) {
    return Recode(text, kUtf8, kWindows1251);
}

std::optional<std::string> Utf8FromUtf16(std::u16string_view text) {
    return Recode({reinterpret_cast<const char*>(text.data()), text.size() * 2}, kUtf16, kUtf8);
}

std::optional<std::u16string> Utf16FromUtf8(std::string_view text) {
    const auto bytes = Recode(text, kUtf8, kUtf16);
    if (!bytes) return std::nullopt;
    // An odd trailing byte would be dropped by the halving, and copy writes only whole units.
    std::u16string wide(bytes->size() / 2, u'\0');
    bytes->copy(reinterpret_cast<char*>(wide.data()), wide.size() * 2);
    return wide;
}

std::optional<std::string> NameFromHost(const LumxHostChar* name) {
    if (!name) return std::nullopt;
    return std::string(name);
}

} // namespace lumetra::platform
