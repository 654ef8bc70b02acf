#pragma once

#include <cstdint>

namespace lumetra {

// The library's result codes, one set for every layer: the encoder, the message path, the
// decoder and the exports. The numbers are those of the public header's LUMX_* constants (checked
// in lumetra/api/result_codes.cpp) and index the shared table of texts; each name follows the
// text of its number.
enum class ResultCode : int32_t {
    kOk = 0,
    kBufferTooSmall = 10,
    // The data lost its integrity on the way: a message without a line, a code holding more than
    // the length in front of it.
    kIntegrityViolated = 13,
    kUnsupportedDocument = 15,
    // The prepared header is not "KVT", identifier, "400", "N", TAB, checksum.
    kUnsupportedFormat = 16,
    kTruncated = 17,
    // The decoded text is not field text of its document type.
    kFieldError = 21,
    kNotSupported = 23,
    kBadParameters = 25,
    kUnknownError = 26,
    kInvalidBuffer = 27,
    kTooMuchData = 28,
    kChecksumError = 29,
    kNoData = 30,
    kIoError = 36,
};

// The number a C caller sees.
constexpr int32_t ToInt(ResultCode code) {
    return static_cast<int32_t>(code);
}

} // namespace lumetra
