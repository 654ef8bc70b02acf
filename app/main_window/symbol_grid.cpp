/*
 * Checks the statement grid's symbol and amount cells as focus leaves them, and keeps the document
 * sum and the three group totals marked against what the rows add up to. The two exit handlers
 * skip the check when focus goes to a clear or exit control. Otherwise they run checkSymbol or
 * checkSymbolAmount and turn a thrown PVErrInput into a warning, with focus back on the cell.
 * checkSymbol works in one of two modes: with skpDef set it checks against AllowASkp and forbids
 * repeats; with any of skpDef1..3 set it hands the check to checkAccountSymbol and allows a
 * bounded number of repeats. Rows come three to a group, so row r belongs to group r / 3 + 1.
 */
#include "app/main_window/statement_window.h"

#include "app/formats/input_error.h"
#include "app/formats/text_formats.h"
#include "app/main_window/grid_totals.h"
#include "app/main_window/symbol_codes.h"

#include <algorithm>

namespace {

// Two placeholders: first the typed text, then the offered codes joined with ", ".
const QString notListedSymbol =
    QStringLiteral("СКП \"%s\" не используется! Пожалуйста, введите СКП из списка: %s.");

} // namespace

// When focus goes to a clear or exit control the check is skipped, so the cell can be left holding
// any value; a failed check puts focus back on the cell before the warning shows.
void TForm1::SSkpExit(Control& sender, Control* gaining) {
    if (goesToClearOrExit(gaining)) {
        sender.colour = clLime;
        return;
    }
    try {
        checkSymbol(sender);
    } catch (const PVErrInput& error) {
        focus(sender);
        messageBoxes().showWarning(error.message());
    }
}

void TForm1::checkSymbol(Control& field) {
    const int row = field.row;
    QString text = field.text();
    checkSkpText(text);
    const bool singleSymbol = !skpDef.isEmpty();
    if (singleSymbol) {
        // An empty text, or an empty AllowASkp, passes; otherwise the code must equal some entry's
        // Num, and the error offers every allowed code.
        if (!text.isEmpty() && !AllowASkp.isEmpty() &&
            std::none_of(AllowASkp.begin(), AllowASkp.end(),
                         [&](const TSkp& skp) { return skp.Num == codeOf(text); })) {
            QStringList offer;
            for (const TSkp& skp : AllowASkp) offer << quotedCode(skp.Num);
            throw PVErrInput(notListedSymbol, {text, offer.join(QStringLiteral(", "))});
        }
    } else if (!skpDef1.isEmpty() || !skpDef2.isEmpty() || !skpDef3.isEmpty()) {
        checkAccountSymbol(field, text);
    }

    int holding = 0; // rows with this symbol, this one included
    // This row's slot always counts once, even if its control already shows the text. For example,
    // row 4 typed "12" while row 0 holds "12" gives holding 2.
    for (int r = 0; r < symbolRows; ++r) {
        if (r == row || SSkp[r]->text() == text) ++holding;
    }
    const bool repeated = !text.isEmpty() && holding > 1;
    // Thrown before setText, so the cell is not rewritten.
    if (singleSymbol && repeated) throw PVErrInput(QStringLiteral("Повторение значения СКП!"));
    field.setText(text);

    Control& amount = *SSum[row];
    // The amount gets focus when exactly one of symbol and amount is filled and the symbol is not
    // a repeat.
    if (text.isEmpty() != amount.text().isEmpty() && !repeated) focus(amount);
    // Account mode allows up to repeatLimit rows with one symbol, and one more throws only with
    // ISYPSK "Y". For example, two listed secondary codes and skpDef2Z set give a limit of 4, so a
    // fifth row with the symbol fails.
    if (!singleSymbol && repeated) {
        if (holding > repeatLimit() && ISYPSK == QStringLiteral("Y")) {
            throw PVErrInput(QStringLiteral("Для данного СКП нет допустимых комбинаций СКП+СКП2"));
        }
        // The repeat is told apart by a secondary symbol.
        if (amount.text().isEmpty()) focus(*ZSkp[row]);
    }
    // The remaining sum fills an empty amount only when positive. A document sum of 100000 with
    // rows totalling 60000 writes 40000 into this row and marks the sum as matching. A negative
    // rest marks the sum red and leaves the amount empty, and zero changes nothing.
    if (!text.isEmpty() && amount.text().isEmpty()) {
        const qint64 rest = documentSum() - symbolAmountsTotal();
        if (rest > 0) amount.setText(kopToText(rest, true));
        if (rest != 0) markDocumentSum(rest > 0);
    }
    // All three groups are refreshed, which also recolours each group's declared field through
    // setSumsPv.
    for (int group = 1; group <= 3; ++group) refreshGroupTotal(group);
    if (field.enabled) field.colour = clLime;
}

