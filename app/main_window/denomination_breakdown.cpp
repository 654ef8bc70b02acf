/*
 * Splits each account group's total into banknotes and coins out of the counts typed in the
 * denomination grid, and flags whether the groups add up to the document sum. refreshBreakdown
 * zeroes aNBreakDown, loads avRest with the grid counts and runs PVBreakdown without printing.
 * PVBreakdown calls getNNominalFromSum once per group, so each group draws on the pieces the
 * earlier groups left in avRest. avRest is reloaded at the end, so the next run starts again from
 * the grid counts.
 */
#include "app/main_window/statement_window.h"

#include "app/formats/input_error.h"
#include "app/formats/text_formats.h"
#include "app/main_window/grid_totals.h"
#include "app/main_window/nominal_table.h"

#include <algorithm>

// Commas are stripped so that a count shown with separators reads back as a number: "1,250" gives
// 1250, and a negative count gives 0.
qint64 TForm1::countInRow(int row) const {
    const auto count = tryInt64Value(NCount[row]->text().remove(QLatin1Char(',')));
    // A refused count still standing in its edit holds no pieces.
    return std::max<qint64>(count.value_or(0), 0);
}

void TForm1::init_avRest() {
    for (int i = 0; i < denominationRows; ++i) avRest[i] = countInRow(i);
}

void TForm1::init_aNBreakdown() {
    for (auto& group : aNBreakDown) group.fill(0);
}

void TForm1::refreshBreakdown() {
    init_aNBreakdown();
    init_avRest();
    PVBreakdown(false);
}

// Greedy in table order: each row gives as many pieces as fit the remaining sum and are available.
// For example, 3500 against value 1000 with 2 pieces takes 2 and leaves 1500. With isRestCount
// false, only the grid counts are tested and nothing is recorded.
bool TForm1::getNNominalFromSum(int NAccount, qint64 vSum, bool isRestCount) {
    for (int i = 0; i < denominationRows; ++i) {
        const qint64 available = isRestCount ? avRest[i] : countInRow(i);
        const qint64 value = NominalTable[i].Value;
        const qint64 take = std::min(vSum / value, available);
        if (take > 0) {
            vSum -= take * value;
            if (isRestCount) {
                avRest[i] -= take;
                aNBreakDown.at(NAccount)[i] = take;
            }
        }
        if (vSum == 0) return true;
    }
    return false;
}

bool TForm1::PVBreakdown(bool isPrint) {
    static const char* const unpayable[] = {
        "Нет допустимого кол-ва номинала для введенной суммы Выручки!",
        "Нет допустимого кол-ва номинала для введенной суммы БПА!",
        "Нет допустимого кол-ва номинала для введенной суммы ПА!"};
    // Revenue is served first, then БПА, then ПА, each from the pieces left over.
    QList<qint64> totals;
    for (int g = 0; g < 3; ++g) {
        totals << sumToKop(accountGroups()[g].total.text());
        // Only printing turns an unpayable group into an error; avRest is first restored so the
        // thrown path leaves it as the grid counts.
        if (!getNNominalFromSum(g, totals.last(), true) && isPrint) {
            init_avRest();
            throw PVErrInput(QString::fromUtf8(unpayable[g]));
        }
    }
    const auto groupsTotal = checkedTotal(totals);
    // The flag reads as a mismatch when checkedTotal yields no total as well as when the totals
    // differ.
    markDocumentSum(groupsTotal && *groupsTotal == documentSum());
    init_avRest();
    return true;
}
