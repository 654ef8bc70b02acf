/*
 * Holds an INI file's path and its parsed IniText. Reads go to the text in memory. Each write
 * method edits a copy through edit(), and write() stores the whole copy, replacing the held text
 * only when the file was committed. After a refused or failed change, object and file still match.
 */
#include "app/ini/ini_file.h"

#include <QFile>
#include <QSaveFile>

IniFile::IniFile(const QString& path) : filePath(path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        text = IniText(file.readAll());
    } else {
        // A failed open marks the file unreadable only when the file exists. A missing file just
        // leaves the text empty and stays writable.
        unreadable = file.exists();
    }
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    return edit([&](IniText& edited) { return edited.writeString(section, key, value); });
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return edit([&](IniText& edited) { return edited.writeInteger(section, key, value); });
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return edit([&](IniText& edited) { return edited.writeBool(section, key, value); });
}

bool IniFile::eraseSection(const QString& section) {
    return replaceSection(section, {});
}

bool IniFile::replaceSection(const QString& section, const QList<Entry>& entries) {
    return edit([&](IniText& edited) { return edited.replaceSection(section, entries); });
}

bool IniFile::edit(const std::function<bool(IniText&)>& change) {
    IniText edited = text;
    // The && means a change that IniText refuses never reaches the disk.
    return change(edited) && write(edited);
}

bool IniFile::write(const IniText& edited) {
    // The check sits here rather than in edit(), so a copy taken through content() and passed
    // straight to write() is refused too.
    if (unreadable) return false;
    const QByteArray bytes = edited.bytes();
    QSaveFile file(filePath);
    // Unbuffered, so a short write shows in write()'s count: a buffered QSaveFile commits the
    // truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes) != bytes.size() || !file.commit()) return false;
    // The held text changes only after the commit has succeeded.
    text = edited;
    return true;
}
