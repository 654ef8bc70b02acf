#pragma once

#include "lumetra/core/result_code.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lumetra {

// What the encoder is asked for besides the data; see TAztCoder's setters.
struct AztecOptions {
    int32_t sizeMode = 0;       // SetSizeMode
    int32_t symbolCount = 1;    // SetSymbolCount: clamped to 1..26
    std::string_view messageId; // SetMessageId: empty for none
};

// The symbol(s) in TAztCoder's matrix layout.
struct AztecSymbol {
    ResultCode result = ResultCode::kOk; // as TAztCoder::Encode
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> matrix; // empty unless result is kOk
};

// The encoder in one call, for callers that want a symbol and nothing of the encoder's
// inspection: the bytes as they are and the options in, the result and the matrix out.
AztecSymbol EncodeAztec(std::span<const uint8_t> data, const AztecOptions& options = {});
AztecSymbol EncodeAztec(std::string_view data, const AztecOptions& options = {});

} // namespace lumetra
