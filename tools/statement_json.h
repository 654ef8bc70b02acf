#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lumetra/message/prepared_decoder.h"

namespace lumetra::tool {

// The decoded messages as a JSON array in UTF-8, one object per message:
//   {"document_type": "13", "fields": {"A": "045712", ...}, "record_line": {...}}
// "fields" holds every field by its message key (a key given twice keeps its first value);
// "record_line" is the statement's record line (key "0") split into its named parts, or null
// when there is none or it does not start with a header record. Nothing when a text is not
// Windows-1251.
std::optional<std::string> StatementsJson(const std::vector<DecodedMessage>& messages);

} // namespace lumetra::tool
