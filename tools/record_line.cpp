#include "tools/record_line.h"

namespace lumetra::tool {
namespace {

// "µ" in Windows-1251, then the marker's digit.
std::string Marker(char digit) {
    return std::string("\xB5") + digit;
}

// Field counts with both markers: header 14, denomination record 19, symbol record 21.
constexpr size_t kHeaderFields = 14;
constexpr size_t kDenominationFields = 19;
constexpr size_t kSymbolFields = 21;

// The fields between the "|"s; a last piece without its "|" is the end marker or a cut field.
std::vector<std::string> Fields(std::string_view line, bool& endMarker) {
    std::vector<std::string> fields;
    size_t at = 0;
    for (size_t bar; (bar = line.find('|', at)) != std::string_view::npos; at = bar + 1)
        fields.emplace_back(line.substr(at, bar - at));
    endMarker = line.substr(at) == Marker('5');
    return fields;
}

} // namespace

std::optional<RecordLine> ParseRecordLine(std::string_view line) {
    bool endMarker = false;
    const std::vector<std::string> f = Fields(line, endMarker);
    if (f.size() < kHeaderFields || f[0] != Marker('1') || f[13] != Marker('2'))
        return std::nullopt;
    RecordLine record;
    record.header = {f[1], f[3], f[4], f[5], f[6], f[7], f[8], f[12]};
    size_t at = kHeaderFields;
    while (at < f.size() && f[at] == Marker('3')) {
        // A denomination record names its kind; a symbol record leaves that field empty.
        const bool denomination = at + 2 < f.size() && !f[at + 2].empty();
        const size_t size = denomination ? kDenominationFields : kSymbolFields;
        if (at + size > f.size() || f[at + size - 1] != Marker('4')) break;
        if (denomination) {
            record.denominations.push_back({f[at + 2], f[at + 4], f[at + 5], f[at + 6], f[at + 7]});
        } else {
            record.symbols.push_back({f[at + 5], f[at + 7], f[at + 17], f[at + 18], f[at + 19]});
        }
        at += size;
    }
    record.complete = at == f.size() && endMarker;
    return record;
}

} // namespace lumetra::tool
