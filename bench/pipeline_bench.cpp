// The statement's whole way through the library, stage by stage, beside zint doing only its part
// of it: encoding the already prepared bytes (to a matrix, a raster in memory, a BMP file).
// Prints a table of the medians after the usual console output.
#include "lumetra/api/lumetra.h"
#include "lumetra/encoder/encode_aztec.h"
#include "lumetra/message/lzhuf_compress.h"
#include "lumetra/message/prepare_message.h"
#include "lumetra/output/dib.h"
#include "tests/support/worked_statement.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The worked statement example, and a full one whose record line nearly fills its 1,024
// characters.
const std::string& kHead = lumetra::testing::kWorkedStatementHead;
const std::string& kRecord = lumetra::testing::kWorkedStatementRecord;

// Each copy of kRecord has its last character replaced by the line number modulo 10, and a copy is
// added only while the total stays within 1,020: a 100-byte record gives ten copies, 1,000 bytes.
std::string FullRecord() {
    std::string record;
    for (int line = 1; record.size() + kRecord.size() <= 1020; ++line)
        record += kRecord.substr(0, kRecord.size() - 1) + std::to_string(line % 10);
    return record;
}

// prepared is what the encoders take; fieldText, PrepareMessage's output with its second argument
// true, is what the lzhuf stage compresses.
struct Statement {
    std::string name;
    std::string message;
    std::string prepared;
    std::string fieldText;
};

std::vector<Statement> Statements() {
    // Each message is the head, "0=", the record and CR LF; the prepared forms are filled below,
    // once, outside any timing.
    std::vector<Statement> statements = {{"example", kHead + "0=" + kRecord + "\r\n", {}, {}},
                                         {"full", kHead + "0=" + FullRecord() + "\r\n", {}, {}}};
    for (Statement& s : statements) {
        s.prepared = lumetra::PrepareMessage(s.message, false).bytes;
        s.fieldText = lumetra::PrepareMessage(s.message, true).bytes;
    }
    return statements;
}

// Made at static initialisation; main creates the folder before any stage writes into it and
// removes it at the end.
const std::string kFolder = std::filesystem::temp_directory_path() / "kv_pipeline_bench";

// The stages; each returns false when it failed, which stops the benchmark.
using Stage = std::function<bool(const Statement&)>;

bool Prepare(const Statement& s) {
    const lumetra::PreparedMessage prepared = lumetra::PrepareMessage(s.message, false);
    // Passing the data pointer keeps the preparation from being optimised away.
    benchmark::DoNotOptimize(prepared.bytes.data());
    return prepared.result == lumetra::ResultCode::kOk;
}

bool Compress(const Statement& s) {
    const std::string code = lumetra::Compress(s.fieldText);
    benchmark::DoNotOptimize(code.data());
    // An empty code counts as a failure.
    return !code.empty();
}

bool Encode(const Statement& s) {
    const lumetra::AztecSymbol symbol = lumetra::EncodeAztec(s.prepared);
    benchmark::DoNotOptimize(symbol.matrix.data());
    return symbol.result == lumetra::ResultCode::kOk;
}

// Message to the BMP's bitmap (header, palette, rows) in memory, the way the file exports go.
bool MessageToBitmap(const Statement& s) {
    const lumetra::PreparedMessage prepared = lumetra::PrepareMessage(s.message, false);
    lumetra::AztecSymbol symbol = lumetra::EncodeAztec(prepared.bytes);
    if (symbol.result != lumetra::ResultCode::kOk) return false;
    const lumetra::ModuleMatrix matrix{symbol.width, symbol.height, std::move(symbol.matrix)};
    const auto dib = lumetra::PlanDib(matrix, 1);
    // A DIB that cannot be planned counts as a failure.
    if (!dib) return false;
    lumetra::TDataStream out;
    lumetra::AppendDib(out, matrix, *dib);
    benchmark::DoNotOptimize(out.Bytes().data());
    return true;
}

bool MessageToPicture(const Statement& s) {
    LumxPicture* picture = nullptr;
    // Size mode 0, one symbol, one pixel per module, no rotation.
    const int32_t result = Lumx_EnCode_IPictureDisp(s.message.c_str(), &picture, 0, 1, 1, 0);
    // Released whatever the result: the export sets the pointer to null first, and a null picture
    // gives 0.
    Lumx_PictureRelease(picture);
    return result == LUMX_OK;
}

bool MessageToFile(const Statement& s) {
    const std::string file = kFolder + "/lumetra.bmp";
    // Every iteration replaces the same file.
    return Lumx_EnCode_StrA(s.message.c_str(), file.c_str(), 0, 1, 1, 0) == LUMX_OK;
}

