/*
 * Writes the grid's rows into text for reports. getSourceInput appends each row that has a symbol
 * as " symbol-amount;", for example " 12-100.00;". getSourceInputPv lists one group's three rows
 * by name, taking the names from the cell hints that the symbol checks set.
 */
#include "app/main_window/statement_window.h"

#include "app/formats/text_formats.h"

void TForm1::getSourceInput(QString& text) const {
    for (int r = 0; r < symbolRows; ++r) {
        if (SSkp[r]->text().isEmpty()) continue;
        text += QLatin1Char(' ') + SSkp[r]->text() + QLatin1Char('-') + SSum[r]->text() +
                QLatin1Char(';');
    }
}

void TForm1::getSourceInputPv(int NAccountPv, QString& text) const {
    if (NAccountPv < 1 || NAccountPv > 3) return;
    const auto append = [&text](const QString& name, const QString& amount) {
        // An empty text gets a leading space and later entries get ", ". Dots in an amount become
        // dashes, so "150.00" reads "150-00".
        text += text.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ");
        text +=
            name + QLatin1Char('-') + QString(amount).replace(QLatin1Char('.'), QLatin1Char('-'));
    };
    // Group 2 covers rows 3 to 5.
    const int first = (NAccountPv - 1) * 3;
    for (int r = first; r < first + 3; ++r) {
        // The names come from the hints that the symbol checks left.
        if (!SSkp[r]->text().isEmpty()) append(textAfter(SSkp[r]->hint, u';'), SSum[r]->text());
        // The secondary symbol's entry reuses the same row's amount.
        if (!ZSkp[r]->text().isEmpty()) append(textAfter(ZSkp[r]->hint, u':'), SSum[r]->text());
    }
}
