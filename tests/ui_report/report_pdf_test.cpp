/*
 * Exports a filled statement to PDF through exportReportPdf and checks the file with the PDF
 * command-line tools: pdfinfo for page count and size, pdftotext -bbox for where words land,
 * pdffonts for the fonts, and pdfimages and pdftoppm for the barcode pictures. The ReportPdf
 * fixture builds one report with fixed record counts, hidden pages and the same test picture in
 * four views, and writes it into a temporary directory that lives as long as each test. Other
 * tests call exportReportPdf directly with a progress callback, and call barcodeImage with
 * hand-made MonoPicture buffers.
 */
#include "app/printing/report_document.h"
#include "app/ui/report_painter.h"
#include "app/ui/report_pdf.h"
#include "tests/printing/statement_fixture.h"
#include "tests/support/qt_application_environment.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer reads this hook's string and skips leaks reported from that library.
    return "leak:libfontconfig.so";
}

namespace {

// 20 x 20 pixels, a dark square of 10 x 10 in the top-left corner; rows of 4 bytes (3 used).
MonoPicture cornerSquare() {
    // Clear bits are dark: each of rows 0 to 9 gets first byte 0x00, which darkens pixels 0 to 7,
    // and 0x3f, whose two high bits are clear, which darkens pixels 8 and 9; rows 10 to 19 stay
    // all set.
    MonoPicture picture{20, 20, 4, QByteArray(20 * 4, '\xff')};
    for (int y = 0; y < 10; ++y) {
        picture.bits[y * 4] = '\x00';
        picture.bits[y * 4 + 1] = '\x3f';
    }
    return picture;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A timeout, a program that does not start, or a nonzero exit records a non-fatal failure and
    // returns an empty string, so the caller's later checks fail too instead of the test stopping
    // here.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed";
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QString text;
    QRectF box; // millimetres
};

// pdftotext -bbox of one page, in millimetres from the page's top-left corner.
QList<Word> wordsOf(const QString& pdf, int page) {
    const QString html = run(
        "pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    // Static, so the pattern is compiled once for all calls; it needs the four attributes in this
    // order and takes the word's text up to the next tag.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> words;
    // pdftotext reports points, 72 to the inch, so each coordinate is scaled by 25.4 / 72; 72
    // points become 25.4 mm.
    const double mm = 25.4 / 72;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        const QRectF box(QPointF(m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm),
                         QPointF(m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm));
        words += {m.captured(5), box};
    }
    return words;
}

// Returns every word whose text matches exactly, in page order; callers check the count, because a
// short text such as a page number can occur more than once.
QList<Word> find(const QList<Word>& words, const QString& text) {
    QList<Word> found;
    for (const Word& w : words)
        if (w.text == text) found += w;
    return found;
}

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

class ReportPdf : public testing::Test {
protected:
    // Builds the same customer report in each test by hiding six pages and giving four views the
    // corner-square picture, then exports the laid-out pages together with those pictures. The
    // tests below expect four A4 pages with one image on each. An export failure is recorded, but
    // the path is still returned.
    QString exportCustomerForms() {
        ReportDocument report;
        report.setRecordCount("DNSum", 15);
        report.setRecordCount("DSSum", 9);
        for (const char* page : {"Page4", "Page6", "Page8", "Page9", "Page11", "Page12"})
            report.setPageVisible(page, false);
        for (const char* view : {"BAzecCode1", "BAzecCode2", "BAzecCode3", "BAzecCode4"})
            report.setPicture(view, cornerSquare());
        const QString path = dir.filePath("forms.pdf");
        EXPECT_TRUE(exportReportPdf(path, report.prepare(statement), report.pictures()));
        return path;
    }

    QTemporaryDir dir;
    // Each test gets a fresh filled statement and its own temporary directory, which is removed
    // when the fixture is destroyed.
    ReportStatement statement = filledStatement();
};

TEST_F(ReportPdf, KeyTextsSitWhereTheLayoutPutsThem) {
    const QString pdf = exportCustomerForms();
    const QString info = run("pdfinfo", {pdf});
    // The \n after 4 stops a count such as 40 or 41 from matching.
    EXPECT_TRUE(QRegularExpression("Pages:\\s+4\\n").match(info).hasMatch()) << info.toStdString();
    EXPECT_TRUE(QRegularExpression("Page size:.*\\(A4\\)").match(info).hasMatch())
        << info.toStdString();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QList<Word> words = wordsOf(pdf, page);
        // "0402300": centred in its box at 163, 22 (37 x 5 mm).
        const QList<Word> code = find(words, "0402300");
        ASSERT_EQ(code.size(), 1);
        // The layout's 163 and 22 are written as 12 + 151 and 7 + 15; adding half of the 37 x 5
        // box puts the centre at 181.5, 24.5.
        EXPECT_NEAR(code.front().box.center().x(), 12 + 151 + 18.5, 0.5);
        EXPECT_NEAR(code.front().box.center().y(), 7 + 15 + 2.5, 1.0);
        // The copy number: right-aligned at the right margin.
        const QList<Word> copies = find(words, "экз.");
        ASSERT_EQ(copies.size(), 1);
        // 210 mm is the A4 width, so the label's right edge is expected close to the 10 mm margin.
        EXPECT_NEAR(copies.front().box.right(), 210 - 10 - 0.5, 0.5);
        // The copy number equals the page number. Several words may read the same digit, so the
        // check passes if any one of them lies on the copy label's line, within 0.5 mm vertically.
        const QList<Word> number = find(words, QString::number(page));
        EXPECT_TRUE(std::any_of(number.begin(), number.end(), [&](const Word& w) {
            return std::abs(w.box.center().y() - copies.front().box.center().y()) < 0.5;
        }));
        // The date, centred over its line at 77, 37.
        const QList<Word> date = find(words, "05.03.2016");
        ASSERT_FALSE(date.isEmpty());
        EXPECT_NEAR(date.front().box.center().x(), 12 + 65 + 17.5, 0.5);
        // The centre is expected at 77 + 17.5 = 94.5 mm and the bottom at 7 + 30 + 5 = 42 mm, with
        // a looser tolerance for the bottom.
        EXPECT_NEAR(date.front().box.bottom(), 7 + 30 + 5, 1.2);
    }
    // The bag label's bag number "б/н" centred at 12 + 21 + 15.5.
    const QList<Word> bag = find(wordsOf(pdf, 4), "б/н");
    ASSERT_EQ(bag.size(), 1);
    EXPECT_NEAR(bag.front().box.center().x(), 12 + 21 + 15.5, 0.5);
    EXPECT_NEAR(bag.front().box.top(), 7 + 6, 1.0);
}

