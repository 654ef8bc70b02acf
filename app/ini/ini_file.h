#pragma once

#include "app/ini/ini_text.h"

#include <QString>
#include <functional>

// An INI file (see IniText), read whole when the object is made. Every write rewrites the whole
// file through a temporary file beside it, so a write cut short leaves the previous file as it
// was.
class IniFile {
public:
    // A missing file reads as an empty one. A file that exists but cannot be read reads as empty
    // too, and is never written over.
    explicit IniFile(const QString& path);

    const QString& path() const { return filePath; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const {
        return text.readString(section, key, defaultValue);
    }
    int readInteger(const QString& section, const QString& key, int defaultValue) const {
        return text.readInteger(section, key, defaultValue);
    }
    bool readBool(const QString& section, const QString& key, bool defaultValue) const {
        return text.readBool(section, key, defaultValue);
    }
    QStringList sectionLines(const QString& section) const { return text.sectionLines(section); }
    bool sectionExists(const QString& section) const { return text.sectionExists(section); }

    // Each returns false, leaving file and object unchanged, when the file cannot be written or
    // a name or value of the program's own cannot be stored (IniText).
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool eraseSection(const QString& section);
    using Entry = IniText::Entry;
    bool replaceSection(const QString& section, const QList<Entry>& entries);

    // Several edits in one write: edit a copy of the content, then write it.
    const IniText& content() const { return text; }
    bool write(const IniText& edited);

private:
    bool edit(const std::function<bool(IniText&)>& change);

    QString filePath;
    IniText text;
    bool unreadable = false;
};
