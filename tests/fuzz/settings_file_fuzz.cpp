// Any settings file: read and written back untouched it is the same bytes; after the program's
// own edits every line outside the program's sections is still there, byte for byte and in
// order, and the edits read back as written.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/ini/ini_text.h"

namespace {

const QString ownedList = QStringLiteral("Values plombs");
const QString ownedSwitch = QStringLiteral("Control plombs");

// The header test as an INI reader sees it, on bytes: blanks (Windows-1251 0xA0 included) before
// "[", the name up to "]".
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0';
}

QByteArray trimmedBytes(const QByteArray& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlank(line[begin])) ++begin;
    while (end > begin && isBlank(line[end - 1])) --end;
    return line.sliced(begin, end - begin);
}

// The section a header line opens, or nothing for any other line.
std::optional<QByteArray> headerName(const QByteArray& line) {
    const QByteArray text = trimmedBytes(line);
    if (!text.startsWith('[')) return std::nullopt;
    const qsizetype close = text.indexOf(']');
    return trimmedBytes(text.mid(1, close < 0 ? -1 : close - 1)).toLower();
}

// The lines outside the program's two sections, each without its line ending.
QList<QByteArray> foreignLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    // The last piece has no line ending (and is empty when the file ends with one).
    const QByteArray last = lines.takeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    if (!last.isEmpty()) lines.append(last);
    QList<QByteArray> foreign;
    bool owned = false;
    for (const QByteArray& line : lines) {
        if (const auto name = headerName(line))
            owned = *name == ownedList.toLatin1().toLower() ||
                    *name == ownedSwitch.toLatin1().toLower();
        if (!owned) foreign.append(line);
    }
    return foreign;
}

bool isSubsequence(const QList<QByteArray>& part, const QList<QByteArray>& whole) {
    qsizetype at = 0;
    for (const QByteArray& line : whole)
        if (at < part.size() && line == part[at]) ++at;
    return at == part.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    IniText text(input);
    if (text.bytes() != input) __builtin_trap();

    // As the seal dialog saves: the list read back with one seal more, and the switch.
    QList<IniText::Entry> entries;
    QStringList expected;
    for (const QString& line : text.sectionLines(ownedList)) {
        entries.append({line.section(u'=', 0, 0), line.section(u'=', 1)});
        expected.append(line);
    }
    entries.append({QStringLiteral("new"), QStringLiteral("Пломба 1")});
    expected.append(QStringLiteral("new=Пломба 1"));
    const bool switched = size % 2 == 0;
    const bool edited = text.writeBool(ownedSwitch, QStringLiteral("IsControlPlombs"), switched) &&
                        text.replaceSection(ownedList, entries);
    // A key or value read from the file may be one no file can hold (a lone CR, an empty key):
    // then the edit is refused.
    if (!edited) return 0;

    const QByteArray output = text.bytes();
    const IniText reread(output);
    if (reread.bytes() != output) __builtin_trap();
    if (reread.sectionLines(ownedList) != expected) __builtin_trap();
    if (reread.readBool(ownedSwitch, QStringLiteral("IsControlPlombs"), !switched) != switched)
        __builtin_trap();
    if (!isSubsequence(foreignLines(input), foreignLines(output))) __builtin_trap();
    return 0;
}
