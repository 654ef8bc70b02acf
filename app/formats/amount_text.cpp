/*
 * Reads and writes whole numbers and amounts held in kopecks. parseInteger accepts only leading
 * spaces, an optional sign and decimal digits, checking each step against the type's bounds.
 * sumToKop turns text such as "9,990.00" into kopecks and throws PVErrInput on bad or too large
 * input. intToText and kopToText print values with optional thousands commas and print zero as an
 * empty string, and checkedTotal adds amounts without overflowing.
 */
#include "app/formats/text_formats.h"

#include "app/formats/blank_trim.h"
#include "app/formats/input_error.h"

#include <limits>

namespace {

const QString malformedAmount =
    QStringLiteral("Введите корректное значение суммы в формате \"9,990.00\"!");
const QString amountTooLarge =
    QStringLiteral("Сумма не может превышать 92,233,720,368,547,758.07!");

// Leading spaces, an optional sign, then decimal digits only; "$" is refused anywhere so that no
// hexadecimal form is ever taken for a number.
std::optional<qint64> parseInteger(const QString& text, qint64 min, qint64 max) {
    if (text.contains(QLatin1Char('$'))) return std::nullopt;
    qsizetype at = 0;
    while (at < text.size() && text[at] == QLatin1Char(' ')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    // Empty text, spaces only or a lone sign is not a number.
    if (at == text.size()) return std::nullopt;
    // A negative number may reach the magnitude of min; for qint32 that is 2147483648, one more
    // than max.
    const quint64 limit = negative ? quint64(0) - quint64(min) : quint64(max);
    quint64 magnitude = 0;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        // Trailing spaces count as non-digits and fail.
        if (c < u'0' || c > u'9') return std::nullopt;
        const unsigned digit = c - u'0';
        // Rejects before multiplying. With limit 2147483647 and magnitude 214748364, digit 7
        // passes because (2147483647 - 7) / 10 = 214748364, while digit 8 gives 214748363 and
        // fails.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
}

// Negative values are not expected; taking the magnitude apart keeps even the most negative one
// printable instead of undefined.
quint64 magnitudeOf(qint64 value) {
    return value < 0 ? quint64(0) - quint64(value) : quint64(value);
}

QString signOf(qint64 value) {
    return value < 0 ? QStringLiteral("-") : QString();
}

QString digitsText(quint64 value, bool grouped) {
    QString digits = QString::number(value);
    if (grouped) {
        // Commas go in from the right: "1234567" becomes "1234,567", then "1,234,567".
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    }
    return digits;
}

} // namespace

std::optional<qint32> tryIntValue(const QString& text) {
    const auto value =
        parseInteger(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (!value) return std::nullopt;
    return qint32(*value);
}

std::optional<qint64> tryInt64Value(const QString& text) {
    return parseInteger(text, std::numeric_limits<qint64>::min(),
                        std::numeric_limits<qint64>::max());
}

std::optional<qint64> digitsToKop(const QString& digits) {
    if (digits.isEmpty()) return 0;
    // More than 19 digits cannot fit a qint64, so such text is refused before parsing.
    if (digits.size() > 19 || !isDigits(digits)) return std::nullopt;
    return tryInt64Value(digits);
}

qint64 sumToKop(const QString& text) {
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty()) return 0;
    const QStringList parts = trimmed.split(QLatin1Char('.'));
    if (parts.size() > 2) throw PVErrInput(malformedAmount);

    QString roubles = parts[0];
    // Commas are dropped wherever they stand, so the grouping itself is not checked.
    roubles.remove(QLatin1Char(','));
    qsizetype zeros = 0;
    while (zeros < roubles.size() && roubles[zeros] == QLatin1Char('0')) ++zeros;
    roubles.remove(0, zeros);
    if (!isDigits(roubles)) throw PVErrInput(malformedAmount);

    QString kopecks = parts.size() == 2 ? parts[1] : QString();
    while (kopecks.endsWith(QLatin1Char('0'))) kopecks.chop(1);
    if (kopecks.size() > 2 || !isDigits(kopecks)) throw PVErrInput(malformedAmount);

    if (roubles.isEmpty() && kopecks.isEmpty()) return 0;
    // Example: "1,234.5" gives roubles "1234" and kopecks "5", padded to "50", so "123450" is
    // 123450 kopecks.
    const auto amount = digitsToKop(roubles + kopecks.leftJustified(2, QLatin1Char('0')));
    if (!amount) throw PVErrInput(amountTooLarge);
    return *amount;
}

QString intToText(qint64 count, bool grouped) {
    if (count == 0) return {};
    return signOf(count) + digitsText(magnitudeOf(count), grouped);
}

QString kopToText(qint64 amount, bool grouped) {
    if (amount == 0) return {};
    const quint64 magnitude = magnitudeOf(amount);
    const quint64 roubles = magnitude / 100;
    // Example: 5 prints as "0.05", and 123450 with grouping prints as "1,234.50".
    return signOf(amount) + (roubles == 0 ? QStringLiteral("0") : digitsText(roubles, grouped)) +
           QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

std::optional<qint64> checkedTotal(const QList<qint64>& amounts) {
    qint64 total = 0;
    for (qint64 amount : amounts) {
        // Any negative amount, or a sum past qint64's maximum, gives no total; an empty list
        // totals 0.
        if (amount < 0 || total > std::numeric_limits<qint64>::max() - amount) return std::nullopt;
        total += amount;
    }
    return total;
}
