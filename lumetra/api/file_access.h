#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "lumetra/platform/platform.h"

namespace lumetra {

using platform::CanWriteTo;

// The largest message file the file exports read. Field text codes to at least 10 bits per 60
// bytes (LZHUF's longest match with its shortest codes), and 26 full-range symbols of 32 layers
// hold fewer than 26 * 1437 12-bit words: about 2.7 MB of field text at most, which takes more
// input than that. A larger file is refused with 28 before it is read; only a file made mostly
// of lines that code nothing could have fitted.
inline constexpr std::size_t kMaxMessageFileBytes = std::size_t{4} << 20;

// The whole content of a regular file; nothing when it is missing, empty or unreadable.
std::optional<std::string> ReadWholeFile(const std::string& fileName);

} // namespace lumetra
