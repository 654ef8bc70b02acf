#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lumetra/api/lumetra.h"

namespace lumetra {

// File names as the exports take them, in the library's own form (UTF-8). Nothing for a null
// pointer or a name that does not convert.
std::optional<std::string> NameFromWide(const LumxWideChar* name);
// 8-bit names are in the ANSI code page like every 8-bit text of the library.
std::optional<std::string> NameFromAnsi(const char* name);

// The extension in upper case, its dot included: from the last "." after the last folder
// separator; empty when there is none.
std::string UpperExtension(std::string_view fileName);

} // namespace lumetra
