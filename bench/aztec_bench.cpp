// Encodes the same payloads with TAztCoder, zint and zxing-cpp's writer in one run and prints a
// side-by-side table: symbols per second, data bits and symbol side, with the ratios to zint.
// Data bits are the data words times the word size, read from each symbol's mode message, so they
// include bit stuffing and the padding of the last word; TAztCoder's plan bits (the optimised
// stream before stuffing) stand beside them.
#include "lumetra/encoder/aztec_coder.h"
#include "lumetra/encoder/encode_aztec.h"
#include "lumetra/encoder/symbol_sizes.h"
#include "tests/encoder/mode_message_reader.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The name becomes the middle of the benchmark name "aztec/<name>/<encoder>", which PrintTable
// rebuilds to find its rows.
struct Payload {
    std::string name;
    std::string bytes;
};

// What an encoder made of a payload, read from its mode message.
struct Outcome {
    // Side of the symbol in modules (its height); 0 means the encoding failed, which main uses to
    // drop a payload.
    int size = 0;
    int dataBits = 0;
};

// ReadModeMessage asks for modules by offset from the centre, so the callback adds size / 2: for a
// 15-module symbol, offset (0, 0) reads module (7, 7). `dark` takes the column, then the row.
template <class Dark> Outcome Inspect(int size, Dark dark) {
    const auto message = lumetra::testing::ReadModeMessage(
        [&](int x, int y) { return dark(size / 2 + x, size / 2 + y); });
    return {size, message.dataWords * lumetra::WordSize(message.layers)};
}

// Text, upper-case text and random bytes of 20 to 3,000 bytes; main keeps those that one symbol
// of the default size holds for both TAztCoder and zint.
std::vector<Payload> Payloads() {
    const std::string statement =
        "0402300 bag A123 seal 555, sum 1,005.00 RUB\r\nDate: 05.03.2016 10:30; client Klient 1. "
        "Account 40702810900000000001/30101810400000000225 (symbol 02)\r\n";
    const std::string upper =
        "PAYMENT ORDER OF MARCH FROM KLIENT TO BANK SUM ONE THOUSAND FIVE RUB ";
    // Appends whole copies of the line until the text is long enough, then cuts it: a 70-byte line
    // at length 150 gives three copies, 210 bytes, cut to 150.
    auto repeated = [](const std::string& line, int length) {
        std::string text;
        while (static_cast<int>(text.size()) < length) text += line;
        text.resize(length);
        return text;
    };
    // A fixed seed makes the random payloads the same in every run; all draws share this
    // generator, so the lengths listed below also decide the bytes of prepared200.
    std::mt19937 rng(2026);
    std::vector<Payload> payloads;
    for (int length : {20, 30, 60, 150, 300, 1000, 1800, 2000, 3000}) {
        const std::string n = std::to_string(length);
        payloads.push_back({"text" + n, repeated(statement, length)});
        payloads.push_back({"upper" + n, repeated(upper, length)});
        std::string binary(length, '\0');
        for (char& c : binary) c = static_cast<char>(rng());
        payloads.push_back({"binary" + n, binary});
    }
    std::string prepared(200, '\0');
    for (char& c : prepared) c = static_cast<char>(rng());
    payloads.push_back({"prepared200", prepared});
    return payloads;
}

// Each encoder reads its symbol's mode message only when asked, outside the timed loop.
Outcome EncodeLumetra(const std::string& data, bool inspect) {
    const lumetra::AztecSymbol symbol = lumetra::EncodeAztec(data);
    // A failure reports size 0 and no bits.
    if (symbol.result != lumetra::ResultCode::kOk) return {};
    if (!inspect) return {symbol.height, 0};
    // Rows are packed eight modules to a byte and rounded up, most significant bit first: width 19
    // gives 3 bytes a row, and column 10 is bit 5 of byte 1.
    const int stride = (symbol.width + 7) / 8;
    const std::vector<uint8_t>& m = symbol.matrix;
    return Inspect(symbol.height,
                   [&](int c, int r) { return (m[r * stride + c / 8] >> (7 - c % 8)) & 1; });
}

Outcome EncodeZint(const std::string& data, bool inspect) {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_AZTEC;
    symbol->input_mode = DATA_MODE;
    // Results below ZINT_ERROR are warnings, and the symbol is still used.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size())) >= ZINT_ERROR)
        return {};
    if (!inspect) return {symbol->rows, 0};
    const zint_symbol* s = symbol.get();
    return Inspect(s->rows,
                   [&](int c, int r) { return (s->encoded_data[r][c >> 3] >> (c & 7)) & 1; });
}

// Error-correction level 2 of 8 is zxing's nearest to the 23 % that TAztCoder and zint default to.
Outcome EncodeZxing(const std::string& data, bool inspect) {
    std::wstring latin1;
    // Each byte goes through unsigned char so bytes above 127 become code points 128 to 255 rather
    // than negative values; with ISO-8859-1 the writer turns them back into the same bytes.
    for (char c : data) latin1 += static_cast<wchar_t>(static_cast<unsigned char>(c));
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Aztec)
                                        .setEncoding(ZXing::CharacterSet::ISO8859_1)
                                        .setEccLevel(2)
                                        .setMargin(0)
                                        .encode(latin1, 0, 0);
    if (!inspect) return {matrix.height(), 0};
    return Inspect(matrix.height(), [&](int c, int r) { return matrix.get(c, r); });
}