// zint on the prepared bytes, one pixel per module, no border; `output` runs after the encoding.
bool Zint(const Statement& s, int (*output)(zint_symbol*, int)) {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_AZTEC;
    symbol->input_mode = DATA_MODE;
    symbol->scale = 0.5f;
    // Only ZBarcode_Print writes to outfile; snprintf cuts a path that does not fit the field.
    std::snprintf(symbol->outfile, sizeof symbol->outfile, "%s/zint.bmp", kFolder.c_str());
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(s.prepared.data()),
                        static_cast<int>(s.prepared.size())) >= ZINT_ERROR)
        return false;
    // A null output stops after the matrix; the 0 passed is zint's rotation angle.
    return !output || output(symbol.get(), 0) < ZINT_ERROR;
}

// stage becomes the middle part of the benchmark name; Register adds "/lumetra" or "/zint".
struct Pair {
    const char* stage;
    Stage lumetra;
    Stage zint; // empty: lumetra alone
};

// From bitmap on, the Lumetra side starts from the message and so includes preparation, while zint
// always starts from the prepared bytes; bitmap and picture both pair with zint's raster in
// memory.
const std::vector<Pair> kPairs = {
    {"prepare", Prepare, {}},
    {"lzhuf", Compress, {}},
    {"matrix", Encode, [](const Statement& s) { return Zint(s, nullptr); }},
    {"bitmap", MessageToBitmap, [](const Statement& s) { return Zint(s, ZBarcode_Buffer); }},
    {"picture", MessageToPicture, [](const Statement& s) { return Zint(s, ZBarcode_Buffer); }},
    {"file", MessageToFile, [](const Statement& s) { return Zint(s, ZBarcode_Print); }},
};

// Medians in microseconds of CPU time per run, by benchmark name.
class TableReporter : public benchmark::ConsoleReporter {
public:
    // GetAdjustedCPUTime is per iteration in the unit Register sets, microseconds.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                micros_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }

    // The last column is zint's time over Lumetra's: 100 µs for zint against 50 µs for Lumetra
    // gives 2.00, Lumetra twice as fast.
    void PrintTable(const std::vector<Statement>& statements) {
        std::printf("\n| statement | stage | lumetra µs | zint µs | zint / lumetra |\n"
                    "|---|---|---:|---:|---:|\n");
        for (const Statement& s : statements) {
            for (const Pair& pair : kPairs) {
                const std::string name = "pipeline/" + s.name + "/" + pair.stage;
                if (!micros_.contains(name + "/lumetra")) continue;
                const double l = micros_[name + "/lumetra"];
                // prepare and lzhuf have no zint benchmark, so their zint columns stay blank.
                if (!micros_.contains(name + "/zint")) {
                    std::printf("| %s | %s | %.2f | | |\n", s.name.c_str(), pair.stage, l);
                    continue;
                }
                const double z = micros_[name + "/zint"];
                std::printf("| %s | %s | %.2f | %.2f | %.2f |\n", s.name.c_str(), pair.stage, l, z,
                            z / l);
            }
        }
    }

private:
    std::map<std::string, double> micros_;
};

// The lambda holds the statement by reference and the stage by copy; the statements live in main
// until the runs end.
void Register(const std::string& name, const Statement& s, const Stage& stage) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&s, stage](benchmark::State& state) {
                                     for (auto _ : state) {
                                         // After SkipWithError the loop must be left by hand, so a
                                         // failed stage ends the run at once.
                                         if (!stage(s)) {
                                             state.SkipWithError("stage failed");
                                             break;
                                         }
                                     }
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->DisplayAggregatesOnly();
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::create_directories(kFolder);
    const std::vector<Statement> statements = Statements();
    std::printf("prepared bytes:");
    for (const Statement& s : statements)
        std::printf(" %s %zu (message %zu)", s.name.c_str(), s.prepared.size(), s.message.size());
    std::printf("\n");
    for (const Statement& s : statements) {
        for (const Pair& pair : kPairs) {
            const std::string name = "pipeline/" + s.name + "/" + pair.stage;
            Register(name + "/lumetra", s, pair.lumetra);
            // A stage without a zint function gets only the Lumetra benchmark.
            if (pair.zint) Register(name + "/zint", s, pair.zint);
        }
    }
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(statements);
    benchmark::Shutdown();
    // Removes the BMP files the file stage left.
    std::filesystem::remove_all(kFolder);
    return 0;
}
