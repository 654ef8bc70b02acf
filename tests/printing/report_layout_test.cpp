/*
 * Tests the page layout of the statement report, measured in millimetres on an A4 page. The
 * fixture lays out statementReport with a filled statement, a list of selected pages, record
 * counts per data band and a value callback that reads the statement. Helpers find pages, texts
 * and lines in the draw operations and compare boxes within 1e-6. Tests check positions, frames,
 * band growth, page choice and numbering, pictures and the variable names the layout asks for.
 * Changing input or statement before layOut() changes the result, because each call lays the
 * report out afresh.
 */
#include "app/printing/report_layout.h"
#include "app/printing/report_values.h"
#include "tests/printing/statement_fixture.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Left and top margins; every expected position is measured from them.
constexpr double left = 12; // page margins
constexpr double top = 7;
// Height of the title block; the bands after it start at top + 124.2.
constexpr double titleHeight = 124.2;

// Members initialise in declaration order: statement first, then values built from it, then input
// whose callback reads values.
class ReportLayout : public ::testing::Test {
protected:
    // Tests edit statement after values is built and expect the change in the output, so values
    // reads the statement it was given.
    ReportStatement statement = filledStatement();
    // Supplies the text for each variable the layout asks for, through input.value.
    ReportValues values{statement};
    // Pages to print, records per data band (1, 15 and 9), the value callback and no pictures.
    // DSSum 9 gives the symbol table's nine rows and DNSum 15 the inventory's fifteen.
    ReportInput input{{"Page1", "Page2", "Page3", "Page15"},
                      {{"DParam", 1}, {"DNSum", 15}, {"DSSum", 9}},
                      [this](const QString& name, const RecordPositions& records) {
                          // Captures this, so a later change to values or statement is seen on
                          // every call.
                          return values.frxReportGetValue(name, records);
                      },
                      {}};

    // Lays out again on each call, so changes made to input between calls take effect.
    QList<LaidOutPage> layOut() const { return layOutReport(statementReport(), input); }

    // Returns the first page with that name; pages must not be empty, since a miss falls back to
    // front().
    static const LaidOutPage& page(const QList<LaidOutPage>& pages, const QString& name) {
        for (const LaidOutPage& p : pages)
            if (p.name == name) return p;
        // A non-fatal failure, so the test goes on and reports further differences.
        ADD_FAILURE() << "no page " << name.toStdString();
        return pages.front();
    }

    // All text operations with exactly this text, in drawing order.
    static QList<DrawOp> texts(const LaidOutPage& page, const QString& text) {
        QList<DrawOp> found;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Text && op.text == text) found += op;
        return found;
    }

    // The first match; a text printed more than once needs hasTextAt.
    static DrawOp text(const LaidOutPage& page, const QString& text) {
        const QList<DrawOp> found = texts(page, text);
        if (found.isEmpty()) {
            ADD_FAILURE() << "no text " << text.toStdString() << " on " << page.name.toStdString();
            // A default DrawOp lets the next EXPECT_BOX fail instead of crashing.
            return {};
        }
        return found.front();
    }

    // For texts that print more than once on a page.
    static bool hasTextAt(const LaidOutPage& page, const QString& text, QRectF box) {
        // True when any copy of the text sits at the box.
        const QList<DrawOp> found = texts(page, text);
        return std::any_of(found.begin(), found.end(),
                           [&](const DrawOp& op) { return near(op.box, box); });
    }

    // Lines are boxes of zero width or height, so a side of a frame is matched by its own
    // rectangle.
    static QList<DrawOp> linesAlong(const LaidOutPage& page, QRectF edge) {
        QList<DrawOp> found;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Line && near(op.box, edge)) found += op;
        return found;
    }

    // Compares left, top, width and height each within 1e-6 mm.
    static bool near(QRectF a, QRectF b) {
        // Absolute tolerance, because sums such as top + 43 + 33.7 do not come out exact in
        // floating point.
        const auto close = [](double x, double y) { return std::abs(x - y) < 1e-6; };
        return close(a.left(), b.left()) && close(a.top(), b.top()) &&
               close(a.width(), b.width()) && close(a.height(), b.height());
    }
};

// Prints the text and the actual box on failure, so a misplaced item shows where it went.
#define EXPECT_BOX(op, l, t, w, h)                                                                 \
    EXPECT_TRUE(near((op).box, QRectF(l, t, w, h)))                                                \
        << (op).text.toStdString() << ": " << (op).box.left() << ", " << (op).box.top() << ", "    \
        << (op).box.width() << " x " << (op).box.height()

