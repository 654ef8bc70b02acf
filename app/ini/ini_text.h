#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The text of an INI file as the settings of earlier installations were kept: Windows-1251,
// section and key names compared without regard to letter case, the first of duplicate sections
// or keys wins. Every line is kept as the bytes it was read as, line ending included, and only
// the lines an edit touches are written anew, so bytes that have no Windows-1251 character,
// NULs, binary junk and other programs' sections pass through unchanged.
class IniText {
public:
    IniText() = default;
    explicit IniText(const QByteArray& bytes);

    QByteArray bytes() const;

    // Value with surrounding blanks (and one pair of enclosing quotes) removed.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // A decimal 32-bit integer; anything else gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // Stored as an integer; any non-zero integer is true.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // The section's entries in file order, each as "key=value" with the value as readString
    // gives it; blank and comment lines are left out.
    QStringList sectionLines(const QString& section) const;
    // A section counts as present only when it holds at least one entry.
    bool sectionExists(const QString& section) const;

    // Each returns false, leaving the text unchanged, when a name or value would change the
    // file's structure or has no Windows-1251 form.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);
    // The section's entries become these; comments in it stay, and with neither left the
    // section goes. Duplicate sections of that name lose their entries and headers, so an older
    // duplicate cannot come back into view.
    using Entry = std::pair<QString, QString>;
    bool replaceSection(const QString& section, const QList<Entry>& entries);

private:
    struct Line {
        QByteArray bytes; // without the line ending
        QByteArray ending;
        QString text; // bytes decoded, for reading
    };
    struct Span {
        qsizetype header = -1; // line index of "[section]", -1 when absent
        qsizetype end = 0;     // one past the section's last line
    };

    static Line makeLine(const QByteArray& bytes, const QByteArray& ending);
    Span findSection(const QString& section, qsizetype from = 0) const;
    qsizetype findKey(const Span& span, const QString& key) const;
    // The first line of the section's entries (duplicate sections included) that reads as
    // exactly this key and value, or -1.
    qsizetype findEntry(const QString& section, const QString& key, const QString& value) const;
    // Inserting after a last line without a line ending gives it one.
    void insert(qsizetype at, const Line& line);

    QList<Line> lines;
};
