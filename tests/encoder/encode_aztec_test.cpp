/*
 * Checks that the one-call EncodeAztec gives the same result code, size and matrix as a TAztCoder
 * set up with the same data and options. It also checks that the message ID reaches the symbols.
 */
#include "lumetra/encoder/aztec_coder.h"
#include "lumetra/encoder/encode_aztec.h"

#include <gtest/gtest.h>

#include <string>

namespace lumetra {
namespace {

// One parameter row: a name for the test, the input, the options passed to both paths, and the
// result code expected from both.
struct OneCallCase {
    const char* name;
    std::string data;
    AztecOptions options;
    ResultCode result;
};

class EncodeAztecCall : public ::testing::TestWithParam<OneCallCase> {};

// The one call gives what the class gives for the same data and options: a wrapper that lost an
// option (size, count, message ID) would draw another matrix.
TEST_P(EncodeAztecCall, SameAsTheCoder) {
    // The coder is configured field by field from c.options, so a field that EncodeAztec ignores
    // shows up as a different matrix.
    const OneCallCase& c = GetParam();
    TAztCoder coder;
    coder.SetData(c.data);
    coder.SetSizeMode(c.options.sizeMode);
    coder.SetSymbolCount(c.options.symbolCount);
    coder.SetMessageId(c.options.messageId);
    // The expected code is checked on the coder first, so a mismatch further down points at the
    // wrapper.
    ASSERT_EQ(coder.Encode(), c.result);

    const AztecSymbol symbol = EncodeAztec(c.data, c.options);
    EXPECT_EQ(symbol.result, c.result);
    // On any failing code the wrapper must return an empty matrix; size and contents are compared
    // only on success.
    if (c.result != ResultCode::kOk) {
        EXPECT_TRUE(symbol.matrix.empty());
        return;
    }
    EXPECT_EQ(symbol.width, coder.Width());
    EXPECT_EQ(symbol.height, coder.Height());
    EXPECT_EQ(symbol.matrix, coder.Matrix());
}

const std::string kText = "Ostrel13 statement 2026-03-05, bag 4711, seal 0815";

// The name field becomes the test-name suffix. The last three rows cover no data, a size mode the
// coder rejects, and more symbols than two bytes of data can fill.
INSTANTIATE_TEST_SUITE_P(
    Options, EncodeAztecCall,
    ::testing::Values(
        OneCallCase{"Automatic", kText, {}, ResultCode::kOk},
        OneCallCase{"FullRangeLayers", kText, {205, 1, {}}, ResultCode::kOk},
        OneCallCase{"CompactLayers", "12345", {102, 1, {}}, ResultCode::kOk},
        OneCallCase{"ThreeWithId", kText, {0, 3, "QX"}, ResultCode::kOk},
        OneCallCase{"ThreeOtherId", kText, {0, 3, "AB"}, ResultCode::kOk},
        OneCallCase{"Rune", "123", {300, 1, {}}, ResultCode::kOk},
        OneCallCase{"Empty", "", {}, ResultCode::kNoData},
        OneCallCase{"SizeModeOutOfTable", kText, {150, 1, {}}, ResultCode::kTooMuchData},
        OneCallCase{"MoreSymbolsThanData", "AB", {0, 26, {}}, ResultCode::kBadParameters}),
    [](const ::testing::TestParamInfo<OneCallCase>& info) { return info.param.name; });

// The message ID reaches the symbols: two IDs, two matrices.
TEST(EncodeAztec, MessageIdChangesTheSymbols) {
    const AztecSymbol first = EncodeAztec(kText, {0, 3, "QX"});
    const AztecSymbol second = EncodeAztec(kText, {0, 3, "AB"});
    ASSERT_EQ(first.result, ResultCode::kOk);
    ASSERT_EQ(second.result, ResultCode::kOk);
    // Both runs succeed with the same data and count, so a differing matrix can only come from the
    // ID.
    EXPECT_NE(first.matrix, second.matrix);
}

} // namespace
} // namespace lumetra
