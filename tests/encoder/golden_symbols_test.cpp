#include "aztec_reader.h"
#include "lumetra/core/result_code.h"
#include "lumetra/encoder/aztec_coder.h"
#include "symbol_outcome.h"
#include "tests/support/golden_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace lumetra {
namespace {

struct Payload {
    std::string name;
    std::string bytes;
};

std::string Repeated(const std::string& line, size_t length) {
    std::string text;
    while (text.size() < length) text += line;
    text.resize(length);
    return text;
}

// The kinds of input the encoder sees: statement text, upper-case text, random bytes (which a
// prepared string looks like), at lengths from one byte to beyond the largest symbol.
std::vector<Payload> Corpus() {
    const std::string text =
        "0402300 bag A123 seal 555, sum 1,005.00 RUB\r\nDate: 05.03.2016 10:30; client Klient 1. "
        "Account 40702810900000000001/30101810400000000225 (symbol 02)\r\n";
    const std::string upper =
        "PAYMENT ORDER OF MARCH FROM KLIENT TO BANK SUM ONE THOUSAND FIVE RUB ";
    std::mt19937 rng(18);
    std::vector<Payload> corpus;
    for (size_t length : {1, 2, 20, 30, 60, 150, 300, 1000, 1800, 2000, 3000}) {
        const std::string n = std::to_string(length);
        corpus.push_back({"text" + n, Repeated(text, length)});
        corpus.push_back({"upper" + n, Repeated(upper, length)});
        std::string binary(length, '\0');
        for (char& c : binary) c = static_cast<char>(rng());
        corpus.push_back({"binary" + n, binary});
    }
    return corpus;
}

// Every symbol of the corpus, automatic and at chosen sizes, as the golden file holds it; each
// symbol made is also read back, which is what makes the file's symbols right.
TEST(GoldenSymbols, SameAsTheGoldenFile) {
    testing::GoldenCases golden(KV_GOLDEN_SYMBOLS);
    ASSERT_FALSE(golden.Empty()) << KV_GOLDEN_SYMBOLS;
    testing::RoundTrip reader;
    for (const Payload& payload : Corpus()) {
        std::vector<int32_t> sizeModes = {0};
        if (payload.bytes.size() == 60 || payload.bytes.size() == 300)
            sizeModes.insert(sizeModes.end(), {5, 23, 50, 90, 101, 102, 103, 104, 201, 206, 232});
        if (payload.bytes.size() >= 2000) sizeModes.push_back(5);
        for (const int32_t sizeMode : sizeModes) {
            const std::string name = payload.name + "/" + std::to_string(sizeMode);
            TAztCoder coder;
            coder.SetData(payload.bytes);
            coder.SetSizeMode(sizeMode);
            const ResultCode result = coder.Encode();
            const std::string outcome = testing::SymbolOutcome(coder, result);
            EXPECT_TRUE(golden.Matches(name, outcome));
            if (result == ResultCode::kOk) reader.Add(coder, payload.bytes, name);
        }
    }
    EXPECT_EQ(golden.Compared(), golden.Size());
    reader.Check();
}

} // namespace
} // namespace lumetra
