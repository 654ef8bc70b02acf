/*
 * Converts text with the Win32 code-page functions, always passing through UTF-16. ANSI to UTF-8
 * widens from the active code page and then narrows to UTF-8, and the reverse does the opposite.
 * Each helper first asks for the needed length, then converts into a buffer of exactly that size,
 * and returns nullopt when a character cannot be represented. Host names arrive as null-terminated
 * UTF-16.
 */
#include "lumetra/platform/platform.h"

#include <windows.h>

namespace lumetra::platform {
namespace {

// Refusing what does not convert, rather than putting "?" in its place.
std::optional<std::u16string> Wide(std::string_view text, UINT codePage) {
    if (text.empty()) return std::u16string();
    const DWORD flags = MB_ERR_INVALID_CHARS;
    const int size = static_cast<int>(text.size());
    // With MB_ERR_INVALID_CHARS, any invalid byte sequence makes this return 0, which becomes
    // nullopt.
    const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::u16string wide(static_cast<size_t>(length), u'\0');
    MultiByteToWideChar(codePage, flags, text.data(), size, reinterpret_cast<LPWSTR>(wide.data()),
                        length);
    return wide;
}

std::optional<std::string> Narrow(std::u16string_view text, UINT codePage) {
    if (text.empty()) return std::string();
    const auto wide = reinterpret_cast<LPCWSTR>(text.data());
    const int size = static_cast<int>(text.size());
    BOOL lost = FALSE;
    // UTF-8 refuses unpaired surrogates itself and takes no "default character" question.
    const DWORD flags = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    LPBOOL lostFlag = codePage == CP_UTF8 ? nullptr : &lost;
    const int length =
        WideCharToMultiByte(codePage, flags, wide, size, nullptr, 0, nullptr, lostFlag);
    // lost is set when a character had no counterpart in the code page and would be replaced. Such
    // text is refused.
    if (length <= 0 || lost) return std::nullopt;
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, wide, size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

} // namespace

std::optional<std::string> Utf8FromAnsi(std::string_view text) {
    const auto wide = Wide(text, CP_ACP);
    return wide ? Narrow(*wide, CP_UTF8) : std::nullopt;
}

std::optional<std::string> AnsiFromUtf8(std::string_view text) {
    const auto wide = Wide(text, CP_UTF8);
    return wide ? Narrow(*wide, CP_ACP) : std::nullopt;
}

std::optional<std::string> Utf8FromUtf16(std::u16string_view text) {
    return Narrow(text, CP_UTF8);
}

std::optional<std::u16string> Utf16FromUtf8(std::string_view text) {
    return Wide(text, CP_UTF8);
}

std::optional<std::string> NameFromHost(const LumxHostChar* name) {
    if (!name) return std::nullopt;
    // The view built from this plain pointer reads up to the terminator.
    return Utf8FromUtf16(reinterpret_cast<const char16_t*>(name));
}

} // namespace lumetra::platform
