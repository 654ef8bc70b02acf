/*
 * Holds many lines as one buffer of their bytes plus the end offset of each line, so each line is
 * a view into one string. SplitLines builds it from text with '\r' as the break and '\n' dropped,
 * Line reads a line back, and Remove cuts one out.
 */
#include "lumetra/message/string_array.h"

namespace lumetra {

TStringArray TStringArray::SplitLines(std::string_view text) {
    TStringArray lines;
    // Written through a pointer into a buffer of the text's size: no capacity check per byte.
    lines.text_.resize(text.size());
    char* const begin = lines.text_.data();
    char* out = begin;
    for (const char c : text) {
        if (c == '\r') {
            lines.ends_.push_back(static_cast<size_t>(out - begin));
        } else if (c != '\n') {
            *out++ = c;
        }
    }
    const size_t length = static_cast<size_t>(out - begin);
    lines.text_.resize(length);
    // Text after the last '\r' becomes a final line. For "a\r\nb" the loop keeps "ab" with ends
    // {1}, and end 2 is added for "b".
    if (length > lines.Start(lines.ends_.size())) lines.ends_.push_back(length);
    return lines;
}

std::string_view TStringArray::Line(size_t index) const {
    return std::string_view(text_).substr(Start(index), ends_[index] - Start(index));
}

void TStringArray::Remove(size_t index) {
    const size_t start = Start(index);
    const size_t length = ends_[index] - start;
    text_.erase(start, length);
    ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(index));
    for (size_t i = index; i < ends_.size(); ++i) ends_[i] -= length;
}

} // namespace lumetra
