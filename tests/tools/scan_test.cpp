// `lumetra decode` on what a bank scans: printed PDF pages rendered by poppler's pdftoppm,
// turned, blurred, noised and compressed by ImageMagick, and the PDF files themselves. The JSON
// is read by Qt's JSON reader and checked against the statement's fields.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <random>

#include "api_test_support.h"
#include "lumetra/api/code_page.h"
#include "printed_page.h"
#include "statement_messages.h"
#include "tool_runner.h"

namespace lumetra::test {
namespace {

// Writes `message` to a file and encodes it with the command line: one pixel per module.
std::string EncodedImage(const ScratchFolder& scratch, const std::string& name,
                         const std::string& message, int symbols = 1) {
    const std::string messageFile = scratch.File(name + ".txt");
    const std::string image = scratch.File(name + ".bmp");
    WriteFile(messageFile, message);
    const ToolRun run =
        RunLumetra({"encode", "-i", messageFile, "-o", image, "-n", std::to_string(symbols)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return image;
}

// The statement's page rendered at `dpi` in grey, as a scanner would give it.
std::string RenderedPage(const ScratchFolder& scratch, const std::string& pdf, int dpi) {
    const std::string stem = scratch.File("rendered");
    const ToolRun run =
        RunProgram(KV_PDFTOPPM, {"-r", std::to_string(dpi), "-gray", "-singlefile", pdf, stem});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return stem + ".pgm";
}

QJsonArray DecodedJson(const std::vector<std::string>& arguments) {
    const ToolRun run = RunLumetra(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
    return document.array();
}

// The worked example's fields and record parts, as the form's description gives them.
void ExpectWorkedExample(const QJsonObject& statement) {
    EXPECT_EQ(statement["document_type"].toString(), "13");
    const QJsonObject fields = statement["fields"].toObject();
    EXPECT_EQ(fields.keys(), (QStringList{"0", "A", "B", "C", "D", "E"}));
    EXPECT_EQ(fields["A"].toString(), "045712");
    EXPECT_EQ(fields["B"].toString(), "20160305");
    EXPECT_EQ(fields["C"].toString(), "ER");
    EXPECT_EQ(fields["D"].toString(), QString::fromUtf8("ООО Пример"));
    EXPECT_EQ(fields["E"].toString(), QString::fromUtf8("Клиент 1"));
    EXPECT_TRUE(fields["0"].toString().startsWith(QString::fromUtf8("µ1|И||57|2016")));

    const QJsonObject record = statement["record_line"].toObject();
    EXPECT_TRUE(record["complete"].toBool());
    const QJsonObject header = record["header"].toObject();
    EXPECT_EQ(header["request_type"].toString(), QString::fromUtf8("И"));
    EXPECT_EQ(header["collection_point"].toString(), "57");
    EXPECT_EQ(header["composed_at"].toString(), "20160305103000");
    EXPECT_EQ(header["group"].toString(), "2");
    EXPECT_EQ(header["bag_number"].toString(), "A123");
    EXPECT_EQ(header["bag_type"].toString(), QString::fromUtf8("Р"));
    EXPECT_EQ(header["seal_number"].toString(), "555");
    EXPECT_EQ(header["kod_bsdg"].toString(), "");
    const QJsonArray denominations = record["denominations"].toArray();
    ASSERT_EQ(denominations.size(), 2);
    EXPECT_EQ(denominations[0].toObject()["kind"].toString(), "B");
    EXPECT_EQ(denominations[0].toObject()["count"].toString(), "10");
    EXPECT_EQ(denominations[0].toObject()["amount"].toString(), "1000.00");
    EXPECT_EQ(denominations[0].toObject()["face_value"].toString(), "100.00");
    EXPECT_EQ(denominations[1].toObject()["kind"].toString(), "C");
    EXPECT_EQ(denominations[1].toObject()["face_value"].toString(), "1.00");
    EXPECT_EQ(denominations[1].toObject()["currency"].toString(), "RUR");
    const QJsonArray symbols = record["symbols"].toArray();
    ASSERT_EQ(symbols.size(), 1);
    EXPECT_EQ(symbols[0].toObject()["amount"].toString(), "1005.00");
    EXPECT_EQ(symbols[0].toObject()["symbol"].toString(), "02");
    EXPECT_EQ(symbols[0].toObject()["secondary_symbol"].toString(), "");
    EXPECT_EQ(symbols[0].toObject()["account_group"].toString(), "1");
}

struct ScanCase {
    std::string name;
    int dpi;
    std::vector<std::string> damage; // ImageMagick options between input and output
    std::string extension;
};

void PrintTo(const ScanCase& scan, std::ostream* out) {
    *out << scan.name;
}

class Scans : public testing::TestWithParam<ScanCase> {};

// The statement's code printed 40 mm wide in the page's corner, the page scanned.
TEST_P(Scans, GiveTheStatementsFieldsAsJson) {
    const ScanCase& scan = GetParam();
    ScratchFolder scratch;
    const std::string pdf = scratch.File("statement.pdf");
    WritePrintedPdf(pdf, {{{EncodedImage(scratch, "code", ExampleStatement()), 150, 15, 40}}});
    std::vector<std::string> convert = {RenderedPage(scratch, pdf, scan.dpi), "-background",
                                        "white"};
    convert.insert(convert.end(), scan.damage.begin(), scan.damage.end());
    const std::string scanned = scratch.File("scan" + scan.extension);
    convert.push_back(scanned);
    const ToolRun converted = RunProgram(KV_CONVERT, convert);
    ASSERT_EQ(converted.exitCode, 0) << converted.err;

    const QJsonArray statements = DecodedJson({"decode", "--json", scanned});
    ASSERT_EQ(statements.size(), 1);
    ExpectWorkedExample(statements[0].toObject());
}

INSTANTIATE_TEST_SUITE_P(
    PrintedPages, Scans,
    testing::Values(ScanCase{"jpeg_turned_23_blurred_noisy",
                             300,
                             {"-rotate", "23", "-blur", "0x1", "-attenuate", "0.5", "+noise",
                              "Gaussian", "-quality", "50"},
                             ".jpg"},
                    ScanCase{"png_turned_97", 300, {"-rotate", "97"}, ".png"},
                    ScanCase{"tiff_upside_down_blurred_at_400_dpi",
                             400,
                             {"-rotate", "183", "-blur", "0x2", "-compress", "LZW"},
                             ".tif"},
                    ScanCase{"gif_turned_45", 300, {"-rotate", "45"}, ".gif"},
                    ScanCase{"bmp_at_200_dpi", 200, {"-rotate", "-8"}, ".bmp"},
                    ScanCase{"pgm_noisy_turned_270",
                             150,
                             {"-attenuate", "0.8", "+noise", "Gaussian", "-rotate", "270"},
                             ".pgm"}),
    [](const auto& info) { return info.param.name; });

// A PDF of two pages: the same code three times on the first (the form's copies), on the second
// another statement and a third one as a structured append of three symbols. Every page is read,
// every code once, in page order.
TEST(PrintedPdf, EveryPageEveryCodeOnce) {
    ScratchFolder scratch;
    std::mt19937 random(15);
    const std::string second = RandomStatement(random);
    const std::string third = RandomStatement(random);
    const std::string example = EncodedImage(scratch, "example", ExampleStatement());
    const std::string pdf = scratch.File("forms.pdf");
    WritePrintedPdf(pdf, {{{example, 20, 15, 30}, {example, 160, 15, 30}, {example, 90, 200, 30}},
                          {{EncodedImage(scratch, "second", second), 20, 160, 70},
                           {EncodedImage(scratch, "third", third, 3), 20, 240, 170}}});

    const ToolRun run = RunLumetra({"decode", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    std::vector<std::string> expected = ExpectedLines(ExampleStatement());
    expected.push_back("");
    for (const std::string& line : ExpectedLines(second)) expected.push_back(line);
    expected.push_back("");
    for (const std::string& line : ExpectedLines(third)) expected.push_back(line);
    EXPECT_EQ(lines, expected);
}

// Decoding prints text that encodes to the same fields: values the key=value syntax would
// otherwise lose ("=" alone), line breaks, backslashes, a TAB, blanks inside.
TEST(DecodedText, EncodesBackToTheSameFields) {
    ScratchFolder scratch;
    const std::string message =
        "Ostrel13\r\nA= =\r\nB= == \r\nC==x\r\nD=a\\rb\\nc\\\\d\r\nE=tab\there  two  blanks\r\n"
        "F=a=b=\r\n";
    const std::string first = EncodedImage(scratch, "first", message);
    const ToolRun decoded = RunLumetra({"decode", first});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    const std::string again = EncodedImage(scratch, "again", decoded.out);
    const QJsonArray original = DecodedJson({"decode", "--json", first});
    const QJsonArray trip = DecodedJson({"decode", "--json", again});
    ASSERT_EQ(original.size(), 1);
    EXPECT_EQ(original, trip);
    const QJsonObject fields = original[0].toObject()["fields"].toObject();
    EXPECT_EQ(fields["A"].toString(), "=");
    EXPECT_EQ(fields["B"].toString(), "==");
    EXPECT_EQ(fields["C"].toString(), "=x");
    EXPECT_EQ(fields["D"].toString(), "a\rb\nc\\d");
    EXPECT_EQ(fields["E"].toString(), "tab\there  two  blanks");
    EXPECT_EQ(fields["F"].toString(), "a=b=");
}

// What a bank may scan by mistake, each told by its own exit code and message.
TEST(DecodeFailures, EachKindHasItsOwnExitCodeAndText) {
    ScratchFolder scratch;
    WriteFile(scratch.File("letter.txt"), "Ostrel13\r\nA=1\r\n");
    WritePrintedPdf(scratch.File("text_only.pdf"), {{}});
    const std::string inventory = EncodedImage(scratch, "inventory", "Ostrel0J\r\n41=100\r\n");
    // A third of the symbol painted over, its bullseye left whole: found, not correctable.
    const std::string example = EncodedImage(scratch, "example", ExampleStatement());
    ASSERT_EQ(RunProgram(KV_CONVERT, {example, "-scale", "800%", "-bordercolor", "white", "-border",
                                      "80", "-fill", "white", "-draw", "rectangle 80,80 210,480",
                                      scratch.File("damaged.png")})
                  .exitCode,
              0);

    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{"decode", scratch.File("letter.txt")}, 25, "not an image or PDF"},
        {{"decode", scratch.File("text_only.pdf")}, 12, "no Aztec code found"},
        {{"decode", inventory}, 15, "document type 0J, not 13"},
        {{"decode", scratch.File("damaged.png")}, 29, "damaged"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunLumetra(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.back() << ": " << run.err;
        EXPECT_NE(run.err.find(c.text), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.arguments.back();
    }
    const ToolRun any = RunLumetra({"decode", "--document", "any", inventory});
    EXPECT_EQ(any.exitCode, 0) << any.err;
    EXPECT_EQ(LinesOf(any.out), (std::vector<std::string>{"Ostrel0J", "41=100"}));
}

} // namespace
} // namespace lumetra::test