// The three customer forms share the title block, so each item must sit at the same place on each.
TEST_F(ReportLayout, TitleBlockItemsSitAtTheirPlaceOnEachCustomerForm) {
    const QList<LaidOutPage> pages = layOut();
    for (const char* name : {"Page1", "Page2", "Page3"}) {
        SCOPED_TRACE(name);
        const LaidOutPage& p = page(pages, name);
        EXPECT_BOX(text(p, "0402300"), left + 151, top + 15, 37, 5);
        EXPECT_BOX(text(p, "Код формы\nдокумента по ОКУД"), left + 151, top + 5, 37, 10);
        EXPECT_BOX(text(p, "045712"), left + 105.5, top + 21, 30, 5);
        EXPECT_BOX(text(p, "05.03.2016"), left + 65, top + 30, 35, 5);
        // Below the barcode's slot; its underline stays at 49.
        EXPECT_BOX(text(p, "Пункт инкассации"), left + 13, top + 45, 72, 4);
        EXPECT_BOX(text(p, "1,500-00(RUB)"), left + 137, top + 43, 51, 10.7);
        const DrawOp words = text(p, "Сумма прописью  Одна тысяча пятьсот рублей 00 копеек\n"
                                     "Источник поступления:  Выручка-1,200-00,  Платежи-300-00");
        // Left of the symbol table, never over its rows.
        EXPECT_BOX(words, left, top + 95.1, 136, 21);
        EXPECT_EQ(words.align.horizontal, HAlign::Left);
        EXPECT_EQ(words.align.vertical, VAlign::Top);
        const DrawOp bag = text(p, "Сумка №");
        EXPECT_EQ(bag.font.points, 11);
        EXPECT_TRUE(bag.font.bold);
    }
}

// The copy number is the printed page's number, so pages 1 to 3 read "1 экз." to "3 экз." at left
// + 168.
TEST_F(ReportLayout, CopyNumberIsThePrintedPageNumber) {
    const QList<LaidOutPage> pages = layOut();
    ASSERT_EQ(pages.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages[i].number, i + 1);
        EXPECT_BOX(text(pages[i], QString("%1 экз.").arg(i + 1)), left + 168, top, 20, 5);
    }
}

// Checks weight and sides on page 1 and the separator line on the receipt.
TEST_F(ReportLayout, FramesAreDrawnOnTheirSidesWithTheirWeight) {
    const LaidOutPage p = layOut().front();
    // "0402300": a thick box.
    const double x = left + 151, y = top + 15;
    // Left, top, right and bottom sides of the 37 × 5 box, each a zero-thickness rectangle.
    for (QRectF edge : {QRectF(x, y, 0, 5), QRectF(x, y, 37, 0), QRectF(x + 37, y, 0, 5),
                        QRectF(x, y + 5, 37, 0)}) {
        const QList<DrawOp> lines = linesAlong(p, edge);
        ASSERT_FALSE(lines.isEmpty()) << edge.left() << "," << edge.top();
        EXPECT_EQ(lines.front().weight, LineWeight::Thick);
    }
    // [PinName]: a thin bottom line only.
    const QRectF pin(left + 13, top + 45, 72, 4);
    // The box from bottom-left to bottom-right is the underline, a line of zero height.
    const QList<DrawOp> bottom = linesAlong(p, QRectF(pin.bottomLeft(), pin.bottomRight()));
    ASSERT_EQ(bottom.size(), 1);
    EXPECT_EQ(bottom.front().weight, LineWeight::Thin);
    // No top line: the frame draws only its bottom side.
    EXPECT_TRUE(linesAlong(p, QRectF(pin.topLeft(), pin.topRight())).isEmpty());
    // The receipt's double line.
    const LaidOutPage receipt = page(layOut(), "Page3");
    // 192 mm wide from left − 2: the 188 mm between the margins plus 2 mm on each side.
    const QList<DrawOp> separator =
        linesAlong(receipt, QRectF(left - 2, top + titleHeight + 1, 192, 0));
    ASSERT_EQ(separator.size(), 1);
    EXPECT_EQ(separator.front().weight, LineWeight::Double);
}

