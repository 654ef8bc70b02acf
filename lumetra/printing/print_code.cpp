/*
 * Encodes a message with the given symbol count and writes it as a BMP, one pixel per module,
 * under a fresh name in the temporary folder. Returns the path, or nullopt when encoding or
 * writing fails.
 */
#include "lumetra/printing/temp_bmp.h"

#include "lumetra/api/encode_symbol.h"
#include "lumetra/output/image_writers.h"
#include "lumetra/output/unique_name.h"
#include "lumetra/platform/platform.h"

namespace lumetra {

std::optional<std::string> WriteTempBmp(const char* message, std::uint8_t symbolCount) {
    const std::string path = UniqueName(platform::TempFolder(), ".bmp");
    const EncodedSymbol symbol = EncodeSymbol(MessageText(message), 0, symbolCount, false);
    if (symbol.result != ResultCode::kOk || !WriteBmp(symbol.matrix, 1, path)) return std::nullopt;
    return path;
}

} // namespace lumetra
