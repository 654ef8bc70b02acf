/*
 * Prints a fully typed statement through the fixture's print path and checks the resulting PDF
 * from outside. The barcode picture is read back from the pages and compared with the window's own
 * barcode text. The page setup, the fonts and the Cyrillic text are checked with the poppler
 * tools. Printing after the library is unloaded is also covered, as is the mismatch that follows
 * when the window changes after printing.
 */
#include "tests/e2e/printed_barcodes.h"
#include "tests/e2e/printed_statement.h"
#include "tests/main_window/expected_field_items.h"

#include <QRegularExpression>
#include <QTemporaryDir>

// fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    // The LeakSanitizer runtime looks this function up by name and applies the returned string as
    // extra suppressions.
    return "leak:libfontconfig.so";
}

namespace {

// The variable only forces the registration to run during static initialisation; gtest owns the
// environment from then on.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

class PrintedStatement : public PrintedStatementTest {
protected:
    // The barcode's pixel size comes from the "BAzecCode1" picture that was shown, and its places
    // on each page come from the laid-out pages. Both are needed to find the symbols in the
    // exported PDF, with the test's temporary directory passed along.
    QList<ReadBarcode> readBarcodes(const ExportingPreview& shown) {
        const MonoPicture& picture = shown.pictures.value("BAzecCode1");
        return readPrintedBarcodes(shown.pdfPath, barcodeSpotsOf(shown.pages),
                                   QSize(picture.width, picture.height), QDir(dir.path()));
    }

    // The path comes from a compile-time macro, so each test loads the library of the current
    // build.
    QString libraryPath() const { return QStringLiteral(LUMETRA_LIBRARY_PATH); }

    // A fresh directory exists for each test, because gtest builds a new fixture per test;
    // QTemporaryDir removes it when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(PrintedStatement, BarcodeOnEveryPageCarriesTheWindowsMessage) {
    ASSERT_TRUE(loadLibrary(libraryPath())) << loader.errorText().toStdString();
    TForm1& form = fillFullStatement();
    QString message;
    form.getBarcodeText(message);
    // The window must produce barcode text before printing; on failure the number of message boxes
    // shown is reported.
    ASSERT_FALSE(message.isEmpty()) << boxes.boxes.size();

    const ExportingPreview& shown = print(form, dir.filePath("statement.pdf"));
    // A streamed gtest message is only built when the check fails, and then there is a first box
    // whose text can be shown.
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.boxes.front().text.toStdString();
    // writtenAtNs stays at -1 unless showPreview ran through to the end of the PDF export.
    ASSERT_GE(shown.writtenAtNs, 0) << "no preview";
    ASSERT_FALSE(shown.pictures.value("BAzecCode1").isNull());

