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

// Symbols of every class the optimiser tells apart, pairs included, so that random picks from a
// pool meet latches, shifts, ties and binary runs in many orders.
struct Pool {
    std::string name;
    std::vector<std::string> symbols;
};

std::vector<std::string> Letters(char first, char last) {
    std::vector<std::string> letters;
    for (char c = first; c <= last; ++c) letters.emplace_back(1, c);
    return letters;
}

std::vector<Pool> Pools() {
    std::vector<std::string> mixedCase = Letters('A', 'Z');
    for (const std::string& letter : Letters('a', 'z')) mixedCase.push_back(letter);
    mixedCase.insert(mixedCase.end(), 8, " ");
    std::vector<std::string> statement = mixedCase;
    for (const std::string& digit : Letters('0', '9')) statement.push_back(digit);
    statement.insert(statement.end(), {".", ",", ":", ";", "/", "(", ")", "-", "\r\n", ". ", ", ",
                                       ": ", "\r", "\n"});
    std::vector<std::string> printable = Letters(' ', '~');
    const std::vector<std::string> soup = {
        "A",    "Z",    "a",    "z",    " ",  "0",  "9",    ".",  ",",  ":",  "!",
        "@",    "\\",   "~",    "\x7f", "\r", "\n", "\r\n", ". ", ", ", ": ", std::string(1, '\0'),
        "\x1b", "\x1f", "\x80", "\xff"};
    std::vector<std::string> digits = Letters('0', '9');
    digits.insert(digits.end(), {" ", ".", ",", ". ", ", ", "+", "-"});
    return {{"mixed", mixedCase},
            {"statement", statement},
            {"printable", printable},
            {"soup", soup},
            {"digits", digits}};
}

// Runs of 1 to 40 symbols, each run from one class: upper, lower, digits, punctuation, Mixed
// controls, binary.
std::string Runs(std::mt19937& rng, size_t length) {
    const std::vector<std::string> classes = {"ABCXYZ ",
                                              "abcxyz ",
                                              "0123456789 ",
                                              "!\"#$%&'()*+-/;<=>?[]{}",
                                              "@\\^_`|~\x01\x07\x1b",
                                              "\x80\x9f\xa0\xc3\xfe\xff"};
    std::string text;
    while (text.size() < length) {
        const std::string& chars = classes[rng() % classes.size()];
        for (size_t n = 1 + rng() % 40; n > 0 && text.size() < length; --n)
            text += chars[rng() % chars.size()];
    }
    return text;
}

struct Input {
    std::string name;
    std::string bytes;
};

// Two samples of each pool at each length.
std::vector<Input> Inputs() {
    std::mt19937 rng(1801);
    std::vector<Input> inputs;
    const size_t lengths[] = {1,  2,  3,  4,  5,  7,   10,  15,  20, 31,
                              32, 33, 45, 60, 90, 150, 200, 300, 400};
    for (const char* sample : {"a", "b"}) {
        for (const Pool& pool : Pools()) {
            for (size_t length : lengths) {
                std::string text;
                while (text.size() < length) text += pool.symbols[rng() % pool.symbols.size()];
                text.resize(length);
                inputs.push_back({pool.name + std::to_string(length) + sample, text});
            }
        }
        for (size_t length : lengths)
            inputs.push_back({"runs" + std::to_string(length) + sample, Runs(rng, length)});
    }
    return inputs;
}

// Print-size search figures, the plan and the symbol(s): "bits/fit:plan digest:symbol".
std::string Outcome(const std::string& bytes, int32_t symbolCount, const std::string& id,
                    TAztCoder& coder, ResultCode& result) {
    coder.SetData(bytes);
    coder.SetSymbolCount(symbolCount);
    coder.SetMessageId(id);
    coder.EstimateFit(23);
    const std::string fit =
        std::to_string(coder.TotalBits()) + "/" + std::to_string(coder.FitCount());
    result = coder.Encode();
    return fit + ":" + testing::Digest(coder.Plan()) + ":" + testing::SymbolOutcome(coder, result);
}

// Symbols side by side, read by zxing-wasm in one batch: each set's pieces join to its input.
class JoinedReader {
public:
    void Add(const TAztCoder& coder, int32_t count, const std::string& bytes,
             const std::string& name) {
        const testing::SymbolMatrix matrix(coder);
        for (int32_t i = 0; i < count; ++i) images_.push_back(testing::RenderSymbol(matrix, i));
        sets_.push_back({count, bytes, name});
    }

    void Check() const {
        const std::vector<testing::Decoded> decoded = testing::ReadWithZxingWasm(images_);
        ASSERT_EQ(decoded.size(), images_.size());
        size_t next = 0;
        for (const Set& set : sets_) {
            std::string joined;
            for (int32_t i = 0; i < set.count; ++i) joined += decoded[next++].bytes;
            EXPECT_EQ(joined, set.bytes) << set.name;
        }
    }

private:
    struct Set {
        int32_t count;
        std::string bytes;
        std::string name;
    };
    std::vector<testing::Image> images_;
    std::vector<Set> sets_;
};

// Inputs of mixed classes in one symbol and split over several, as the golden file holds them:
// the optimiser's plans (and so its tie-breaks) and the symbols. Each symbol is read back, which is
// what makes the file's symbols right.
TEST(GoldenPlans, SameAsTheGoldenFile) {
    testing::GoldenCases golden(KV_GOLDEN_PLANS);
    ASSERT_FALSE(golden.Empty()) << KV_GOLDEN_PLANS;
    testing::RoundTrip reader;
    JoinedReader joinedReader;
    for (const Input& input : Inputs()) {
        TAztCoder coder;
        ResultCode result = ResultCode::kOk;
        EXPECT_TRUE(golden.Matches(input.name, Outcome(input.bytes, 1, "", coder, result)));
        if (result == ResultCode::kOk) reader.Add(coder, input.bytes, input.name);
        if (input.bytes.size() < 150) continue;
        for (const auto& [count, id] : {std::pair{2, ""}, {3, "ID"}, {5, ""}}) {
            const std::string name = input.name + "/" + std::to_string(count) + id;
            EXPECT_TRUE(golden.Matches(name, Outcome(input.bytes, count, id, coder, result)));
            if (result == ResultCode::kOk) joinedReader.Add(coder, count, input.bytes, name);
        }
    }
    EXPECT_EQ(golden.Compared(), golden.Size());
    reader.Check();
    joinedReader.Check();
}

} // namespace
} // namespace lumetra