// DSSum 9 gives nine rows of 3.4 mm starting at top + 43 + 33.7.
TEST_F(ReportLayout, SymbolTableRepeatsItsRowForEveryRecord) {
    const LaidOutPage p = layOut().front();
    // The table's rows start 33.7 mm below the top of the sum box.
    const double firstRow = top + 43 + 33.7;
    EXPECT_BOX(text(p, "02"), left + 137, firstRow, 8, 3.4);
    EXPECT_BOX(text(p, "1,200-00"), left + 153, firstRow, 35, 3.4);
    EXPECT_BOX(text(p, "16"), left + 137, firstRow + 3.4, 8, 3.4);
    EXPECT_BOX(text(p, "5"), left + 145, firstRow + 3.4, 8, 3.4);
    // Nine rows, each opening with a line across; the table closes with a thick line.
    for (int r = 0; r < 9; ++r)
        EXPECT_EQ(linesAlong(p, QRectF(left + 137, firstRow + r * 3.4, 51, 0)).size(), 1) << r;
    // The closing line sits 9 × 3.4 = 30.6 mm below the first row.
    const QList<DrawOp> closing = linesAlong(p, QRectF(left + 137, firstRow + 9 * 3.4, 51, 0));
    ASSERT_EQ(closing.size(), 1);
    EXPECT_EQ(closing.front().weight, LineWeight::Thick);
}

// The inventory starts right below the title block; its rows are 4.5 mm high and 20.5 mm below its
// top.
TEST_F(ReportLayout, CashInventoryFollowsTheTitleAndEndsWithTheAct) {
    const LaidOutPage p = layOut().front();
    // top + 124.2.
    const double inventory = top + titleHeight;
    EXPECT_BOX(text(p, "Опись сдаваемых наличных денег"), left + 0.3, inventory + 0.2, 187, 4);
    // The 15 rows come from DNSum 15; row 0 is "5,000 (RUB)" and row 14 is "0.01 (RUB)".
    const double rows = inventory + 20.5;
    EXPECT_BOX(text(p, "5,000 (RUB)"), left, rows, 53, 4.5);
    EXPECT_BOX(text(p, "15"), left + 53, rows + 3 * 4.5, 55, 4.5);
    EXPECT_BOX(text(p, "0.01 (RUB)"), left, rows + 14 * 4.5, 53, 4.5);
    // All fifteen rows print, used or not: each has its unit.
    EXPECT_EQ(texts(p, "л.").size(), 7);
    // 7 + 8 = 15, one unit per row.
    EXPECT_EQ(texts(p, "шт.").size(), 8);
    // The act follows the 15 rows, 67.5 mm below the first.
    const double act = rows + 15 * 4.5;
    EXPECT_BOX(text(p, "Акт вскрытия сумки и пересчета вложенных наличных денег "), left, act + 0.7,
               108, 3.2);
    EXPECT_BOX(text(p, "Иванов И. И."), left + 161, act + 51, 27, 4);
}

// Fewer records shorten the inventory, so the act moves up 4.5 mm for each row that goes away.
TEST_F(ReportLayout, DataBandsGrowWithTheirRecords) {
    const QString actTitle = "Акт вскрытия сумки и пересчета вложенных наличных денег ";
    const double full = text(layOut().front(), actTitle).box.top();
    // 3 rows instead of 15 moves the act up 12 × 4.5 = 54 mm.
    input.recordCounts["DNSum"] = 3;
    // Each layOut() call sees the changed record count.
    EXPECT_NEAR(text(layOut().front(), actTitle).box.top(), full - 12 * 4.5, 1e-6);
    EXPECT_TRUE(texts(layOut().front(), "0.01 (RUB)").isEmpty());
    // With no records the band takes no space: 15 × 4.5 = 67.5 mm higher.
    input.recordCounts["DNSum"] = 0;
    EXPECT_NEAR(text(layOut().front(), actTitle).box.top(), full - 15 * 4.5, 1e-6);
}

// The waybill puts a line above its inventory and the receipt has no inventory at all, so their
// lower blocks sit differently.
TEST_F(ReportLayout, WaybillAndReceiptPlaceTheirBlocks) {
    const QList<LaidOutPage> pages = layOut();
    const LaidOutPage& waybill = page(pages, "Page2");
    const double lower = top + titleHeight;
    // The waybill's own title replaces the customer form's title.
    EXPECT_BOX(text(waybill, "Накладная к сумке Клиента №"), left + 52, top + 18.6, 49, 12);
    EXPECT_BOX(text(waybill, "Сумка объявленной суммой принята"), left, lower, 56, 3.5);
    // The line above pushes the inventory 7.7 mm down from the lower block.
    EXPECT_BOX(text(waybill, "Опись сдаваемых наличных денег"), left + 0.3, lower + 7.7 + 0.2, 187,
               4);

    const LaidOutPage& receipt = page(pages, "Page3");
    // "б/н" can print more than once on the receipt, hence hasTextAt.
    EXPECT_TRUE(hasTextAt(receipt, "б/н", {left + 46, lower + 7.3, 29, 5}));
    EXPECT_BOX(text(receipt, "Акт вскрытия сумки и пересчета вложенных наличных денег "), left,
               lower + 44 + 0.7, 108, 3.2);
    // With no inventory, the act comes at lower + 44.
    EXPECT_TRUE(texts(receipt, "Опись сдаваемых наличных денег").isEmpty());
}

