// Any typed text through the amount, count and date rules: refused with the program's input
// error or taken, and what is taken survives being written and read again unchanged.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/formats/input_error.h"
#include "app/formats/text_formats.h"

namespace {

std::optional<qint64> amountOf(const QString& text) {
    try {
        return sumToKop(text);
    } catch (const PVErrInput&) {
        return std::nullopt;
    }
}

std::optional<QString> dateOf(QString text) {
    try {
        checkDate(text);
        return text;
    } catch (const PVErrInput&) {
        return std::nullopt;
    }
}

void check(bool holds) {
    if (!holds) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks how the rest is read: UTF-8, or one character per byte.
    const char* bytes = reinterpret_cast<const char*>(data) + 1;
    const auto length = qsizetype(size - 1);
    const QString text =
        data[0] & 1 ? QString::fromUtf8(bytes, length) : QString::fromLatin1(bytes, length);

    if (const auto amount = amountOf(text)) {
        for (const bool grouped : {false, true})
            check(amountOf(kopToText(*amount, grouped)) == *amount);
    }
    if (const auto digits = digitsToKop(text))
        check(amountOf(kopToText(*digits, false)) == *digits);
    if (const auto count = tryInt64Value(text)) {
        // 0 is written as the empty text, which is no count.
        if (*count != 0) check(tryInt64Value(intToText(*count, false)) == *count);
        if (const auto small = tryIntValue(text)) check(*small == *count);
    }
    if (const auto date = dateOf(text)) {
        check(date->isEmpty() || date->size() == 10);
        check(dateOf(*date) == *date);
    }
    QString code = text;
    try {
        checkSkpText(code);
        QString again = code;
        checkSkpText(again);
        check(again == code);
    } catch (const PVErrInput&) {
    }
    return 0;
}
