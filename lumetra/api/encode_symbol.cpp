#include "lumetra/api/encode_symbol.h"

#include <algorithm>
#include <string>

#include "lumetra/encoder/tazt_coder.h"
#include "lumetra/message/prepare_message.h"
#include "lumetra/output/random_number.h"
#include "lumetra/output/rotate.h"

namespace lumetra {

EncodedSymbol EncodeSymbol(std::string_view message, int32_t sizeMode, int32_t symbolCount,
                           bool rotate) {
    const PreparedMessage prepared = PrepareMessage(message, false);
    if (prepared.result != ResultCode::kOk) return {prepared.result, {}};

    TAztCoder coder;
    coder.SetData(prepared.bytes);
    coder.SetSymbolCount(symbolCount);
    coder.SetSizeMode(sizeMode);
    if (std::clamp(symbolCount, 1, 26) > 1) coder.SetMessageId(std::to_string(RandomNumber() % 99));
    const ResultCode result = coder.Encode();
    if (result != ResultCode::kOk) return {result, {}};

    ModuleMatrix matrix{coder.Width(), coder.Height(), coder.Matrix()};
    return {ResultCode::kOk, rotate ? Rotate(matrix) : std::move(matrix)};
}

} // namespace lumetra
