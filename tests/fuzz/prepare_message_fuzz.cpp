// Any byte string goes through PrepareMessage; what it prepares decodes to its field text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lumetra/message/prepare_message.h"
#include "lumetra/message/prepared_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumetra;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Prepared twice, the second time with a generator that always returns 77u so its output
    // repeats; both runs must reach the same result.
    const PreparedMessage raw = PrepareMessage(text, true);
    const PreparedMessage prepared = PrepareMessage(text, false, [] { return 77u; });
    if (raw.result != prepared.result) __builtin_trap();
    switch (raw.result) {
    case ResultCode::kOk: {
        // On success, decoding the prepared bytes must give back exactly the raw run's bytes as
        // field text.
        const DecodedMessage decoded = DecodePrepared(prepared.bytes);
        if (decoded.status != ResultCode::kOk || decoded.fieldText != raw.bytes) __builtin_trap();
        break;
    }
    // These refusals must leave both outputs empty; any other result code traps.
    case ResultCode::kIntegrityViolated:
    case ResultCode::kUnsupportedDocument:
    case ResultCode::kInvalidBuffer:
        if (!raw.bytes.empty() || !prepared.bytes.empty()) __builtin_trap();
        break;
    default:
        __builtin_trap();
    }
    return 0;
}
