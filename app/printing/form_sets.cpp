/*
 * Builds the three pages of each account's form set (statement, waybill and receipt) from the page
 * names, titles and inventory blocks that formSetOf lists. Each page opens with titleBand: the
 * account's title block with that page's title laid over it. A second band follows with the page's
 * lower part. That is an inventory block for the statement, the acceptance row and an inventory
 * block for the waybill, and the receipt part for the receipt.
 */
#include "app/printing/report_blocks.h"

using namespace report_items;

namespace {

// The lists are read by position: pages and titles need three entries, inventories two.
struct FormSet {
    QStringList pages;       // statement, waybill, receipt
    QStringList titles;      // the same order
    // An account may name one block for both, as Customer and Pa do.
    QStringList inventories; // statement, waybill
};

FormSet formSetOf(FormAccount account) {
    switch (account) {
    case FormAccount::Customer:
        return {{"Page1", "Page2", "Page3"},
                {"Ведомость к сумке Клиента №", "Накладная к сумке Клиента №",
                 "Квитанция к сумке Клиента №"},
                {"SNsumPage", "SNsumPage"}};
    case FormAccount::Bpa:
        return {{"Page4", "Page6", "Page8"},
                {"Ведомость к сумке Платежи БПА №", "Накладная к сумке Платежи БПА №",
                 "Квитанция к сумке Платежи БПА №"},
                {"Page5", "Page7"}};
    case FormAccount::Pa:
        return {{"Page9", "Page11", "Page12"},
                {"Ведомость к сумке Платежи ПА №", "Накладная к сумке Платежи ПА №",
                 "Квитанция к сумке Платежи ПА №"},
                {"Page10", "Page10"}};
    }
    // An account outside the three cases gets empty lists.
    return {};
}

// The title block, with the form's title placed so that the statement number follows it.
Band titleBand(FormAccount account, double height, const QList<Item>& over) {
    // The block spans the page width of 188, and the overlays use the same coordinates.
    QList<Item> items{block(titleBlockName(account), {0, 0, 188, 124.2})};
    items += over;
    return {height, items, {}};
}

// The statement's lower band is 0 high and holds only the inventory block.
ReportPage statement(FormAccount account, const FormSet& set) {
    return {
        set.pages[0],
        {titleBand(account, 112,
                   {text("Препроводительная ведомость", {59.1, 7.3, 59, 5}, bold(11), centreBottom),
                    text(set.titles[0], {53, 18.6, 48, 9}, bold(11), rightTop)}),
         {0, {block(set.inventories[0], {0, 0, 188, 0})}, {}}}};
}

// The acceptance row of the waybill: a caption, then the blanks for the accepting person.
QList<Item> acceptance() {
    // Four columns side by side, each left being the previous left plus its width (56, 92, 119),
    // ending at 187. The first row holds the caption and then three blanks; the second row puts a
    // caption under each column, the first of them empty.
    const double lefts[4] = {0, 56, 92, 119};
    const double widths[4] = {56, 36, 27, 68};
    const char* const captions[4] = {"", "(наименование должности)", "(личная подпись)",
                                     "(фамилия, инициалы)"};
    QList<Item> items{text("Сумка объявленной суммой принята", {0, 0, 56, 3.5}, pt(10), leftMiddle,
                           thin(AllSides))};
    for (int c = 1; c < 4; ++c)
        items += text("", {lefts[c], 0, widths[c], 3.5}, pt(10), centreMiddle, thin(AllSides));
    for (int c = 0; c < 4; ++c)
        items +=
            text(captions[c], {lefts[c], 3.5, widths[c], 3.5}, pt(8), centreMiddle, thin(AllSides));
    return items;
}

ReportPage waybill(FormAccount account, const FormSet& set) {
    QList<Item> lower = acceptance();
    // The acceptance rows end at 7.0 (two rows of 3.5), and the inventory block starts 0.7 below
    // them.
    lower += block(set.inventories[1], {0, 7.7, 188, 0});
    return {set.pages[1],
            {titleBand(account, 113, {text(set.titles[1], {52, 18.6, 49, 12}, bold(11), rightTop)}),
             {7.7, lower, {}}}};
}

const char* const receiptFootnote =
    "*Настоящая квитанция к сумке остается у клиента для подтверждения приема сумки с "
    "наличными деньгами. Оттиск пломбы должен быть четким. При сдаче сумки с наличными деньгами "
    "инкассаторскому работнику кассовый работник клиента должен потребовать от него:\n"
    "а) предъявления документа, удостоверяющего личность, доверенности на перевозку наличных "
    "денег и инкассацию наличных денег и явочной карточки; \n"
    "б) выдачи порожней сумки, закрепленной за клиентом;\n"
    "в) проставления подписи на квитанции к сумке и наложения на ней четкого оттиска печати "
    "(штампа) в подтверждение получения опломбированной сумки";

// The inkassator's receipt of the sealed bag and the bank's acceptance of it.
QList<Item> receiptPart() {
    // The double line runs from -2 to 190, past both page edges.
    QList<Item> items{
        hline(-2, 1, 192, LineWeight::Double),
        text("место\nпечати\n(штампа)", {166, 3.3, 20, 11}, pt(9), centreMiddle),
        text("Опломбированную сумку №\nбез пересчета принял", {0, 3.6, 45, 10}, pt(10),
             centreMiddle),
        text("инкассаторский работник", {96.2, 4.3, 30, 8}, pt(10), centreMiddle),
        text("[FNBag]", {46, 7.3, 29, 5}, pt(10), centreMiddle, thin(BottomSide)),
        text("Сумка с объявленной суммой принята", {76.6, 20.3, 34, 10}, pt(10), leftMiddle),
        block("PageAkt", {0, 44, 188, 58}),
        text(receiptFootnote, {0, 112.6, 188, 32}, pt(9), justifiedMiddle),
    };
    // Three signature places on the line at 12.3: date, personal signature and name.
    items += signature(12.3, 78, 93, "дата", {78.6, 12.5, 13, 3}, centreTop);
    items += signature(12.3, 128, 143, "(личная подпись)", {128, 12.5, 15, 6}, centreTop);
    items += signature(12.3, 146, 164, "(фамилия, инициалы)", {146, 12.5, 18, 6}, centreTop);
    const char* const captions[3] = {"(наименование должности)", "(личная подпись)",
                                     "(фамилия, инициалы)"};
    // Each lines[group][i] holds the start and end of one line, and the caption below spans the
    // same width; for example, {2.1, 26.2} gives a caption 24.1 wide. The two groups place
    // position, signature and name on the left and on the right.
    const double lines[2][3][2] = {{{2.1, 26.2}, {28.9, 43.9}, {46.9, 64.9}},
                                   {{122.1, 146.2}, {148.9, 163.9}, {166.9, 184.9}}};
    for (const auto& group : lines)
        for (int i = 0; i < 3; ++i)
            items += signature(25.6, group[i][0], group[i][1], captions[i],
                               {group[i][0], 25.8, group[i][1] - group[i][0], 6}, centreTop);
    return items;
}

ReportPage receipt(FormAccount account, const FormSet& set) {
    // The lower band is 152.6 high, and the footnote ends at 144.6 within it.
    return {
        set.pages[2],
        {titleBand(account, 113, {text(set.titles[2], {54.5, 18.6, 51, 12}, bold(11), rightTop)}),
         {152.6, receiptPart(), {}}}};
}

} // namespace

// The pages come in the order statement, waybill, receipt.
QList<ReportPage> formSet(FormAccount account) {
    const FormSet set = formSetOf(account);
    return {statement(account, set), waybill(account, set), receipt(account, set)};
}
