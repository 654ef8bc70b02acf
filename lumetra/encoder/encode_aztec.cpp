/*
 * Runs TAztCoder in one call. It sets the data, symbol count, size mode and message ID, in that
 * order, then calls Encode. On kOk it returns the size and takes the matrix; any other result
 * comes back with zero size and an empty matrix.
 */
#include "lumetra/encoder/encode_aztec.h"

#include "lumetra/encoder/aztec_coder.h"

namespace lumetra {

AztecSymbol EncodeAztec(std::span<const uint8_t> data, const AztecOptions& options) {
    TAztCoder coder;
    coder.SetData(data);
    coder.SetSymbolCount(options.symbolCount);
    coder.SetSizeMode(options.sizeMode);
    coder.SetMessageId(options.messageId);
    const ResultCode result = coder.Encode();
    if (result != ResultCode::kOk) return {result, 0, 0, {}};
    return {result, coder.Width(), coder.Height(), coder.TakeMatrix()};
}

AztecSymbol EncodeAztec(std::string_view data, const AztecOptions& options) {
    // Uses the characters' bytes as they are, with no text conversion.
    return EncodeAztec(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()),
        options);
}

} // namespace lumetra
