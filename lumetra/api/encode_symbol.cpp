/*
 * Prepares the message, adds a message ID when several symbols are asked for, encodes, and turns
 * the matrix when asked; a failing step's result comes back with a default matrix.
 */
#include "lumetra/api/encode_symbol.h"

#include <algorithm>
#include <string>

#include "lumetra/encoder/encode_aztec.h"
#include "lumetra/message/prepare_message.h"
#include "lumetra/output/random_number.h"
#include "lumetra/output/rotate.h"

namespace lumetra {

EncodedSymbol EncodeSymbol(std::string_view message, int32_t sizeMode, int32_t symbolCount,
                           bool rotate) {
    const PreparedMessage prepared = PrepareMessage(message, false);
    if (prepared.result != ResultCode::kOk) return {prepared.result, {}};

    // The clamp only decides on an ID: counts of 1 or less get none, and the unclamped count still
    // goes to EncodeAztec.
    const std::string messageId =
        std::clamp(symbolCount, 1, 26) > 1 ? std::to_string(RandomNumber() % 99) : std::string();
    AztecSymbol symbol = EncodeAztec(prepared.bytes, {sizeMode, symbolCount, messageId});
    if (symbol.result != ResultCode::kOk) return {symbol.result, {}};

    ModuleMatrix matrix{symbol.width, symbol.height, std::move(symbol.matrix)};
    return {ResultCode::kOk, rotate ? Rotate(matrix) : std::move(matrix)};
}

} // namespace lumetra
