/*
 * Turns the exports' file names, UTF-16 or ANSI 8-bit, into UTF-8 strings through the platform
 * layer, a null pointer giving nothing, and takes the upper-case extension that picks an image
 * writer.
 */
#include "lumetra/api/file_names.h"

#include "lumetra/platform/platform.h"

#include <algorithm>

namespace lumetra {

static_assert(sizeof(LumxWideChar) == sizeof(char16_t), "wide names are UTF-16");

std::optional<std::string> NameFromWide(const LumxWideChar* name) {
    if (!name) return std::nullopt;
    return platform::Utf8FromUtf16(reinterpret_cast<const char16_t*>(name));
}

std::optional<std::string> NameFromAnsi(const char* name) {
    if (!name) return std::nullopt;
    return platform::Utf8FromAnsi(name);
}

std::string UpperExtension(std::string_view fileName) {
    // A dot before a separator belongs to a folder: "out.v2/code" has no extension.
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos ||
        std::any_of(fileName.begin() + dot, fileName.end(), platform::IsPathSeparator))
        return {};
    std::string extension(fileName.substr(dot));
    // Only a to z are raised, so ".bmp" becomes ".BMP" and other bytes stay as they are.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return extension;
}

} // namespace lumetra
