/*
 * Reads back fixed parts of encoded symbols: the mode message around the centre, the reference
 * grid of a full-range symbol, and matrices drawn from several threads at once. ModeMessageWords
 * hands a reader a callback that maps offsets from the centre onto SymbolMatrix, and the tests
 * compare its 4-bit words with values worked out from layers and word counts. The thread test
 * encodes every compact, full-range and rune size in four threads at once and requires each result
 * to match one thread alone.
 */
#include "aztec_reader.h"
#include "lumetra/core/result_code.h"
#include "lumetra/encoder/aztec_coder.h"
#include "mode_message_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace lumetra {
namespace {

std::vector<int> ModeMessageWords(const TAztCoder& coder) {
    const testing::SymbolMatrix matrix(coder);
    // Symbols are square with odd sides, so Height / 2 is the centre module, e.g. 7 for a
    // 15-module symbol.
    const int centre = coder.Height() / 2;
    return testing::ReadModeMessage(
               [&](int x, int y) { return matrix.Dark(centre + x, centre + y); })
        .words;
}

TEST(ModeMessage, CompactOneLayerWithFiveDataWords) {
    TAztCoder coder;
    coder.SetData("ABCDEF");
    coder.SetSizeMode(101);
    ASSERT_EQ(coder.Encode(), ResultCode::kOk);
    ASSERT_EQ(coder.Counts().data, 5);
    // One layer and 5 data words: L - 1 = 0 in two bits and K - 1 = 4 in six give 0000 0100, so
    // the words 0 and 4, then five check words.
    EXPECT_EQ(ModeMessageWords(coder), (std::vector<int>{0, 4, 10, 3, 11, 8, 4}));
}

TEST(ModeMessage, FullRangeCarriesLayersAndElevenBitsOfWordCount) {
    TAztCoder coder;
    coder.SetData(std::string(100, 'A'));
    coder.SetSizeMode(23);
    ASSERT_EQ(coder.Encode(), ResultCode::kOk);
    const std::vector<int> words = ModeMessageWords(coder);
    ASSERT_EQ(words.size(), 10u);
    // 4 layers and 63 words: L - 1 = 3 = 00011, K - 1 = 62 = 000 0011 1110.
    EXPECT_EQ(std::vector<int>(words.begin(), words.begin() + 4), (std::vector<int>{1, 8, 3, 14}));
}

TEST(ModeMessage, RuneWordsAreXoredWithTen) {
    TAztCoder coder;
    coder.SetData("123");
    coder.SetSizeMode(300);
    coder.SetSymbolCount(5);
    coder.SetMessageId("ID");
    ASSERT_EQ(coder.Encode(), ResultCode::kOk);
    // The symbol count and message ID do not widen a rune symbol: it stays one 11 x 11 symbol.
    EXPECT_EQ(coder.Width(), 11);
    EXPECT_EQ(coder.Height(), 11);
    // 123 is 0111 1011, so the first two words are 7 and 11; XOR with 10 (1010) gives 13 and 1.
    EXPECT_EQ(ModeMessageWords(coder), (std::vector<int>{13, 1, 6, 2, 0, 0, 5}));
}

TEST(Layout, FullRangeLayersStepOverTheReferenceGrid) {
    TAztCoder coder;
    coder.SetData(std::string(600, 'x'));
    coder.SetSizeMode(222);
    ASSERT_EQ(coder.Encode(), ResultCode::kOk);
    const testing::SymbolMatrix matrix(coder);
    // Grid lines at 0 and +-16, +-32, +-48 from the centre: dark on even offsets, light on odd.
    const int centre = 54;
    for (int line : {-48, -32, -16, 0, 16, 32, 48}) {
        for (int t = -54; t <= 54; ++t) {
            // Within 7 modules of the centre along both axes lies the core, which does not follow
            // the grid pattern.
            const bool inCore = std::abs(line) <= 7 && std::abs(t) <= 7;
            if (inCore) continue;
            // Each grid line is checked both as a column and as a row.
            EXPECT_EQ(matrix.Dark(centre + line, centre + t), t % 2 == 0) << line << ' ' << t;
            EXPECT_EQ(matrix.Dark(centre + t, centre + line), t % 2 == 0) << line << ' ' << t;
        }
    }
    EXPECT_EQ(testing::ReadWithZxingCpp(testing::RenderSymbol(matrix)).bytes,
              std::string(600, 'x'));
}

// The layouts are built on first use and shared: threads that all meet every size at once draw
// the same symbols as one thread alone.
TEST(SymbolLayout, ThreadsDrawingEverySizeAtOnceGetTheSameSymbols) {
    // Covers the rune size, all four compact layer counts and all 32 full-range ones.
    std::vector<int> sizeModes = {300};
    for (int mode = 101; mode <= 104; ++mode) sizeModes.push_back(mode);
    for (int mode = 201; mode <= 232; ++mode) sizeModes.push_back(mode);
    auto matrices = [&sizeModes] {
        std::vector<std::vector<uint8_t>> all;
        for (int mode : sizeModes) {
            TAztCoder coder;
            coder.SetData(mode == 300 ? "42" : "Layout 26");
            coder.SetSizeMode(mode);
            EXPECT_EQ(coder.Encode(), ResultCode::kOk) << "size mode " << mode;
            all.push_back(coder.Matrix());
        }
        return all;
    };
    std::vector<std::vector<std::vector<uint8_t>>> results(4);
    std::vector<std::thread> threads;
    // Each thread writes only its own result slot, so the threads share no output.
    for (auto& result : results)
        threads.emplace_back([&result, &matrices] { result = matrices(); });
    for (std::thread& thread : threads) thread.join();
    // The single-thread reference runs after every join, once the threads have finished.
    const auto alone = matrices();
    for (const auto& result : results) EXPECT_EQ(result, alone);
}

} // namespace
} // namespace lumetra
