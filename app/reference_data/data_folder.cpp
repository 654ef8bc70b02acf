/*
 * Treats one folder as a set of XML data files. files lists them by name through QDir. find scans
 * that list again on each call. read parses a file and checks its root element name. When a file
 * is rejected, read writes the reason to standard error and returns nothing, so callers just skip
 * it.
 */
#include "app/reference_data/data_folder.h"

#include <QDir>
#include <cstdio>

DataFolder::DataFolder(QString folder, QString programName)
    : folder(std::move(folder)), programName(std::move(programName)) {}

QList<DataFile> DataFolder::files() const {
    QList<DataFile> found;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // Matches "data.xml", "data.XML" or "data.Xml". suffix() is the text after the last dot.
        if (entry.suffix().toUpper() != u"XML") continue;
        // Removes the dot and the three suffix letters: "Kassa.XML" becomes "Kassa", and "a.b.xml"
        // becomes "a.b".
        found.append({entry.fileName().chopped(4), entry.filePath()});
    }
    return found;
}

std::optional<DataFile> DataFolder::find(const QString& name) const {
    for (const DataFile& file : files()) {
        // The name comparison is case-sensitive.
        if (file.name == name) return file;
    }
    return std::nullopt;
}

std::optional<XmlDocument> DataFolder::read(const DataFile& file) const {
    QString whyNot;
    std::optional<XmlDocument> document = XmlDocument::read(file.path, &whyNot);
    // The name includes any prefix, so "x:Prog" fails where "PROG" is expected.
    if (document && document->root().name().toUpper() != programName.toUpper()) {
        whyNot = QStringLiteral("its root element is not <%1>").arg(programName);
        document.reset();
    }
    // The cashier sees only that an entry is missing; whoever installs the files learns why.
    if (!document) {
        std::fprintf(stderr, "%s: skipped %s: %s\n", qPrintable(programName),
                     qPrintable(QDir::toNativeSeparators(file.path)), qPrintable(whyNot));
    }
    return document;
}
