/*
 * Turns a message text into its prepared form: the header line picks a registered document type by
 * its identifier, the remaining key=value lines are coded into field text, and unless raw output
 * is asked for, TMessageCodec encodes that field text in the type's mode. Each failing step maps
 * to its own ResultCode, and the public entry turns any exception into kUnknownError.
 */
#include "lumetra/message/prepare_message.h"

#include <array>
#include <optional>

#include "lumetra/message/field_coder.h"
#include "lumetra/message/message_codec.h"
#include "lumetra/message/registered_documents.h"
#include "lumetra/message/string_array.h"

namespace lumetra {

namespace {

constexpr std::array<std::string_view, 2> kHeaderWords = {"Quillon", "Ostrel"};

// The rest of the header line after its header word, untrimmed; nothing without a header word.
std::optional<std::string_view> IdentifierText(std::string_view header) {
    for (const std::string_view word : kHeaderWords) {
        // Neither word is a prefix of the other, so the order of the checks does not matter.
        if (header.starts_with(word)) return header.substr(word.size());
    }
    return std::nullopt;
}

PreparedMessage Failure(ResultCode result, TDocIdClass id = {}) {
    return {result, id, {}};
}

PreparedMessage Prepare(std::string_view text, bool raw, const SeedSource& seed) {
    if (text.empty()) return Failure(ResultCode::kInvalidBuffer);
    TStringArray lines = TStringArray::SplitLines(text);
    if (lines.Count() == 0) return Failure(ResultCode::kIntegrityViolated);
    const std::optional<std::string_view> idText = IdentifierText(lines.Line(0));
    if (!idText) return Failure(ResultCode::kUnsupportedDocument);
    const TDocIdClass id(*idText);
    // A comment line with ";" and no "=" may follow; like every line without "=" it codes nothing.
    lines.Remove(0);

    const TDocManager& types = DocumentTypes();
    const int index = types.IndexOf(id);
    if (index < 0) return Failure(ResultCode::kUnsupportedDocument, id);
    const TDLLDocRec& doc = types.entries()[static_cast<size_t>(index)];
    std::string fieldText = CodeFields(lines, doc);
    // Raw output returns before the codec, so the document's mode is never checked.
    if (raw) return {ResultCode::kOk, id, std::move(fieldText)};

    TMessageCodec codec(seed);
    codec.SetInput(fieldText);
    codec.SetIdentifier(id);
    if (!codec.SetMode(doc.mode) || !codec.Run()) return Failure(ResultCode::kUnknownError, id);
    return {ResultCode::kOk, id, codec.Output()};
}

} // namespace

PreparedMessage PrepareMessage(std::string_view text, bool raw, const SeedSource& seed) {
    try {
        return Prepare(text, raw, seed);
    } catch (...) {
        // The identifier is lost here; the result carries a default one.
        return Failure(ResultCode::kUnknownError);
    }
}

} // namespace lumetra