    const QList<ReadBarcode> barcodes = readBarcodes(shown);
    // The print gives four pages, so one symbol per page gives four reads.
    ASSERT_EQ(barcodes.size(), 4) << "one barcode on each page";
    const std::vector<lumetra::FieldItem> expected = expectedFieldItems(message);
    for (const ReadBarcode& read : barcodes) {
        SCOPED_TRACE(QStringLiteral("page %1, %2").arg(read.page).arg(read.view).toStdString());
        // A result of 0 from the symbol reader means a symbol was found at the spot.
        ASSERT_EQ(read.symbols.result, 0) << "no symbol read";
        ASSERT_EQ(read.decoded.status, lumetra::ResultCode::kOk);
        // Every page must carry the same field items as the window's barcode text.
        EXPECT_EQ(read.decoded.items, expected);
        // The statement's own values, as the bank will see them.
        const QString lines = fromCp1251(QByteArray::fromStdString(read.decoded.message));
        for (const char* field :
             {"A=045712", "B=20160305", "D=ООО Пример", "E=Иванов Иван Иванович", "|A123|", "|555|",
              "|2|10000.00|5000.00|", "|14005.00|"})
            EXPECT_TRUE(lines.contains(QString::fromUtf8(field))) << field;
    }
}

TEST_F(PrintedStatement, PdfIsA4WithEmbeddedFontsAndReadableCyrillic) {
    ASSERT_TRUE(loadLibrary(libraryPath())) << loader.errorText().toStdString();
    const ExportingPreview& shown = print(fillFullStatement(), dir.filePath("statement.pdf"));
    ASSERT_GE(shown.writtenAtNs, 0) << "no preview";

    // The customer's three copies and the bag label.
    QStringList names;
    for (const LaidOutPage& page : shown.pages) names += page.name;
    EXPECT_EQ(names, (QStringList{"Page1", "Page2", "Page3", "Page15"}));
    const QString info = runTool("pdfinfo", {shown.pdfPath});
    // pdfinfo prints one "Pages:" line, and the regex requires exactly 4 there.
    EXPECT_TRUE(QRegularExpression("Pages:\\s+4\\n").match(info).hasMatch()) << info.toStdString();
    EXPECT_TRUE(QRegularExpression("Page size:.*\\(A4\\)").match(info).hasMatch())
        << info.toStdString();

    // Every font is embedded: the "emb" column of each font row says yes.
    const QStringList fonts = runTool("pdffonts", {shown.pdfPath}).split('\n', Qt::SkipEmptyParts);
    // pdffonts prints a header line and a dashed line first, so more than two lines means at least
    // one font row.
    ASSERT_GT(fonts.size(), 2) << "no fonts";
    for (const QString& line : fonts.mid(2)) {
        // The match is anchored at the line end because font names may contain spaces. The first
        // of the three yes/no columns there is the one captured and checked.
        static const QRegularExpression row(R"(\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)");
        const auto match = row.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        EXPECT_EQ(match.captured(1), "yes") << line.toStdString();
    }

    // Pages 1 to 3 are checked one at a time with -f/-l, and "-" sends the text to stdout.
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString text = runTool("pdftotext", {"-f", QString::number(page), "-l",
                                                   QString::number(page), shown.pdfPath, "-"});
        for (const char* expected :
             {"ООО Пример", "Иванов И. И.", "Четырнадцать тысяч пять", "05.03.2016", "14,005-00"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                    << text.toStdString();
    }
    // Page 4 is the bag label, so only the bag number is looked for there.
    const QString label = runTool("pdftotext", {"-f", "4", "-l", "4", shown.pdfPath, "-"});
    EXPECT_TRUE(label.contains("A123")) << label.toStdString();
}

TEST_F(PrintedStatement, WithoutTheLibraryThePagesCarryNoBarcode) {
    // Printed once with the library, for where the barcodes go and their size.
    ASSERT_TRUE(loadLibrary(libraryPath())) << loader.errorText().toStdString();
    TForm1& form = fillFullStatement();
    // The first print, with the library loaded, records the spots and the symbol size, which the
    // second print can no longer provide.
    const ExportingPreview& withBarcode = print(form, dir.filePath("with.pdf"));
    ASSERT_GE(withBarcode.writtenAtNs, 0) << "no preview";
    const QList<BarcodeSpot> spots = barcodeSpotsOf(withBarcode.pages);
    const MonoPicture picture = withBarcode.pictures.value("BAzecCode1");
    ASSERT_EQ(spots.size(), 4);
    ASSERT_FALSE(picture.isNull());

    // Then the library is gone; the cashier prints the forms anyway.
    loader.unload();
    // The queued Yes answers the single box about the missing library, so printing carries on.
    boxes.answers = {MsgButton::Yes};
    const ExportingPreview& without = print(form, dir.filePath("without.pdf"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes.front().text.contains("libLumetra.so"))
        << boxes.boxes.front().text.toStdString();
    ASSERT_GE(without.writtenAtNs, 0) << "no preview";
    // Without the library no barcode picture is made, but all four pages are still laid out.
    EXPECT_TRUE(without.pictures.value("BAzecCode1").isNull());
    EXPECT_EQ(without.pages.size(), 4);

    const QList<ReadBarcode> barcodes = readPrintedBarcodes(
        without.pdfPath, spots, QSize(picture.width, picture.height), QDir(dir.path()));
    EXPECT_EQ(barcodes.size(), 4);
    // The same spots, read in the second PDF, must yield no symbol on any page.
    for (const ReadBarcode& read : barcodes) EXPECT_NE(read.symbols.result, 0) << read.page;
}

TEST_F(PrintedStatement, AChangedStatementDoesNotMatchThePrintedBarcode) {
    ASSERT_TRUE(loadLibrary(libraryPath())) << loader.errorText().toStdString();
    TForm1& form = fillFullStatement();
    const ExportingPreview& shown = print(form, dir.filePath("statement.pdf"));
    ASSERT_GE(shown.writtenAtNs, 0) << "no preview";
    const QList<ReadBarcode> barcodes = readBarcodes(shown);
    ASSERT_FALSE(barcodes.isEmpty());
    ASSERT_EQ(barcodes.front().symbols.result, 0) << "no symbol read";
    ASSERT_EQ(barcodes.front().decoded.status, lumetra::ResultCode::kOk);

    // The seal is changed after printing, so the window's fresh barcode text no longer matches
    // what the symbol holds.
    form.FPlomba.setText("556");
    QString changed;
    form.getBarcodeText(changed);
    EXPECT_NE(barcodes.front().decoded.items, expectedFieldItems(changed));
}

} // namespace
