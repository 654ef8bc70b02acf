/*
 * Checks rune encoding: RuneValue's reading of text into a byte value, and that every value from 0
 * to 255 encoded at size mode 300 reads back through zxing-wasm. The first test feeds literal
 * strings through the Rune helper; the second encodes all 256 values, renders each symbol and
 * reads them in one batch, comparing results by index.
 */
#include "aztec_reader.h"
#include "lumetra/core/result_code.h"
#include "lumetra/encoder/aztec_coder.h"
#include "lumetra/encoder/rune_value.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace lumetra {
namespace {

// Reinterprets the characters as unsigned bytes so RuneValue receives them as a byte span.
int Rune(std::string_view text) {
    return RuneValue({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

TEST(RuneValue, ReadsDecimalAndHexadecimalModulo256AsUnsigned) {
    // Results are the number taken modulo 256 as unsigned: "-1" and "-257" give 255, "256" gives
    // 0. Text that is not entirely a number, including a trailing space or a bare prefix, gives 0.
    const std::pair<std::string, int> cases[] = {{"123", 123},
                                                 {"  42", 42},
                                                 {"+7", 7},
                                                 {"256", 0},
                                                 {"511", 255},
                                                 {"-1", 255},
                                                 {"-256", 0},
                                                 {"-257", 255},
                                                 {"$FF", 255},
                                                 {"0x1A", 26},
                                                 {"0X1a", 26},
                                                 {"-$01", 255},
                                                 {"$FFFFFFFF", 255},
                                                 {"2147483647", 255},
                                                 {"-2147483648", 0},
                                                 {"2147483648", 0},
                                                 {"12a", 0},
                                                 {"1 ", 0},
                                                 {"", 0},
                                                 {"abc", 0},
                                                 {"-", 0},
                                                 {"$", 0},
                                                 {"0x", 0},
                                                 {"$100000000", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Rune(text), value) << '"' << text << '"';
}

// zxing-cpp 1.4 has no rune reader; zxing-wasm reports a rune's value as three decimal digits.
TEST(Rune, EveryValueReadsBack) {
    std::vector<testing::Image> images;
    for (int value = 0; value < 256; ++value) {
        TAztCoder coder;
        // For values where value % 3 == 1 the input is written negative, e.g. 4 becomes "-252",
        // which modulo 256 must encode the same value.
        coder.SetData(std::to_string(value - 256 * (value % 3 == 1)));
        coder.SetSizeMode(300);
        ASSERT_EQ(coder.Encode(), ResultCode::kOk);
        // A rune symbol reports zero layers.
        ASSERT_EQ(coder.Layers(), 0);
        images.push_back(testing::RenderSymbol(testing::SymbolMatrix(coder)));
    }
    // All images go to zxing-wasm in one call; results come back in the same order, so index
    // equals value.
    const std::vector<testing::Decoded> decoded = testing::ReadWithZxingWasm(images);
    ASSERT_EQ(decoded.size(), 256u);
    for (int value = 0; value < 256; ++value) {
        ASSERT_TRUE(decoded[value].ok) << value << ": " << decoded[value].error;
        char digits[4];
        // Pads to three digits, e.g. 7 becomes "007"; the array holds three digits and the
        // terminating NUL.
        std::snprintf(digits, sizeof digits, "%03d", value);
        EXPECT_EQ(decoded[value].bytes, digits);
    }
}

} // namespace
} // namespace lumetra