void TForm1::checkAccountSymbol(Control& field, const QString& text) {
    if (text.isEmpty()) {
        field.hint.clear();
        return;
    }
    const qint32 code = codeOf(text);
    const auto listed = std::find_if(AllowASkp123.begin(), AllowASkp123.end(),
                                     [&](const TSkpN& skp) { return skp.Num == code; });
    const QString secondaryGiven = QStringLiteral("Это СКП2! Введите СКП!");
    if (listed != AllowASkp123.end()) {
        if (isSecondarySign(listed->Sign)) throw PVErrInput(secondaryGiven);
        // The name after ";" is what getSourceInputPv prints for this row.
        field.hint = QStringLiteral("Балансовый;") + listed->Name;
        return;
    }
    // An unlisted symbol is an error only with ISYPSK "Y". Otherwise a secondary default throws,
    // and anything else is accepted with a warning hint.
    if (ISYPSK == QStringLiteral("Y")) {
        // Primary symbols that no row holds yet, this row with what was typed.
        QStringList offer;
        for (const TSkpN& skp : AllowASkp123) {
            if (isSecondarySign(skp.Sign)) continue;
            const bool held = std::any_of(SSkp.begin(), SSkp.end(), [&](const Control* symbol) {
                const QString held = symbol == &field ? text : symbol->text();
                return !held.isEmpty() && codeOf(held) == skp.Num;
            });
            if (!held) offer << quotedCode(skp.Num);
        }
        throw PVErrInput(notListedSymbol, {text, offer.join(QStringLiteral(", "))});
    }
    if (text == skpDef2Z || text == SkpDef3Z) throw PVErrInput(secondaryGiven);
    field.hint = QStringLiteral("Значения СКП нет среди допустимых!");
}

// One row without a secondary symbol and one per secondary symbol the statement may use.
int TForm1::repeatLimit() const {
    return 1 + int(listedSecondaryCodes().size()) + (skpDef2Z.isEmpty() ? 0 : 1) +
           (SkpDef3Z.isEmpty() ? 0 : 1);
}

// The same pattern as SSkpExit, for the amount cell.
void TForm1::SSumExit(Control& sender, Control* gaining) {
    if (goesToClearOrExit(gaining)) {
        sender.colour = clLime;
        return;
    }
    try {
        checkSymbolAmount(sender);
    } catch (const PVErrInput& error) {
        focus(sender);
        messageBoxes().showWarning(error.message());
    }
}

void TForm1::checkSymbolAmount(Control& field) {
    const int row = field.row;
    const qint64 amount = sumToKop(field.text());
    // The sum is marked as matching while it is not below the amounts' total, so a sum not yet
    // fully broken down stays uncoloured.
    markDocumentSum(documentSum() >= symbolAmountsTotal());
    // In account mode only this row's group is refreshed; for example, row 4 is in group 2.
    if (skpDef.isEmpty()) {
        refreshGroupTotal(row / 3 + 1);
        refreshBreakdown();
    }
    for (const AccountGroup& group : accountGroups()) {
        // Empty group totals are shown as "0.00" rather than left blank.
        if (group.total.text().isEmpty()) group.total.setText(QStringLiteral("0.00"));
    }
    // The cell is rewritten from the parsed amount, in the form kopToText gives it.
    field.setText(kopToText(amount, true));
    const bool noSymbol = SSkp[row]->text().isEmpty();
    const bool noAmount = field.text().isEmpty();
    // Focus returns to the symbol when exactly one of symbol and amount is filled, or when only
    // the secondary symbol is.
    if (noSymbol != noAmount || (noSymbol && !ZSkp[row]->text().isEmpty())) focus(*SSkp[row]);
    if (field.enabled) field.colour = clLime;
}

// Totals every row's amount, across all three groups.
qint64 TForm1::symbolAmountsTotal() const {
    QStringList amounts;
    for (const Control* amount : SSum) amounts << amount->text();
    return totalOfAmounts(amounts, symbolAmountsOverflow);
}

qint64 TForm1::documentSum() const {
    return sumToKop(sumPV.text());
}

void TForm1::markDocumentSum(bool matches) {
    sumPV.colour = matches ? clBtnFace : clRed;
    sumPV.hint = matches ? QString() : documentSumMismatch;
}

// A group spans the three rows from its firstRow; setSumsPv then compares the new total with the
// declared one.
void TForm1::refreshGroupTotal(int group) {
    const AccountGroup g = accountGroups()[group - 1];
    QStringList amounts;
    for (int r = g.firstRow; r < g.firstRow + 3; ++r) amounts << SSum[r]->text();
    g.total.setText(totalText(totalOfAmounts(amounts, symbolAmountsOverflow)));
    setSumsPv(group);
}

void TForm1::setSumsPv(int NAccountPv) {
    static const char* const mismatch[] = {
        "Сумма Выручки не равна сумме с разбивкой Выручки по СКП!",
        "Сумма БПА не равна сумме с разбивкой БПА по СКП!",
        "Сумма ПА не равна сумме с разбивкой ПА по СКП!"};
    if (NAccountPv < 1 || NAccountPv > 3) return;
    const AccountGroup g = accountGroups()[NAccountPv - 1];
    // Texts are compared, not amounts, so both must come from the same formatting to count as
    // equal.
    const bool equal = g.declared.text() == g.total.text();
    g.declared.fontColour = equal ? clWindowText : clRed;
    g.declared.hint = equal ? QString() : QString::fromUtf8(mismatch[NAccountPv - 1]);
}
