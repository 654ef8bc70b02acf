// Every form filled to the limits of the statement's fields, laid out and fitted as it prints:
// no text over another text, a line, a frame or a barcode, and every text inside its box.

#include "app/main_window/nominal_table.h"
#include "app/printing/report_document.h"
#include "app/ui/fitted_text.h"
#include "tests/printing/statement_fixture.h"
#include "tests/support/qt_application_environment.h"

#include <QLineF>
#include <gtest/gtest.h>
#include <limits>

// fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    // Tells LeakSanitizer to ignore any leak reported inside the fontconfig library.
    return "leak:libfontconfig.so";
}

namespace {

// Registers the Qt application environment before any test runs, so fonts can be measured; the
// pointer exists only so that the call happens at static initialisation.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

// Touching is not crossing: a text may end exactly on its frame.
constexpr double touch = 0.02;

// Appends whole copies until the length is reached, then cuts the last copy: repeated("ab", 5)
// gives "ababa".
QString repeated(const QString& piece, int length) {
    QString text;
    while (text.size() < length) text += piece;
    return text.left(length);
}

// Each field at its longest: the window's maximum lengths, names as long as a bank's data file
// may make them, the largest amounts split over three groups, every symbol row and every
// denomination filled. "Ш" is the widest letter.
ReportStatement statementAtItsLimits() {
    // The name is cut to 255 characters, mid-word, as a bank's data file may make it.
    const QString longName = repeated(
        QStringLiteral("Общество с ограниченной ответственностью «Торговый дом Северо-Западный» "),
        255);
    // Three groups of 30,744,573,456,182,586.00, the last with .07, total
    // 92,233,720,368,547,758.07, the largest qint64 counted in kopecks; three rows of rowAmount
    // make one group amount.
    const QString groupAmount = QStringLiteral("30,744,573,456,182,586.00");
    const QString rowAmount = QStringLiteral("10,248,191,152,060,862.00");
    ReportStatement s;
    s.sumPV = QStringLiteral("92,233,720,368,547,758.07");
    s.SumV = s.SumBPA = s.Label15 = s.Label16 = groupAmount;
    s.SumPA = s.Label17 = QStringLiteral("30,744,573,456,182,586.07");
    // Bag and seal take 20 of the widest letter; the prefix takes 17 and the number 3.
    s.FNBag = s.FPlomba = repeated(QStringLiteral("Ш"), 20);
    s.NVedPrefix = repeated(QStringLiteral("Ш"), 17);
    s.NVedName = QStringLiteral("ШШШ");
    // Number fields are filled with the digit 8 to their 20-character limit.
    s.pinShifr = s.Inn = s.Kpp = s.Okato = s.Bic = s.BicCus = repeated(QStringLiteral("8"), 20);
    s.FAccDt = s.FAccKt = s.AccCus = s.AccCusBPA = s.AccCusPA = repeated(QStringLiteral("8"), 20);
    s.pinName = s.cusName = s.BankName = s.BankNameCus = longName;
    s.FFIO = repeated(QStringLiteral("Константинопольская-Шереметьева Александра-Мария "), 100);
    s.FDateCreate = QStringLiteral("28.02.2026");
    for (auto& row : s.symbols) row = {QStringLiteral("999"), QStringLiteral("998"), rowAmount};
    // Each denomination row takes its value and unit from the nominal table, a count at the qint64
    // maximum, and that maximum again in every breakdown group.
    for (int i = 0; i < ReportStatement::denominationRows; ++i) {
        auto& row = s.denominations[i];
        row.NNominal = nominalText(NominalTable[i].Value);
        row.NType = nominalUnit(NominalTable[i].IsCoin);
        row.NCount = QStringLiteral("9,223,372,036,854,775,807");
        row.NSum = s.sumPV;
        for (auto& group : s.aNBreakDown) group[i] = std::numeric_limits<qint64>::max();
    }
    const QString symbolName = repeated(QStringLiteral("Поступления от продажи товаров, "), 100);
    // Each source line gets six long items, the first led by a space and the rest by a comma, each
    // naming its amount.
    for (auto& source : s.sourceInputPv)
        for (int item = 0; item < 6; ++item)
            source +=
                (item ? QStringLiteral(", ") : QStringLiteral(" ")) + symbolName + "-" + rowAmount;
    s.sourceInput = s.sourceInputPv[0];
    return s;
}

// As large as the slot it is placed in.
MonoPicture slotSizedBarcode() {
    // The slot's 47 by 45 millimetres converted to dots; the stride rounds each row up to whole
    // 32-bit words, so a width of 555 dots gives (555 + 31) / 32 * 4 = 72 bytes.
    const int width = int(47 / 25.4 * pictureDotsPerInch);
    const int height = int(45 / 25.4 * pictureDotsPerInch);
    const int stride = (width + 31) / 32 * 4;
    return {width, height, stride, QByteArray(height * stride, '\x55')};
}

// A printed text with the boxes of its fitted lines, which are what the overlap checks compare.
struct PrintedText {
    DrawOp op;
    QList<QRectF> lines;
};

// The segment crosses the inside of the box, not only its edge.
bool crosses(const QLineF& segment, const QRectF& box) {
    // Shrinking the box by the touch margin lets a horizontal or vertical segment lie on its edge
    // without counting as crossing.
    const QRectF inside = box.adjusted(touch, touch, -touch, -touch);
    if (segment.dy() == 0)
        return segment.y1() > inside.top() && segment.y1() < inside.bottom() &&
               std::max(segment.x1(), segment.x2()) > inside.left() &&
               std::min(segment.x1(), segment.x2()) < inside.right();
    if (segment.dx() == 0)
        return segment.x1() > inside.left() && segment.x1() < inside.right() &&
               std::max(segment.y1(), segment.y2()) > inside.top() &&
               std::min(segment.y1(), segment.y2()) < inside.bottom();
    // A slanted stroke counts as crossing every text, so it would fail each check at once.
    return true; // the forms draw no slanted lines
}

QList<QLineF> strokesOf(const DrawOp& op) {
    // A line op runs from its box's top-left to its bottom-right corner; any other non-text op is
    // checked as its box's four edges.
    if (op.kind == DrawOp::Kind::Line) return {QLineF(op.box.topLeft(), op.box.bottomRight())};
    const QRectF& r = op.box;
    return {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
            QLineF(r.bottomLeft(), r.bottomRight()), QLineF(r.topLeft(), r.bottomLeft())};
}

std::string describe(const DrawOp& op) {
    // Only the first 40 characters of the text are shown, so long filled fields keep failure
    // messages short.
    return QStringLiteral("\"%1\" at %2, %3 (%4 x %5)")
        .arg(op.text.left(40))
        .arg(op.box.left())
        .arg(op.box.top())
        .arg(op.box.width())
        .arg(op.box.height())
        .toStdString();
}

// One text in one box: the largest size at which it fits, never below 6 pt; then "…".
TEST(FittedText, ShrinksToTheLegibleMinimumThenEndsInAnEllipsis) {
    const QString name = QStringLiteral("Иванова Мария Петровна");
    // Each case gives the size range the fitted text must land in, its expected line count, and
    // whether it must end in an ellipsis.
    const struct {
        const char* what;
        QString text;
        QRectF box;
        double minPoints, maxPoints;
        int lines;
        bool ellipsis;
    } cases[] = {
        {"fits as designed", name, {0, 0, 80, 5}, 10, 10, 1, false},
        {"one line, too wide", name, {0, 0, 30, 4}, 6, 9.9, 1, false},
        {"two lines in a tall box", name, {0, 0, 27, 10}, 9, 10, 2, false},
        {"far too long", repeated(name + " ", 400), {0, 0, 27, 4}, 6, 6, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case is designed at 10 pt, centred both ways, so a fitted size below 10 shows
        // shrinking.
        DrawOp op{DrawOp::Kind::Text, c.box, c.text, {10, false}, {HAlign::Centre, VAlign::Middle}};
        const FittedText fitted(op);
        EXPECT_GE(fitted.points(), c.minPoints - 1e-6);
        EXPECT_LE(fitted.points(), c.maxPoints + 1e-6);
        const QString shown = fitted.shownText();
        // The shown text's newline count plus one is its number of lines.
        EXPECT_EQ(shown.count(u'\n') + 1, c.lines) << shown.toStdString();
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.ellipsis) << shown.toStdString();
        // Each fitted line must stay inside the case's box, widened by the touch margin.
        for (const QRectF& line : fitted.lineBoxes())
            EXPECT_TRUE(c.box.adjusted(-touch, -touch, touch, touch).contains(line));
    }
}

// The form set's pages, by name.
struct FormSet {
    QStringList pages;
};

// Lets gtest print a failing parameter as its page names.
void PrintTo(const FormSet& set, std::ostream* out) {
    *out << set.pages.join(", ").toStdString();
}

class FormFit : public testing::TestWithParam<FormSet> {};

TEST_P(FormFit, NoTextOverlapsAnotherTextALineOrTheBarcodeAndEachStaysInItsBox) {
    const ReportStatement statement = statementAtItsLimits();
    ReportDocument report;
    // Every barcode view gets a picture as large as its slot, so any text placed near a slot shows
    // up as overlapping it.
    for (const char* view : {"BAzecCode1", "BAzecCode2", "BAzecCode3", "BAzecCode4"})
        report.setPicture(view, slotSizedBarcode());
    report.setRecordCount(QStringLiteral("DParam"), 1);
    // The record counts give one parameter record and one record per denomination and per symbol
    // row, so every band prints.
    report.setRecordCount(QStringLiteral("DNSum"), ReportStatement::denominationRows);
    report.setRecordCount(QStringLiteral("DSSum"), ReportStatement::symbolRows);
    // Only the set's pages stay visible, so the laid-out pages must match the set in number.
    for (const QString& page : report.visiblePages())
        report.setPageVisible(page, GetParam().pages.contains(page));
    const QList<LaidOutPage> pages = report.prepare(statement);
    ASSERT_EQ(pages.size(), GetParam().pages.size());

    for (const LaidOutPage& page : pages) {
        SCOPED_TRACE(page.name.toStdString());
        QList<PrintedText> texts;
        QList<QLineF> strokes;
        QList<QRectF> pictures;
        for (const DrawOp& op : page.ops) {
            // Empty texts print nothing and are skipped; pictures are kept as boxes, and lines and
            // frames become strokes.
            if (op.kind == DrawOp::Kind::Text && !op.text.isEmpty())
                texts += PrintedText{op, FittedText(op).lineBoxes()};
            else if (op.kind == DrawOp::Kind::Picture)
                pictures += op.box;
            else if (op.kind != DrawOp::Kind::Text)
                strokes += strokesOf(op);
        }
        // Guards against a page that lays out almost nothing and would pass the checks empty.
        ASSERT_GT(texts.size(), 10);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const PrintedText& text = texts[i];
            EXPECT_FALSE(text.lines.isEmpty()) << describe(text.op);
            for (const QRectF& line : text.lines) {
                EXPECT_TRUE(text.op.box.adjusted(-touch, -touch, touch, touch).contains(line))
                    << describe(text.op) << " prints outside its box";
                for (const QLineF& stroke : strokes)
                    EXPECT_FALSE(crosses(stroke, line))
                        << describe(text.op) << " is crossed by the line from " << stroke.x1()
                        << ", " << stroke.y1() << " to " << stroke.x2() << ", " << stroke.y2();
                for (const QRectF& picture : pictures)
                    EXPECT_FALSE(picture.intersects(line.adjusted(touch, touch, -touch, -touch)))
                        << describe(text.op) << " is under the barcode";
                // Each pair of texts is compared once, by starting at the next text.
                for (qsizetype j = i + 1; j < texts.size(); ++j)
                    for (const QRectF& other : texts[j].lines)
                        EXPECT_FALSE(other.intersects(line.adjusted(touch, touch, -touch, -touch)))
                            << describe(text.op) << " overlaps " << describe(texts[j].op);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    FormSets, FormFit,
    testing::Values(FormSet{report_pages::customerSet + QStringList{report_pages::bagLabel}},
                    FormSet{report_pages::bpaSet}, FormSet{report_pages::paSet}),
    [](const testing::TestParamInfo<FormSet>& info) {
        // Names follow the order of the values: customer set with the bag label, then the БПА and
        // ПА sets.
        return std::string(info.index == 0 ? "Customer" : info.index == 1 ? "Bpa" : "Pa");
    });

} // namespace