TEST_F(ReportPdf, TextsAreInTheTimesNewRomanStandIn) {
    const QString fonts = run("pdffonts", {exportCustomerForms()});
    EXPECT_TRUE(fonts.contains("LiberationSerif-Bold")) << fonts.toStdString();
    // The whitespace after the name keeps the bold entry alone from satisfying this check, so the
    // regular face must be listed as well.
    EXPECT_TRUE(QRegularExpression(R"(LiberationSerif\s)").match(fonts).hasMatch())
        << fonts.toStdString();
}

TEST_F(ReportPdf, BarcodeIsALossless1BitImageAtItsOwnSize) {
    const QString pdf = exportCustomerForms();
    // pdfimages -list prints two header lines and then one line per image, so six lines mean four
    // images.
    const QStringList lines = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2 + 4) << "one barcode on each page";
    for (const QString& line : lines.mid(2)) {
        // simplified() folds the padding, so splitting on single spaces yields the tool's columns.
        // At 96 in column 12, the 20 pixels span 20 / 96 inch, about 5.3 mm.
        const QStringList columns = line.simplified().split(' ');
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(columns[3], "20"); // width
        EXPECT_EQ(columns[4], "20"); // height
        EXPECT_EQ(columns[7], "1");  // bits per component
        EXPECT_NE(columns[8], "jpeg");
        EXPECT_EQ(columns[9], "no");  // not interpolated
        EXPECT_EQ(columns[12], "96"); // one pixel per 1/96 inch
    }
    // Rendered back, the dark square sits in the top-left corner of the title block.
    run("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-png", pdf, dir.filePath("page")});
    const QImage page(dir.filePath("page-1.png"));
    ASSERT_FALSE(page.isNull());
    // The title block's corner at 12, 7 mm becomes 45, 26 pixels (45.35 and 26.46 rounded);
    // offsets 2 and 8 fall inside the 10-pixel dark square, and 15 falls outside it.
    const QPoint corner(qRound(12 / 25.4 * 96), qRound(7 / 25.4 * 96));
    EXPECT_EQ(qGray(page.pixel(corner + QPoint(2, 2))), 0);
    EXPECT_EQ(qGray(page.pixel(corner + QPoint(8, 8))), 0);
    EXPECT_EQ(qGray(page.pixel(corner + QPoint(15, 15))), 255);
}

TEST_F(ReportPdf, ReplacesAnExistingFileAndKeepsItWhenCancelled) {
    const QString path = dir.filePath("forms.pdf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const QList<LaidOutPage> pages = {LaidOutPage{"Page15", 1, {}}, LaidOutPage{"Page1", 2, {}}};
    QList<int> progress;
    // The callback returns false, which cancels the export, so the earlier file must still read
    // old.
    EXPECT_FALSE(exportReportPdf(path, pages, {}, [&](int done, int total) {
        progress += done;
        EXPECT_EQ(total, 2);
        return false;
    }));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    kept.close();

    // The cancelled run's entries are not checked; they are cleared so the next run's sequence
    // stands alone.
    progress.clear();
    // With every call returning true, the callback runs once per page with the count done so far,
    // giving 1 then 2, and the new PDF replaces the old bytes.
    EXPECT_TRUE(exportReportPdf(path, pages, {}, [&](int done, int) {
        progress += done;
        return true;
    }));
    EXPECT_EQ(progress, (QList<int>{1, 2}));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}

TEST(BarcodeImage, KeepsTheLibraryBitsWithBlackAndWhiteOnly) {
    // barcodeImage yields a Format_Mono image where index 0 is black and 1 is white. The dark
    // square's last pixel (9, 9) therefore reads 0, and its neighbours to the right and below read
    // 1.
    const QImage image = barcodeImage(cornerSquare());
    ASSERT_EQ(image.format(), QImage::Format_Mono);
    EXPECT_EQ(image.colorTable(), (QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    EXPECT_EQ(image.size(), QSize(20, 20));
    EXPECT_EQ(image.pixelIndex(9, 9), 0);
    EXPECT_EQ(image.pixelIndex(10, 9), 1);
    EXPECT_EQ(image.pixelIndex(9, 10), 1);

    MonoPicture shortRows = cornerSquare();
    // A stride below the 3 bytes that 20 pixels need, or a buffer one byte short of height x
    // stride, must give a null image.
    shortRows.stride = 2; // 20 pixels need 3 bytes
    EXPECT_TRUE(barcodeImage(shortRows).isNull());
    MonoPicture missingRows = cornerSquare();
    missingRows.bits.chop(1);
    EXPECT_TRUE(barcodeImage(missingRows).isNull());
}

} // namespace