// Checks every operation of all ten pages against the page less its margins, allowing only the
// receipt's 2 mm overhang.
TEST_F(ReportLayout, EveryFormFitsThePrintableArea) {
    input.selectedPages = report_pages::customerSet + report_pages::bpaSet + report_pages::paSet;
    input.selectedPages += report_pages::bagLabel;
    const QList<LaidOutPage> pages = layOut();
    // Customer, agent and label sets together.
    ASSERT_EQ(pages.size(), 10);
    // The receipt's double line overhangs the margin by 2 mm on each side.
    for (const LaidOutPage& p : pages)
        for (const DrawOp& op : p.ops) {
            // normalized keeps the bounds right for boxes given with negative width or height.
            const QRectF box = op.box.normalized();
            // A4 is 210 × 297 mm; the right margin is 10 mm, the bottom margin 7 mm.
            EXPECT_TRUE(box.left() >= left - 2 && box.right() <= 210 - 10 + 2 && box.top() >= top &&
                        box.bottom() <= 297 - 7)
                << p.name.toStdString() << " " << op.text.toStdString() << " " << box.bottom();
        }
}

// The order of selectedPages does not matter: pages come in template order and are numbered as
// printed.
TEST_F(ReportLayout, SelectionKeepsTemplateOrderAndNumbersThePrintedPages) {
    // Page15 is listed first but comes last in the template.
    input.selectedPages = {"Page15", "Page2"};
    const QList<LaidOutPage> pages = layOut();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].name, "Page2");
    EXPECT_EQ(pages[1].name, "Page15");
    // Page15 is numbered 2 because only two pages print.
    EXPECT_EQ(pages[1].number, 2);
    EXPECT_FALSE(texts(pages[0], "1 экз.").isEmpty());
}

// Adds a symbol row and a breakdown entry for the agent sets; they print six pages, and the
// customer total must not appear on them.
TEST_F(ReportLayout, AgentSetsShowTheirOwnAccount) {
    // Symbol "32" with amount 10.00 must show on the agent form.
    statement.symbols[7] = {"32", "", "10.00"};
    statement.aNBreakDown[2][3] = 1;
    input.selectedPages = report_pages::bpaSet + report_pages::paSet;
    const QList<LaidOutPage> pages = layOut();
    // Three pages from each agent set.
    ASSERT_EQ(pages.size(), 6);
    const LaidOutPage& bpa = page(pages, "Page4");
    EXPECT_FALSE(texts(bpa, "Ведомость к сумке Платежи БПА №").isEmpty());
    EXPECT_FALSE(texts(bpa, "Препроводительная ведомость").isEmpty());
    // The agent form shows its own bag number where the customer form shows "045712".
    EXPECT_BOX(text(bpa, "б/н_БПА"), left + 105.5, top + 21, 30, 5);
    EXPECT_EQ(texts(bpa, "40702810000000000003").size(), 2);
    EXPECT_BOX(text(bpa, "300-00(RUB)"), left + 137, top + 43, 51, 10.7);
    EXPECT_BOX(text(bpa, "16"), left + 137, top + 43 + 26.7, 8, 5);
    EXPECT_BOX(text(bpa, "Сумма прописью  Триста рублей 00 копеек\n"
                         "Источник поступления:  Платежи-300-00"),
               left, top + 95.1, 136, 21);
    // The БПА inventory lists the pieces of the split, after the client's signature.
    EXPECT_TRUE(
        hasTextAt(bpa, "3", {left + 53, top + titleHeight + 8.5 + 20.5 + 3 * 4.5, 55, 4.5}));
    // size() of zero reads as false: the customer total never prints on the agent form.
    EXPECT_FALSE(texts(bpa, "1,500-00").size());
    // The inventory heading shows on the third page of the set.
    EXPECT_FALSE(texts(page(pages, "Page6"), "Номинал").isEmpty());

    const LaidOutPage& pa = page(pages, "Page11");
    EXPECT_FALSE(texts(pa, "Накладная к сумке Платежи ПА №").isEmpty());
    EXPECT_FALSE(texts(pa, "б/н_ПА").isEmpty());
    EXPECT_FALSE(texts(pa, "32").isEmpty());
    EXPECT_FALSE(texts(pa, "100-00").isEmpty());
    EXPECT_FALSE(texts(page(pages, "Page12"), "Квитанция к сумке Платежи ПА №").isEmpty());
}

