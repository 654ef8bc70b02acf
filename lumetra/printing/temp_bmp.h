#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumetra {

// What PrintCode hands out on every system: the symbol of `message` (size chosen automatically,
// `symbolCount` symbols) as a BMP of one pixel per module in a new file of the temporary folder.
// Its path, or nothing (and no file) when the message, the encoding or the write fails.
std::optional<std::string> WriteTempBmp(const char* message, std::uint8_t symbolCount);

} // namespace lumetra
