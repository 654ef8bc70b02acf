#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The statement's record line (key "0"): a header record, denomination records, cash-plan symbol
// records and an end marker, every field followed by "|". Texts stay in the message's code page.
namespace lumetra::tool {

struct RecordHeader {
    std::string requestType;
    std::string collectionPoint;
    std::string composedAt; // yyyymmddhhnnss
    std::string group;
    std::string bagNumber;
    std::string bagType;
    std::string sealNumber;
    std::string kodBsdg;
};

struct DenominationRecord {
    std::string kind; // "B" banknote, "C" coin
    std::string count;
    std::string amount;
    std::string faceValue;
    std::string currency;
};

struct SymbolRecord {
    std::string amount;
    std::string currency;
    std::string symbol;
    std::string secondarySymbol;
    std::string accountGroup;
};

struct RecordLine {
    RecordHeader header;
    std::vector<DenominationRecord> denominations;
    std::vector<SymbolRecord> symbols;
    // False when the line stops before its end marker (the library keeps 1024 characters of it):
    // the records read up to there are kept, a record cut short is not.
    bool complete = false;
};

// Nothing when the line does not start with a whole header record.
std::optional<RecordLine> ParseRecordLine(std::string_view line);

} // namespace lumetra::tool