// The bit count TAztCoder plans for the data, worked out once per benchmark outside the timed
// loop.
int PlanBits(const std::string& data) {
    lumetra::TAztCoder coder;
    coder.SetData(data);
    coder.EstimateFit(0);
    return coder.TotalBits();
}

struct Encoder {
    const char* name;
    Outcome (*encode)(const std::string&, bool);
};
// The names end each benchmark name, and PrintTable looks rows up by "lumetra", "zint" and
// "zxing".
const Encoder kEncoders[] = {
    {"lumetra", EncodeLumetra}, {"zint", EncodeZint}, {"zxing", EncodeZxing}};

// Keeps each benchmark's median over the repetitions (the machine is shared, so single runs
// wander) for the table after the usual console output.
class TableReporter : public benchmark::ConsoleReporter {
public:
    // With repetitions the reporter also receives aggregate runs (mean, median and others); only
    // medians are kept, keyed by names such as "aztec/text20/lumetra". at() needs every counter,
    // which each benchmark here sets.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            auto& row = rows_[run.run_name.function_name];
            row.rate = run.counters.at("items_per_second");
            row.bits = run.counters.at("data_bits");
            row.size = run.counters.at("size");
            row.planBits = run.counters.at("plan_bits");
        }
    }

    // One Markdown row per payload in main's order. ns/B is 1e9 / (rate × bytes): 100,000 symbols
    // a second on 300 bytes gives about 33 ns per byte.
    void PrintTable(const std::vector<Payload>& payloads) {
        std::printf("\n| payload | lumetra sym/s | zint sym/s | zxing sym/s | rate lumetra/zint | "
                    "lumetra ns/B | zint ns/B | "
                    "data bits lumetra / zint / zxing | bits lumetra/zint | lumetra plan bits | "
                    "side lumetra / zint / zxing |\n"
                    "|---|---:|---:|---:|---:|---:|---:|---|---:|---:|---|\n");
        for (const Payload& payload : payloads) {
            // Skips payloads whose Lumetra benchmark produced no median, for instance when a
            // filter left it out.
            if (!rows_.contains("aztec/" + payload.name + "/lumetra")) continue;
            const Row& l = rows_["aztec/" + payload.name + "/lumetra"];
            const Row& z = rows_["aztec/" + payload.name + "/zint"];
            const Row& x = rows_["aztec/" + payload.name + "/zxing"];
            const double bytes = static_cast<double>(payload.bytes.size());
            std::printf(
                "| %s | %.0f | %.0f | %.0f | %.2f | %.0f | %.0f | %.0f / %.0f / %.0f | %.2f | "
                "%.0f | %.0f / %.0f / %.0f |\n",
                payload.name.c_str(), l.rate, z.rate, x.rate, l.rate / z.rate,
                1e9 / (l.rate * bytes), 1e9 / (z.rate * bytes), l.bits, z.bits, x.bits,
                l.bits / z.bits, l.planBits, l.size, z.size, x.size);
        }
    }

private:
    struct Row {
        double rate = 0;
        double bits = 0;
        double size = 0;
        double planBits = 0;
    };
    std::map<std::string, Row> rows_;
};

} // namespace

// Payloads are filtered before any benchmark is registered, because the registered lambdas hold
// references into the vector, which must not change until the runs are over.
int main(int argc, char** argv) {
    std::vector<Payload> payloads = Payloads();
    // Keeps only payloads that both Lumetra and zint encode with their defaults; zxing is not
    // checked here.
    std::erase_if(payloads, [](const Payload& payload) {
        return EncodeLumetra(payload.bytes, false).size == 0 ||
               EncodeZint(payload.bytes, false).size == 0;
    });
    for (const Payload& payload : payloads) {
        for (const Encoder& encoder : kEncoders) {
            benchmark::RegisterBenchmark(("aztec/" + payload.name + "/" + encoder.name).c_str(),
                                         [&payload, &encoder](benchmark::State& state) {
                                             Outcome outcome;
                                             // The timed loop skips the mode-message reading;
                                             // DoNotOptimize keeps the encoding from being
                                             // optimised away.
                                             for (auto _ : state) {
                                                 outcome = encoder.encode(payload.bytes, false);
                                                 benchmark::DoNotOptimize(outcome);
                                             }
                                             outcome = encoder.encode(payload.bytes, true);
                                             // Gives the items_per_second counter, one item being
                                             // one symbol, which ReportRuns reads as the rate.
                                             state.SetItemsProcessed(state.iterations());
                                             state.counters["data_bits"] = outcome.dataBits;
                                             state.counters["size"] = outcome.size;
                                             // Only Lumetra gets plan bits; the others still set
                                             // the counter to 0 so ReportRuns finds it.
                                             state.counters["plan_bits"] =
                                                 encoder.encode == EncodeLumetra
                                                     ? PlanBits(payload.bytes)
                                                     : 0;
                                         })
                ->Repetitions(5)
                ->DisplayAggregatesOnly();
        }
    }
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(payloads);
    benchmark::Shutdown();
    return 0;
}