// At 96 pixels per inch, 96 × 48 pixels measure 25.4 × 12.7 mm; the box starts at the picture's
// corner.
TEST_F(ReportLayout, PicturesPrintAtOnePixelPer96thInchFromTheirCorner) {
    // A picture 96 wide and 48 high, with a 48 × 12 byte array of 0xFF bytes.
    input.pictures["BAzecCode1"] = {96, 48, 12, QByteArray(48 * 12, '\xff')};
    input.pictures["BAzecCode2"] = {96, 48, 12, QByteArray(48 * 12, '\xff')};
    const QList<LaidOutPage> pages = layOut();
    const auto pictureOn = [](const LaidOutPage& p) {
        QList<DrawOp> found;
        for (const DrawOp& op : p.ops)
            if (op.kind == DrawOp::Kind::Picture) found += op;
        return found;
    };
    for (int i = 0; i < 3; ++i) {
        const QList<DrawOp> pictures = pictureOn(pages[i]);
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_EQ(pictures.front().text, "BAzecCode1");
        // Each customer form puts its picture at the top-left margin corner.
        EXPECT_BOX(pictures.front(), left, top, 25.4, 12.7);
    }
    const QList<DrawOp> label = pictureOn(page(pages, "Page15"));
    ASSERT_EQ(label.size(), 1);
    // The label page places its picture 101 mm right and 12 mm down.
    EXPECT_BOX(label.front(), left + 101, top + 12, 25.4, 12.7);

    // With no pictures supplied, no page draws one, not even an empty frame.
    input.pictures.clear();
    for (const LaidOutPage& p : layOut()) EXPECT_TRUE(pictureOn(p).isEmpty());
}

// Every name the layout asks for must be one of these variables, ignoring case, over all ten
// pages.
TEST_F(ReportLayout, EveryBracketedNameIsAReportVariable) {
    const QStringList variables{
        "sumPv",        "sumV",         "sumBPA",       "sumPA",       "FNBag",    "NVedName",
        "FPlomba",      "pinShifr",     "pinName",      "FDateCreate", "FAccDt",   "FAccKt",
        "AccCus",       "AccCusBPA",    "AccCusPA",     "cusName",     "Inn",      "Kpp",
        "Okato",        "bankName",     "BIC",          "bankNameCus", "BICCus",   "sFFIO",
        "FFIO",         "sumPvStr",     "sumVStr",      "sumBPAStr",   "sumPAStr", "sourceInput",
        "sourceInput1", "sourceInput2", "sourceInput3", "SSkp",        "ZSkp",     "SSum",
        "SSkp1",        "ZSkp1",        "SSum1",        "SSkp2",       "ZSkp2",    "SSum2",
        "NNominal",     "NCount",       "NCount1",      "NCount2",     "NType",    "NSum",
        "NSum0",        "NSum1",        "NSum2"};
    QStringList asked;
    // Records each name and returns an empty text, so the layout still runs through every field.
    input.value = [&](const QString& name, const RecordPositions&) {
        asked += name;
        return QString();
    };
    input.selectedPages = report_pages::customerSet + report_pages::bpaSet + report_pages::paSet;
    input.selectedPages += report_pages::bagLabel;
    layOut();
    // More than 100 requests show the callback was really used across the pages.
    EXPECT_GT(asked.size(), 100);
    for (const QString& name : asked)
        EXPECT_TRUE(variables.contains(name, Qt::CaseInsensitive)) << name.toStdString();
    // The page number is filled in by the layout itself and never reaches the callback.
    EXPECT_FALSE(asked.contains("Page#"));
}

// The label has its own layout: a single 149 × 58 frame holding bank, bag number and names.
TEST_F(ReportLayout, BagLabel) {
    statement.FNBag = "A123";
    input.selectedPages = {report_pages::bagLabel};
    const LaidOutPage p = layOut().front();
    EXPECT_BOX(text(p, "Банк вносителя"), left, top, 149, 6);
    EXPECT_BOX(text(p, "A123"), left + 21, top + 6, 31, 5);
    EXPECT_BOX(text(p, "810"), left + 21, top + 11, 31, 5);
    EXPECT_BOX(text(p, "Иванов Иван Иванович"), left + 40, top + 36, 56, 5);
    EXPECT_BOX(text(p, "Пункт инкассации"), left + 20, top + 41, 76, 17);
    bool framed = false;
    for (const DrawOp& op : p.ops)
        framed |= op.kind == DrawOp::Kind::Rectangle && near(op.box, {left, top, 149, 58});
    EXPECT_TRUE(framed);
}

} // namespace
