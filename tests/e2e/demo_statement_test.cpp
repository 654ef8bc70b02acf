// The cashier's first step on a fresh machine: the program starts with the reference data that
// ship with it, the cashier fills a statement and prints it, and the bank reads every printed
// barcode back to what the cashier typed.

#include "app/formats/cp1251.h"
#include "tests/e2e/printed_barcodes.h"
#include "tests/e2e/printed_statement.h"
#include "tests/main_window/expected_field_items.h"

#include <QFile>
#include <QTemporaryDir>

// fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

namespace {

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

const QString customer = QStringLiteral("ООО «Лавка Полынь и Мёд»");

// One statement as the cashier types it, and the barcode message the bank must read from it,
// written out by hand from the message's rules.
struct DemoStatement {
    int entry = 0; // of the shipped data file; 1 is the start-up entry
    QString bag;
    QString seal;
    QString number; // typed after the collection point's code
    QString fio;
    std::vector<std::pair<int, QString>> counts; // denomination row, count typed
    QString sumV, sumBPA, sumPA;                 // declared amounts (three-account entry)
    QString symbol;                              // typed into symbol row 0
    QString expectedMessage;
};

void PrintTo(const DemoStatement& statement, std::ostream* out) {
    *out << "entry " << statement.entry;
}

const DemoStatement statements[] = {
    {1,
     "ПК-000731",
     "0012345",
     "12",
     "Иванова Мария Петровна",
     {{0, "2"}, {3, "25"}, {10, "7"}},
     "10,000.00",
     "2,500.00",
     "7.00",
     "02",
     "Ostrel13\r\nA=045701512\r\nB=20260305\r\nC=ER\r\nD=ООО «Лавка Полынь и Мёд»\r\n"
     "E=Иванова Мария Петровна\r\nF=\r\n"
     "0=µ1|И||1501|20260305173005|3|ПК-000731|Р|0012345||||15|µ2|"
     "µ3|1|B|Г|2|10000.00|5000.00|RUR|||1||||||||µ4|"
     "µ3|1|B|Г|25|2500.00|100.00|RUR|||1||||||||µ4|"
     "µ3|1|C|Г|7|7.00|1.00|RUR|||1||||||||µ4|"
     "µ3|1||Г||10000.00||RUR||||||||||02||1|µ4|"
     "µ3|1||Г||2500.00||RUR||||||||||11|51|2|µ4|"
     "µ3|1||Г||7.00||RUR||||||||||12|52|3|µ4|µ5\r\n"},
    {2,
     "ПК-000732",
     "0012346",
     "3",
     "Сидоров Пётр Ильич",
     {{1, "4"}, {5, "12"}, {12, "30"}},
     {},
     {},
     {},
     "02",
     "Ostrel13\r\nA=04570163\r\nB=20260305\r\nC=ER\r\nD=ООО «Лавка Полынь и Мёд»\r\n"
     "E=Сидоров Пётр Ильич\r\nF=\r\n"
     "0=µ1|И||1502|20260305173005|3|ПК-000732|Р|0012346||||16|µ2|"
     "µ3|1|B|Г|4|4000.00|1000.00|RUR|||1||||||||µ4|"
     "µ3|1|B|Г|12|120.00|10.00|RUR|||1||||||||µ4|"
     "µ3|1|C|Г|30|3.00|0.10|RUR|||1||||||||µ4|"
     "µ3|1||Г||4123.00||RUR||||||||||02||1|µ4|µ5\r\n"},
};

// The items as readable lines, "code=value", so that a difference shows where it is.
std::string readable(const std::vector<lumetra::FieldItem>& items) {
    QString lines;
    for (const auto& item : items)
        lines += QString::fromStdString(item.code) + u'=' +
                 fromCp1251(QByteArray::fromStdString(item.value)) + u'\n';
    return lines.toStdString();
}

class DemoStatementTest : public PrintedStatementTest,
                          public testing::WithParamInterface<DemoStatement> {
protected:
    // The build puts the shipped file beside the program; the program reads it from its folder.
    TForm1& startWithShippedData(int entry) {
        EXPECT_TRUE(QFile::copy(QStringLiteral(DEMO_DATA_FILE), dir.filePath("Korvane.xml")));
        TForm1& form = start();
        form.clock = [] { return QDateTime(QDate(2026, 3, 5), QTime(17, 30, 5)); };
        if (entry != 1) {
            EXPECT_TRUE(form.tuningLoader().loadTuningEntry({"Korvane", entry}));
        }
        return form;
    }

    QTemporaryDir work;
};

TEST_P(DemoStatementTest, PrintedBarcodesReadBackToTheStatement) {
    const DemoStatement& statement = GetParam();
    ASSERT_TRUE(loader.load(QStringLiteral(LUMETRA_LIBRARY_PATH)))
        << loader.errorText().toStdString();
    TForm1& form = startWithShippedData(statement.entry);
    ASSERT_TRUE(boxes.boxes.isEmpty()) << boxes.boxes.front().text.toStdString();
    EXPECT_EQ(form.cusName.text(), customer);

    enter(form.FNBag, statement.bag);
    enter(form.NVedName, statement.number);
    enter(form.FPlomba, statement.seal);
    for (const auto& [row, count] : statement.counts) enter(*form.NCount[row], count);
    // The revenue row first; the other groups' rows follow from their declared amounts.
    enter(*form.SSkp[0], statement.symbol);
    if (!statement.sumV.isEmpty()) {
        enter(*form.SSum[0], statement.sumV);
        enter(form.SumV, statement.sumV);
        enter(form.SumBPA, statement.sumBPA);
        enter(form.SumPA, statement.sumPA);
    }
    enter(form.FFIO, statement.fio);
    ASSERT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();

    const ExportingPreview& shown = print(form, work.filePath("statement.pdf"));
    ASSERT_TRUE(boxes.boxes.isEmpty()) << boxes.boxes.front().text.toStdString();
    ASSERT_GE(shown.writtenAtNs, 0) << "no preview";
    const MonoPicture& picture = shown.pictures.value("BAzecCode1");
    ASSERT_FALSE(picture.isNull()) << "printed without a barcode";

    const QList<BarcodeSpot> spots = barcodeSpotsOf(shown.pages);
    const QString pages = runTool("pdfinfo", {shown.pdfPath});
    EXPECT_TRUE(pages.contains(QStringLiteral("Pages:           %1\n").arg(spots.size())))
        << "a barcode on every page\n"
        << pages.toStdString();
    const QList<ReadBarcode> barcodes = readPrintedBarcodes(
        shown.pdfPath, spots, QSize(picture.width, picture.height), QDir(work.path()));
    ASSERT_EQ(barcodes.size(), 4);
    const std::vector<lumetra::FieldItem> expected = expectedFieldItems(statement.expectedMessage);
    for (const ReadBarcode& read : barcodes) {
        SCOPED_TRACE(QStringLiteral("page %1, %2").arg(read.page).arg(read.view).toStdString());
        ASSERT_EQ(read.symbols.result, 0) << "no symbol read";
        ASSERT_EQ(read.decoded.status, lumetra::ResultCode::kOk);
        EXPECT_EQ(readable(read.decoded.items), readable(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedEntries, DemoStatementTest, testing::ValuesIn(statements),
                         [](const testing::TestParamInfo<DemoStatement>& info) {
                             return info.param.entry == 1 ? "ThreeAccounts" : "SingleSymbol";
                         });

} // namespace
