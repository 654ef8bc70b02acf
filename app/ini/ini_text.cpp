/*
 * Parses INI bytes into lines, each keeping its raw bytes, its ending and a Windows-1251 decoding.
 * Lookups run over the decoded text, while bytes() joins the raw bytes back together. findSection
 * gives the line span of the first matching section and findKey the first matching entry inside
 * it; every read goes through these two. writeString replaces or inserts single lines.
 * replaceSection rebuilds the whole list, and insert makes sure every line that is no longer last
 * has an ending.
 */
#include "app/ini/ini_text.h"

#include "app/formats/cp1251.h"

#include <algorithm>
#include <optional>

namespace {

// This is the ending given to every line this code creates.
const QByteArray newLineEnding = QByteArrayLiteral("\r\n");

bool isHeader(const QString& line) {
    return line.trimmed().startsWith(u'[');
}

QString headerName(const QString& line) {
    const QString text = line.trimmed();
    const qsizetype close = text.indexOf(u']');
    // The name is the text between '[' and the first ']', trimmed. Without a ']' it is the rest of
    // the line, so both "[ Main ]" and "[Main" give "Main".
    return text.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

bool isEntry(const QString& line) {
    const QString text = line.trimmed();
    // A nonblank line that is neither a ';' comment nor a header counts as an entry, even with no
    // '=' in it.
    return !text.isEmpty() && !text.startsWith(u';') && !isHeader(text);
}

QString entryKey(const QString& line) {
    // The key is everything before the first '='. A line with no '=' is its own key.
    return line.section(u'=', 0, 0).trimmed();
}

QString entryValue(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return {};
    QString value = line.mid(equals + 1).trimmed();
    // Quotes are removed only as a matching pair at both ends. The size of at least 2 keeps a lone
    // '"' from being stripped to nothing. "'x\"" stays as it is.
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == u'"' || value.front() == u'\'');
    return quoted ? value.mid(1, value.size() - 2) : value;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// A name or value that would change the file's structure when written.
bool isUnsafe(const QString& section, const QString& key, const QString& value) {
    // Each test guards a piece of structure. A line break would start a new line, and a ']' would
    // end the header early. An '=' in the key would move the key/value split. A key starting with
    // '[' or ';' would read back as a header or a comment. A value may hold '=' because only the
    // first '=' splits the line.
    return section.trimmed().isEmpty() || key.trimmed().isEmpty() || hasLineBreak(section) ||
           hasLineBreak(key) || hasLineBreak(value) || section.contains(u']') ||
           key.contains(u'=') || key.trimmed().startsWith(u'[') || key.trimmed().startsWith(u';');
}

std::optional<QByteArray> encoded(const QString& text) {
    bool allMapped = true;
    // Any character without a Windows-1251 byte clears allMapped, and the whole text is refused.
    QByteArray bytes = toCp1251(text, &allMapped);
    if (!allMapped) return std::nullopt;
    return bytes;
}

} // namespace

IniText::IniText(const QByteArray& bytes) {
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newLine = bytes.indexOf('\n', start);
        // The final piece without '\n' gets an empty ending, so a file with no final newline comes
        // back from bytes() byte for byte.
        if (newLine < 0) {
            lines.append(makeLine(bytes.sliced(start), {}));
            break;
        }
        // The test newLine > start keeps an empty line from looking back into the previous line's
        // bytes. Given "a\r\nb\n", line "a" keeps "\r\n" and line "b" keeps "\n".
        const bool crLf = newLine > start && bytes[newLine - 1] == '\r';
        const qsizetype end = crLf ? newLine - 1 : newLine;
        lines.append(
            makeLine(bytes.sliced(start, end - start), bytes.sliced(end, newLine + 1 - end)));
        start = newLine + 1;
    }
}

IniText::Line IniText::makeLine(const QByteArray& bytes, const QByteArray& ending) {
    return {bytes, ending, fromCp1251(bytes)};
}

QByteArray IniText::bytes() const {
    QByteArray result;
    for (const Line& line : lines) result += line.bytes + line.ending;
    return result;
}

IniText::Span IniText::findSection(const QString& section, qsizetype from) const {
    Span span;
    for (qsizetype i = from; i < lines.size(); ++i) {
        if (!isHeader(lines[i].text)) continue;
        // Once a match has been found, the next header of any name ends its span. Headers before
        // the match are just skipped.
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(headerName(lines[i].text), section)) span.header = i;
    }
    // With no later header, the span runs to the end of the text. When no section matched, header
    // stays -1 and findKey returns -1.
    span.end = lines.size();
    return span;
}

qsizetype IniText::findKey(const Span& span, const QString& key) const {
    if (span.header < 0) return -1;
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        // Keys are compared without regard to case, and the first match wins over later
        // duplicates.
        if (isEntry(lines[i].text) && sameName(entryKey(lines[i].text), key)) return i;
    }
    return -1;
}

QString IniText::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const qsizetype line = findKey(findSection(section), key);
    return line < 0 ? defaultValue : entryValue(lines[line].text);
}

int IniText::readInteger(const QString& section, const QString& key, int defaultValue) const {
    bool ok = false;
    // A missing key gives an empty string, which fails toInt, so the default comes back.
    const int value = readString(section, key, QString()).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniText::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList IniText::sectionLines(const QString& section) const {
    const Span span = findSection(section);
    QStringList result;
    if (span.header < 0) return result;
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const QString& text = lines[i].text;
        if (isEntry(text)) result.append(entryKey(text) + u'=' + entryValue(text));
    }
    return result;
}

bool IniText::sectionExists(const QString& section) const {
    // A section holding only comments or blank lines reads as absent.
    return !sectionLines(section).isEmpty();
}

