#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lumetra/core/result_code.h"
#include "lumetra/message/doc_id.h"
#include "lumetra/message/seed_source.h"

namespace lumetra {

// The result is kOk, kInvalidBuffer for no message (a null pointer or an empty text; callers
// holding a C pointer pass an empty view for null), kIntegrityViolated when the message has no
// line at all, kUnsupportedDocument when the first line has no header word or names no registered
// document type, and kUnknownError for anything unexpected (out of memory) while coding.
struct PreparedMessage {
    ResultCode result = ResultCode::kOk;
    TDocIdClass id;    // the identifier named by the header line, also on most failures
    std::string bytes; // empty unless result is kOk
};

// Checks a message (8-bit text as the caller gave it, Windows-1251 by convention) and codes it:
// the first line "Quillon" or "Ostrel" followed directly by the document identifier, then
// key=value lines; see TStringArray::SplitLines for line ends. With `raw` the result is the
// field text itself, otherwise the prepared string of TMessageCodec, whose scrambling seed comes
// from `seed`. Never throws; any byte string is accepted. Safe to call from several threads at
// once: the registry is read-only and the seed counter atomic.
PreparedMessage PrepareMessage(std::string_view text, bool raw, const SeedSource& seed = ClockSeed);

} // namespace lumetra
