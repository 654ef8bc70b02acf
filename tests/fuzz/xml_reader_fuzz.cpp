// Any bytes as a reference data file: read or refused, never a crash, a hang or a file or
// network access; what is read is walked as the program walks it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

#include "app/reference_data/data_entries.h"
#include "app/reference_data/xml_document.h"

namespace {

// One file per process, rewritten for every input. Memory-backed when the system has it.
QString FilePath() {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return QStringLiteral("%1/xml_reader_fuzz_%2.xml").arg(folder).arg(getpid());
}

void walk(const XmlElement& element, int depth) {
    element.upperName();
    element.attrText("KODYPIN");
    element.attrText("NAME");
    if (depth < 64)
        for (const XmlElement& child : element.children()) walk(child, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = FilePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QString whyNot;
    const std::optional<XmlDocument> document = XmlDocument::read(path, &whyNot);
    if (!document) {
        if (whyNot.isEmpty()) __builtin_trap(); // a refusal always says why
        return 0;
    }
    walk(document->root(), 0);
    for (const DataEntry& entry : validEntries(document->root()))
        entry.element.attrText("BANKNAME");
    return 0;
}
