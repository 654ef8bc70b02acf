#pragma once

#include "lumetra/core/result_code.h"
#include "lumetra/encoder/aztec_coder.h"
#include "tests/support/golden_file.h"

#include <string>

namespace lumetra::testing {

// What a golden file keeps of an encoding: the result when it failed, else the size and the
// digest of the matrix bytes.
inline std::string SymbolOutcome(const TAztCoder& coder, ResultCode result) {
    if (result != ResultCode::kOk) return "result" + std::to_string(ToInt(result));
    return std::to_string(coder.Width()) + "x" + std::to_string(coder.Height()) + ":" +
           Digest(coder.Matrix());
}

} // namespace lumetra::testing
