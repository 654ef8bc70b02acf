#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lumetra/core/result_code.h"
#include "lumetra/message/doc_id.h"
#include "lumetra/message/field_text.h"

namespace lumetra {

// The status is kOk, kUnsupportedFormat for a bad header, kUnsupportedDocument when the header
// names no registered document type, kTruncated when the body ends early, kChecksumError when the
// body's CRC-32 differs from the header's, kIntegrityViolated when the code holds more than the
// length in front of it, and kFieldError when the decoded text is not field text of the type.
struct DecodedMessage {
    ResultCode status = ResultCode::kOk;
    TDocIdClass id;
    std::string fieldText;        // the field text that was prepared
    std::vector<FieldItem> items; // its items
    std::string message;          // key=value lines that prepare to the same field text
};

// Reads a prepared string of mode "N" back (what a bank does with the scanned bytes): checks the
// header and the CRC-32, unscrambles the body with its own seed, LZHUF-decodes it and parses the
// field text. Accepts any byte string and never reads outside it; on failure only `status` (and
// `id` once the header was read) is set. Throws nothing but std::bad_alloc.
DecodedMessage DecodePrepared(std::string_view prepared);

} // namespace lumetra
