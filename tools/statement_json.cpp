/*
 * Turns decoded messages into one UTF-8 JSON text. JsonWriter appends to a single buffer and
 * recodes every string from Windows-1251; one failed recoding makes Result empty, so
 * StatementsJson returns nothing for the whole batch. WriteMessage writes each message's fields
 * under their message keys and, for a statement, hands its record-line field to ParseRecordLine.
 * WriteRecordLine then writes the header, denominations and symbols through WriteObject and
 * WriteArray. Each object shares one `first` flag across its Key and Member calls, so a comma goes
 * before every member but the first.
 */
#include "tools/statement_json.h"

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "lumetra/api/code_page.h"
#include "lumetra/message/registered_documents.h"
#include "tools/record_line.h"

namespace lumetra::tool {
namespace {

// The statement (document type "13") carries its record line under key "0".
constexpr std::string_view kStatementType = "13";
constexpr std::string_view kRecordLineKey = "0";

// Builds JSON text; a Windows-1251 text that does not convert spoils the whole result.
class JsonWriter {
public:
    void Raw(std::string_view text) { out_ += text; }
    void String(std::string_view cp1251) {
        // On failure nothing is appended but writing carries on; only Result reports it.
        const auto utf8 = Recode(cp1251, kWindows1251, kUtf8);
        if (!utf8) {
            failed_ = true;
            return;
        }
        out_ += '"';
        for (const char c : *utf8) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }
    // "name": "value" with a comma before all but the first member of an object.
    void Member(std::string_view name, std::string_view value, bool& first) {
        Key(name, first);
        String(value);
    }
    void Key(std::string_view name, bool& first) {
        if (!first) out_ += ", ";
        first = false;
        // Key names go through the same recoding; ASCII names come out unchanged.
        String(name);
        out_ += ": ";
    }
    std::optional<std::string> Result() const {
        return failed_ ? std::nullopt : std::optional<std::string>(out_);
    }

private:
    std::string out_;
    bool failed_ = false;
};

using Members = std::vector<std::pair<std::string_view, std::string_view>>;

void WriteObject(JsonWriter& json, const Members& members) {
    bool first = true;
    json.Raw("{");
    for (const auto& [name, value] : members) json.Member(name, value, first);
    json.Raw("}");
}

template <typename Record>
void WriteArray(JsonWriter& json, const std::vector<Record>& records,
                Members (*membersOf)(const Record&)) {
    json.Raw("[");
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) json.Raw(", ");
        // Members holds string_views into records[i], which stays alive for the whole call.
        WriteObject(json, membersOf(records[i]));
    }
    json.Raw("]");
}

Members MembersOf(const DenominationRecord& d) {
    return {{"kind", d.kind},
            {"count", d.count},
            {"amount", d.amount},
            {"face_value", d.faceValue},
            {"currency", d.currency}};
}

Members MembersOf(const SymbolRecord& s) {
    return {{"amount", s.amount},
            {"currency", s.currency},
            {"symbol", s.symbol},
            {"secondary_symbol", s.secondarySymbol},
            {"account_group", s.accountGroup}};
}

void WriteRecordLine(JsonWriter& json, const RecordLine& line) {
    const RecordHeader& h = line.header;
    bool first = true;
    json.Raw("{");
    json.Key("complete", first);
    // Written raw so it is a JSON boolean, not a string.
    json.Raw(line.complete ? "true" : "false");
    json.Key("header", first);
    WriteObject(json, {{"request_type", h.requestType},
                       {"collection_point", h.collectionPoint},
                       {"composed_at", h.composedAt},
                       {"group", h.group},
                       {"bag_number", h.bagNumber},
                       {"bag_type", h.bagType},
                       {"seal_number", h.sealNumber},
                       {"kod_bsdg", h.kodBsdg}});
    json.Key("denominations", first);
    // The explicit template argument picks the MembersOf overload for this record type.
    WriteArray<DenominationRecord>(json, line.denominations, MembersOf);
    json.Key("symbols", first);
    WriteArray<SymbolRecord>(json, line.symbols, MembersOf);
    json.Raw("}");
}

void WriteMessage(JsonWriter& json, const DecodedMessage& message) {
    const TDocManager& types = DocumentTypes();
    // The entry for the message's document type supplies the field definitions looked up by code
    // below.
    const TDLLDocRec& doc = types.entries()[static_cast<size_t>(types.IndexOf(message.id))];
    bool first = true;
    json.Raw("{");
    json.Member("document_type", message.id.Text(), first);
    json.Key("fields", first);
    json.Raw("{");
    std::set<std::string_view> keys;
    std::optional<RecordLine> recordLine;
    // The nested "fields" object keeps its own comma state apart from the outer object's.
    bool firstField = true;
    for (const FieldItem& item : message.items) {
        const TDocFieldRec* field = doc.FieldByCodeText(item.code);
        // Field codes the type does not define are skipped. A key seen before fails the set
        // insertion, so the first value is kept.
        if (field == nullptr || !keys.insert(field->MessageKey()).second) continue;
        json.Member(field->MessageKey(), item.value, firstField);
        // Only a statement's first record-line field gets here. If ParseRecordLine returns
        // nothing, record_line is written as null.
        if (message.id.Text() == kStatementType && field->MessageKey() == kRecordLineKey)
            recordLine = ParseRecordLine(item.value);
    }
    json.Raw("}");
    json.Key("record_line", first);
    if (recordLine) {
        WriteRecordLine(json, *recordLine);
    } else {
        json.Raw("null");
    }
    json.Raw("}");
}

} // namespace

std::optional<std::string> StatementsJson(const std::vector<DecodedMessage>& messages) {
    JsonWriter json;
    json.Raw("[");
    for (size_t i = 0; i < messages.size(); ++i) {
        // Each message after the first starts on a new line.
        if (i > 0) json.Raw(",\n ");
        WriteMessage(json, messages[i]);
    }
    json.Raw("]\n");
    return json.Result();
}

} // namespace lumetra::tool