void IniText::insert(qsizetype at, const Line& line) {
    // Without this, the new line would be glued onto a last line that had no ending.
    if (at > 0 && lines[at - 1].ending.isEmpty()) lines[at - 1].ending = newLineEnding;
    lines.insert(at, line);
}

bool IniText::writeString(const QString& section, const QString& key, const QString& value) {
    if (isUnsafe(section, key, value)) return false;
    const Span span = findSection(section);
    // The key is trimmed because entryKey trims the keys it reads.
    const qsizetype existing = findKey(span, key.trimmed());
    // An unchanged value keeps its bytes, even ones without a character.
    if (existing >= 0 && entryValue(lines[existing].text) == value) return true;
    const auto entry = encoded(key.trimmed() + u'=' + value);
    const auto header = encoded(u'[' + section.trimmed() + u']');
    // Both texts are encoded before any line changes, so a failure here leaves the text as it was.
    if (!entry || !header) return false;
    if (existing >= 0) {
        // The replaced line keeps its old ending.
        lines[existing] = makeLine(*entry, lines[existing].ending);
    } else if (span.header >= 0) {
        // After the section's last entry, so blank lines that part sections stay in place.
        qsizetype at = span.end;
        while (at > span.header + 1 && lines[at - 1].text.trimmed().isEmpty()) --at;
        // Given [A], a=1, a blank line and [B] at indexes 0 to 3, the span ends at 3. at steps
        // back past the blank line to 2, and the entry goes in after a=1.
        insert(at, makeLine(*entry, newLineEnding));
    } else {
        // A new section is appended at the end, and insert gives the old last line an ending if it
        // lacked one.
        insert(lines.size(), makeLine(*header, newLineEnding));
        insert(lines.size(), makeLine(*entry, newLineEnding));
    }
    return true;
}

bool IniText::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniText::writeBool(const QString& section, const QString& key, bool value) {
    return writeInteger(section, key, value ? 1 : 0);
}

bool IniText::replaceSection(const QString& section, const QList<Entry>& entries) {
    QList<Line> written;
    for (const auto& [key, value] : entries) {
        if (isUnsafe(section, key, value)) return false;
        const auto bytes = encoded(key.trimmed() + u'=' + value);
        // Unlike findKey, this compares keys with exact case.
        const qsizetype same = findEntry(section, key.trimmed(), value);
        // An entry written back as it was read keeps its bytes, even ones without a character.
        if (same >= 0) {
            // The raw bytes are reused, but the ending becomes CRLF like every other line written
            // here.
            written.append(makeLine(lines[same].bytes, newLineEnding));
        } else if (bytes) {
            written.append(makeLine(*bytes, newLineEnding));
        } else {
            return false;
        }
    }
    const auto header = encoded(u'[' + section.trimmed() + u']');
    // Every entry and the header have passed at this point, so a false return can no longer leave
    // the list half rebuilt.
    if (!header) return false;

    // The list is rebuilt by copying it, clearing it and passing each line back through insert.
    QList<Line> kept = lines;
    lines.clear();
    bool placed = false;
    for (qsizetype i = 0; i < kept.size();) {
        // Every section of this name matches, duplicates included, compared without regard to
        // case.
        const bool ours = isHeader(kept[i].text) && sameName(headerName(kept[i].text), section);
        if (!ours) {
            insert(lines.size(), kept[i++]);
            continue;
        }
        const qsizetype header = i++;
        QList<Line> comments;
        qsizetype firstEntry = -1;
        // This collects the non-entry lines up to the next header and drops the entries.
        // firstEntry records how many of those lines came before the first entry.
        for (; i < kept.size() && !isHeader(kept[i].text); ++i) {
            if (!isEntry(kept[i].text)) {
                comments.append(kept[i]);
            } else if (firstEntry < 0) {
                firstEntry = comments.size();
            }
        }
        // A later duplicate loses its header and entries; only its comments and blank lines stay.
        if (placed) {
            for (const Line& line : comments) insert(lines.size(), line);
            continue;
        }
        placed = true;
        const bool onlyBlanks = std::all_of(comments.begin(), comments.end(), [](const Line& l) {
            return l.text.trimmed().isEmpty();
        });
        // With nothing to write and only blank lines left, the header and those blanks are
        // dropped, so the section disappears.
        if (written.isEmpty() && onlyBlanks) continue;
        // Where the entries were, else after the section's leading comments.
        qsizetype at = firstEntry;
        // With comments ";c" and a blank line but no entries, at is 2 and then steps back to 1.
        // The entries go after ";c" and before the blank line.
        if (at < 0) {
            at = comments.size();
            while (at > 0 && comments[at - 1].text.trimmed().isEmpty()) --at;
        }
        insert(lines.size(), kept[header]);
        for (qsizetype c = 0; c < at; ++c) insert(lines.size(), comments[c]);
        for (const Line& line : written) insert(lines.size(), line);
        for (qsizetype c = at; c < comments.size(); ++c) insert(lines.size(), comments[c]);
    }
    // A section that was not found is appended at the end of the text.
    if (!placed && !written.isEmpty()) {
        insert(lines.size(), makeLine(*header, newLineEnding));
        for (const Line& line : written) insert(lines.size(), line);
    }
    return true;
}

qsizetype IniText::findEntry(const QString& section, const QString& key,
                             const QString& value) const {
    for (Span span = findSection(section); span.header >= 0;
         span = findSection(section, span.end)) {
        for (qsizetype i = span.header + 1; i < span.end; ++i) {
            const QString& text = lines[i].text;
            if (isEntry(text) && entryKey(text) == key && entryValue(text) == value) return i;
        }
    }
    return -1;
}
