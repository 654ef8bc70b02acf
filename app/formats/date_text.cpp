/*
 * Turns a typed date into the form "DD.MM.YYYY". splitDate cuts the text into day, month and year
 * and pads each part to full width. checkDate then requires digits in every part and a real
 * calendar day before it writes the joined form back. Empty text stays as it is.
 */
#include "app/formats/text_formats.h"

#include "app/formats/input_error.h"

#include <QDate>

namespace {

struct DateParts {
    QString day;
    QString month;
    QString year;
};

// "1.2.15" and "1.2.015" name the same day as "01.02.2015"; a short year is in this century.
std::optional<DateParts> splitDate(const QString& text) {
    // Without dots, six characters are read as DDMMYY with "20" put before the year, and eight as
    // DDMMYYYY. Any other length fails, so "010215" gives 01, 02 and 2015.
    if (!text.contains(QLatin1Char('.'))) {
        if (text.size() == 6)
            return DateParts{text.sliced(0, 2), text.sliced(2, 2), "20" + text.sliced(4)};
        if (text.size() == 8)
            return DateParts{text.sliced(0, 2), text.sliced(2, 2), text.sliced(4)};
        return std::nullopt;
    }
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3) return std::nullopt;
    DateParts date{parts[0], parts[1], parts[2]};
    for (QString* dayOrMonth : {&date.day, &date.month}) {
        if (dayOrMonth->isEmpty() || dayOrMonth->size() > 2) return std::nullopt;
        *dayOrMonth = dayOrMonth->rightJustified(2, QLatin1Char('0'));
    }
    if (date.year.size() < 2 || date.year.size() > 4) return std::nullopt;
    // The year takes as much of "20" as it lacks of four digits: "15" takes "20" and becomes
    // "2015", "015" takes "2" and also becomes "2015", and "2015" takes nothing.
    date.year = QStringLiteral("20").left(4 - date.year.size()) + date.year;
    return date;
}

} // namespace

void checkDate(QString& date) {
    if (date.isEmpty()) return;
    const auto parts = splitDate(date);
    // splitDate checks only lengths, so a text such as "ab.cd.2015" reaches this point and is
    // refused here by isDigits.
    if (!parts || !isDigits(parts->day) || !isDigits(parts->month) || !isDigits(parts->year) ||
        !QDate::isValid(parts->year.toInt(), parts->month.toInt(), parts->day.toInt()))
        throw PVErrInput(
            QStringLiteral("Введите корректное значение даты формате \"ДД.ММ.ГГГГ\"!"));
    // The text is rewritten only after every check has passed, so a throw leaves it exactly as
    // typed.
    date = parts->day + QLatin1Char('.') + parts->month + QLatin1Char('.') + parts->year;
}
