#include "lumetra/message/field_coder.h"

#include "lumetra/message/text_trim.h"

namespace lumetra {

namespace {

// "\\r" to CR, then "\\n" to LF, then "\\" to "\" again and again from the start until none is
// left, which turns any run of backslashes into one. Replacing "\\r" never makes a new "\\n", so
// one pass does all three.
std::string Unescape(std::string_view value) {
    std::string result(value.size(), '\0');
    char* const begin = result.data();
    char* out = begin;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (c == '\\' && (next == 'r' || next == 'n')) {
            *out++ = next == 'r' ? '\r' : '\n';
            ++i;
        } else if (c != '\\' || out == begin || out[-1] != '\\') {
            *out++ = c;
        }
    }
    result.resize(static_cast<size_t>(out - begin));
    return result;
}

bool OnlyEqualSigns(std::string_view text) {
    return text.find_first_not_of('=') == std::string_view::npos;
}

} // namespace

std::string CodeFields(const TStringArray& lines, const TDLLDocRec& doc) {
    std::string out;
    for (size_t n = 0; n < lines.Count(); ++n) {
        const std::string_view line = TrimBlanks(lines.Line(n));
        const size_t equals = line.find('=');
        // A line without "=" has no value and codes nothing.
        if (equals == std::string_view::npos) continue;
        std::string_view key = TrimControls(line.substr(0, equals));
        std::string_view rawValue = line.substr(equals + 1);
        if (OnlyEqualSigns(rawValue)) continue;
        if (const size_t semicolon = key.find(';'); semicolon != std::string_view::npos) {
            key = TrimControls(key.substr(0, semicolon));
        }
        const TDocFieldRec* field = doc.FieldByKey(key);
        if (field == nullptr) continue;
        std::string value = Unescape(TrimBlanks(rawValue));
        if (field->maxLength > 0 && value.size() > static_cast<size_t>(field->maxLength)) {
            value.resize(static_cast<size_t>(field->maxLength));
        }
        if (value.empty()) continue;
        out += field->CodeText();
        out += ':';
        out += value;
        out += '\t';
    }
    out += '-';
    return out;
}

} // namespace lumetra
