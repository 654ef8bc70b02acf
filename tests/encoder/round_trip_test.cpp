/*
 * Encodes generated inputs with TAztCoder and checks that each symbol decodes back to its input.
 * Each test queues its symbols on a testing::RoundTrip reader with Add, which takes the coder, the
 * expected bytes and a label, and calls Check once after its last Add. WasmCount tells how many
 * queued symbols go to zxing-wasm. Inputs come from RandomBinary or RandomText driven by a seeded
 * std::mt19937, so every run sees the same data.
 */
#include "aztec_reader.h"
#include "lumetra/core/result_code.h"
#include "lumetra/encoder/aztec_coder.h"
#include "lumetra/encoder/symbol_sizes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace lumetra {
namespace {

// Each byte is the low 8 bits of one generator output, so all 256 values, NUL included, can
// appear.
std::string RandomBinary(std::mt19937& rng, size_t length) {
    std::string s(length, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

// Text that needs every mode, shift and pair symbol, with the odd binary byte.
std::string RandomText(std::mt19937& rng, size_t length) {
    // Static so the table is built once and shared by every call.
    static const std::string kPieces[] = {
        "ABC",      "Z",    " ",    "hello",    "q",     "x",
        "0123",     "7",    "42.5", "1,000",    "\r\n",  ". ",
        ", ",       ": ",   "!",    "?",        "#$%",   "(a)",
        "[b]",      "{c}",  "@",    "\\",       "^_`|~", "\x7f",
        "\x01\x02", "\x1b", "\r",   "\xC0\xE1", "\x80",  std::string(1, '\0'),
        "Ab",       "aB",   "9a",   "a9",       "A=1;",  "a.b"};
    std::string s;
    while (s.size() < length) s += kPieces[rng() % std::size(kPieces)];
    // The last piece appended can overshoot, so resize cuts it, which may split a two-byte piece
    // such as "\r\n" or "\xC0\xE1" at the end.
    s.resize(length);
    return s;
}

// Each layer count once, filled to about half of its raw capacity.
TEST(RoundTrip, EveryLayerCountAtForcedSize) {
    // A fixed seed keeps the generated data the same on every run.
    std::mt19937 rng(1);
    testing::RoundTrip reader;
    for (bool compact : {true, false}) {
        // Compact symbols have 1 to 4 layers and full-range ones 1 to 32.
        for (int layers = 1; layers <= (compact ? 4 : 32); ++layers) {
            const int raw = RawCapacityBits(compact, layers);
            // Odd layer counts get text and even ones get binary, so both kinds of input reach
            // compact and full-range sizes.
            const std::string data =
                layers % 2 ? RandomText(rng, raw / 14) : RandomBinary(rng, raw / 20);
            TAztCoder coder;
            coder.SetData(data);
            // The size mode forces the layer count: 100 + layers for compact and 200 + layers for
            // full range, e.g. compact 3 layers is 103 and full 22 is 222.
            coder.SetSizeMode((compact ? 100 : 200) + layers);
            const std::string label = (compact ? "compact " : "full ") + std::to_string(layers);
            ASSERT_EQ(coder.Encode(), ResultCode::kOk) << label;
            // Confirms the forced size was kept rather than grown to fit.
            ASSERT_EQ(coder.Layers(), layers);
            reader.Add(coder, data, label);
        }
    }
    // Full-range layers 23 to 32 make 10 symbols; no compact symbol goes past 4 layers.
    EXPECT_EQ(reader.WasmCount(), 10) << "23-32 layers go to zxing-wasm";
    reader.Check();
}

TEST(RoundTrip, AutomaticSizeOverManyLengths) {
    std::mt19937 rng(2);
    testing::RoundTrip reader;
    // Up to the longest random binary that one symbol holds at each size mode.
    for (auto [sizeMode, longest] : {std::pair{0, 1700}, {23, 1700}, {50, 1000}}) {
        // Lengths grow by about a quarter each step: 1, 2, 3, 4, 6, 8, 11, 14, and so on, so the
        // loop reaches 1700 in few steps.
        for (int length = 1; length <= longest; length += 1 + length / 4) {
            for (bool text : {true, false}) {
                const std::string data = text ? RandomText(rng, length) : RandomBinary(rng, length);
                TAztCoder coder;
                coder.SetData(data);
                coder.SetSizeMode(sizeMode);
                const ResultCode result = coder.Encode();
                const std::string label = std::to_string(sizeMode) +
                                          (text ? " text " : " binary ") + std::to_string(length);
                // The longest lengths are expected not to fit at every size mode; only a failure
                // other than kTooMuchData fails the test.
                if (result == ResultCode::kTooMuchData) continue;
                ASSERT_EQ(result, ResultCode::kOk) << label;
                reader.Add(coder, data, label);
            }
        }
    }
    EXPECT_GT(reader.WasmCount(), 0) << "the lengths reach 12-bit-word symbols";
    reader.Check();
}

TEST(RoundTrip, LeadingGroupSeparator) {
    // The literal is split because a hex escape takes every following hex digit, so "\x1d0102"
    // would not end after 1d.
    const std::string data = "\x1d"
                             "0102 GS1-like";
    TAztCoder coder;
    coder.SetData(data);
    ASSERT_EQ(coder.Encode(), ResultCode::kOk);
    testing::RoundTrip reader;
    reader.Add(coder, data, "leading 0x1D");
    EXPECT_EQ(reader.WasmCount(), 1);
    reader.Check();
}

TEST(RoundTrip, BinaryRunsAroundTheLengthLimits) {
    std::mt19937 rng(3);
    testing::RoundTrip reader;
    // Each pair of lengths sits on either side of one limit of the binary run length.
    for (int length : {31, 32, 62, 63, 2078, 2079}) {
        // Text on both sides puts the binary run between ordinary characters rather than at the
        // ends.
        const std::string data = "Ab" + RandomBinary(rng, length) + "9z";
        TAztCoder coder;
        coder.SetData(data);
        coder.SetSizeMode(5);
        ASSERT_EQ(coder.Encode(), ResultCode::kOk) << length;
        reader.Add(coder, data, "binary run " + std::to_string(length));
    }
    reader.Check();
}

// Letters K (01100) and digits 5 (0111) never trigger a stuffed bit, so the padding of the last
// word is exactly words * m - bits.
TEST(RoundTrip, EveryPaddingLengthInEveryWordSize) {
    testing::RoundTrip reader;
    // Each size mode is paired with the word size its symbol uses: compact 1 and 3 layers, then
    // full range 9 and 23 layers.
    for (auto [sizeMode, m] : {std::pair{101, 6}, {103, 8}, {209, 10}, {223, 12}}) {
        for (int padding = 0; padding < m; ++padding) {
            bool found = false;
            for (int letters = 1; letters < 40 && !found; ++letters) {
                for (int digits = 0; digits < 8 && !found; ++digits) {
                    // Five bits per letter, plus, when there are digits, five bits to switch to
                    // them and four per digit. For 6-bit words and padding 1: one letter gives 5
                    // bits, 1 word, 6 - 5 = 1.
                    const int bits = 5 * letters + (digits > 0 ? 5 + 4 * digits : 0);
                    const int words = (bits + m - 1) / m;
                    if (words * m - bits != padding) continue;
                    found = true;
                    const std::string data = std::string(letters, 'K') + std::string(digits, '5');
                    TAztCoder coder;
                    coder.SetData(data);
                    coder.SetSizeMode(sizeMode);
                    ASSERT_EQ(coder.Encode(), ResultCode::kOk);
                    // If a stuffed bit had been inserted, the word count would differ from the one
                    // computed above.
                    ASSERT_EQ(coder.Counts().data, words) << "a stuffed bit changed the padding";
                    reader.Add(coder, data,
                               std::to_string(m) + "-bit words, padding " +
                                   std::to_string(padding));
                }
            }
            // Every padding from 0 to m - 1 must be reachable within the letter and digit bounds
            // searched.
            ASSERT_TRUE(found) << m << ' ' << padding;
        }
    }
    reader.Check();
}

// Each byte value right after text in each mode, and again in a run of its own kind.
TEST(RoundTrip, EveryByteValueInEveryModeContext) {
    const std::string contexts[] = {"ABCDEFGH", "abcdefgh", "\x01\x02\x03\x04\x05\x06",
                                    "!#$%&()*", "12345678", "\x80\x81\x82\x83"};
    testing::RoundTrip reader;
    for (const std::string& context : contexts) {
        // The 256 byte values go in eight blocks of 32, one symbol per block.
        for (int first = 0; first < 256; first += 32) {
            std::string data = context;
            for (int b = first; b < first + 32; ++b) {
                data += static_cast<char>(b);
                // After each byte come 2 to 4 context characters, chosen by b % 3; byte 5 is
                // followed by four, e.g. "ABCD".
                data += context.substr(0, 2 + b % 3);
            }
            TAztCoder coder;
            coder.SetData(data);
            ASSERT_EQ(coder.Encode(), ResultCode::kOk);
            reader.Add(coder, data,
                       "context " + context.substr(0, 2) + " from byte " + std::to_string(first));
        }
    }
    reader.Check();
}

} // namespace
} // namespace lumetra
