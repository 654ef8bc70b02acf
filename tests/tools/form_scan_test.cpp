// `lumetra decode` on the program's own printed form: the first page of the PDF the print run
// exports for the e2e demo statement (data/printed_form_page.pdf, its code 0.53 mm a module),
// scanned at office resolutions with the small skew of a sheet feeder, a little blur, noise and
// JPEG. The fields are those the cashier typed in the e2e test.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "api_test_support.h"
#include "tool_runner.h"

namespace lumetra::test {
namespace {

struct FormScan {
    std::string name;
    int dpi;
    std::string turn;
};

void PrintTo(const FormScan& scan, std::ostream* out) {
    *out << scan.name;
}

class FormScans : public testing::TestWithParam<FormScan> {};

TEST_P(FormScans, GiveTheTypedFields) {
    const FormScan& scan = GetParam();
    ScratchFolder scratch;
    const std::string stem = scratch.File("rendered");
    const ToolRun rendered =
        RunProgram(KV_PDFTOPPM, {"-r", std::to_string(scan.dpi), "-gray", "-singlefile",
                                 KV_TOOL_TEST_DATA "/printed_form_page.pdf", stem});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
    const std::string scanned = scratch.File("scan.jpg");
    const ToolRun converted = RunProgram(
        KV_CONVERT, {stem + ".pgm", "-background", "white", "-rotate", scan.turn, "-blur", "0x0.6",
                     "-attenuate", "0.4", "+noise", "Gaussian", "-quality", "75", scanned});
    ASSERT_EQ(converted.exitCode, 0) << converted.err;

    const ToolRun run = RunLumetra({"decode", "--json", scanned});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonArray statements =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).array();
    ASSERT_EQ(statements.size(), 1) << run.out;
    const QJsonObject statement = statements[0].toObject();
    EXPECT_EQ(statement["document_type"].toString(), "13");
    const QJsonObject fields = statement["fields"].toObject();
    EXPECT_EQ(fields["A"].toString(), "045701512");
    EXPECT_EQ(fields["B"].toString(), "20260305");
    EXPECT_EQ(fields["D"].toString(), QString::fromUtf8("ООО «Лавка Полынь и Мёд»"));
    EXPECT_EQ(fields["E"].toString(), QString::fromUtf8("Иванова Мария Петровна"));

    const QJsonObject record = statement["record_line"].toObject();
    EXPECT_TRUE(record["complete"].toBool());
    const QJsonObject header = record["header"].toObject();
    EXPECT_EQ(header["bag_number"].toString(), QString::fromUtf8("ПК-000731"));
    EXPECT_EQ(header["seal_number"].toString(), "0012345");
    // Notes of 5000 and 100 and coins of 1 rouble, as counted.
    const QJsonArray denominations = record["denominations"].toArray();
    ASSERT_EQ(denominations.size(), 3);
    const char* const counts[] = {"2", "25", "7"};
    const char* const faces[] = {"5000.00", "100.00", "1.00"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(denominations[i].toObject()["count"].toString(), counts[i]);
        EXPECT_EQ(denominations[i].toObject()["face_value"].toString(), faces[i]);
    }
    const QJsonArray symbols = record["symbols"].toArray();
    ASSERT_EQ(symbols.size(), 3);
    EXPECT_EQ(symbols[0].toObject()["symbol"].toString(), "02");
    EXPECT_EQ(symbols[0].toObject()["amount"].toString(), "10000.00");
}

INSTANTIATE_TEST_SUITE_P(PrintedForm, FormScans,
                         testing::Values(FormScan{"at_300_dpi_turned_0_7", 300, "0.7"},
                                         FormScan{"at_300_dpi_turned_minus_2", 300, "-2"},
                                         FormScan{"at_300_dpi_turned_5", 300, "5"},
                                         FormScan{"at_200_dpi_turned_2", 200, "2"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace lumetra::test
