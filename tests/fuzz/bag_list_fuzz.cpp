// Any bag list and bag number: the admission test answers without a crash, and an entry made
// from the number itself admits it, as a single bag and as a series around each of its digit
// runs.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "app/bag_control/bag_admission.h"
#include "app/bag_control/bag_entry.h"
#include "app/bag_control/bag_series.h"

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

QString entryLine(const BagEntry& entry) {
    return QStringLiteral("9=") + joinBagValue(entry);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Lines as the settings file gives them; the last line is the bag number asked about.
    QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n');
    const QString number = lines.takeLast();
    isBagAdmitted(lines, number);
    for (const DigitRun run : digitRuns(number)) {
        check(run.begin >= 1 && run.end <= number.size() && run.width() >= 1);
        runText(number, run);
    }
    // A number with a separator of the list's own format cannot be written as an entry.
    if (number.isEmpty() || number.contains(bagListSeparator)) return 0;

    QStringList longer = lines;
    longer.append(entryLine({number, number, QString(), QStringLiteral("1")}));
    check(isBagAdmitted(longer, number));
    for (const DigitRun run : digitRuns(number)) {
        const BagEntry series{number, number, QString::number(run.begin), QStringLiteral("2")};
        check(isBagAdmitted({entryLine(series)}, number));
        check(fitInEntry(series, {number, run, runText(number, run), runText(number, run)}) ==
              SeriesFit::Inside);
    }
    return 0;
}
