#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lumetra/message/lzhuf_compress.h"
#include "lumetra/message/lzhuf_decompress.h"
#include "lumetra/message/prepare_message.h"
#include "lumetra/message/prepared_decoder.h"
#include "tests/support/golden_file.h"
#include "tests/support/worked_statement.h"

namespace lumetra {
namespace {

struct Named {
    std::string name;
    std::string bytes;
};

// The worked statement (Windows-1251) and a full one whose record line fills its field.
std::vector<Named> Messages() {
    const std::string& head = testing::kWorkedStatementHead;
    const std::string& record = testing::kWorkedStatementRecord;
    std::string fullRecord;
    while (fullRecord.size() < 1020) fullRecord += record;
    std::mt19937 rng(18);
    std::string noisy(900, '\0');
    for (char& c : noisy) c = static_cast<char>(' ' + rng() % 224);
    return {
        {"example", head + "0=" + record + "\r\n"},
        {"full", head + "0=" + fullRecord + "\r\n"},
        {"noisy", head + "D=" + noisy + "\r\n0=" + noisy + "\r\n"},
        {"inventory", "Ostrel0J\r\n41=5\r\n1=AB\r\n7=12345\r\n2=20240131\r\n30=a\\tb\\nc\r\n"},
        {"headerOnly", "Ostrel13\r\n"},
    };
}

// Repeats of every period around the longest match, with a byte changed now and then, so
// full-length matches start, run on and break, the ring wrapping several times.
std::string Periodic(std::mt19937& rng) {
    std::string text;
    constexpr size_t kPeriods[] = {1, 2, 3, 7, 59, 60, 61, 64, 100, 170, 255, 1000};
    for (const size_t period : kPeriods) {
        std::string unit(period, '\0');
        for (char& c : unit) c = static_cast<char>('0' + rng() % 40);
        for (size_t i = 0; i < 1500; ++i) {
            text += unit[i % period];
            if (rng() % 97 == 0) text.back() = static_cast<char>(rng());
        }
    }
    return text;
}

// Inputs for LZHUF alone that reach what field text seldom does: the ring wrapping round, the
// Huffman tree rebuilt at its frequency limit, matches of full length.
std::vector<Named> CompressInputs() {
    std::mt19937 rng(7);
    std::string letters(70000, '\0');
    for (char& c : letters) c = static_cast<char>('a' + rng() % 6);
    std::string binary(40000, '\0');
    for (char& c : binary) c = static_cast<char>(rng());
    std::string field;
    while (field.size() < 5000) field += "2:045712\t3:20160305\t4:ER\t5:" + std::to_string(rng());
    return {{"letters", letters},
            {"binary", binary},
            {"zeros", std::string(10000, '\0')},
            {"field", field},
            {"periodic", Periodic(rng)},
            {"leadingSpaces", std::string(70, ' ') + Periodic(rng)}};
}

// Prepared strings at fixed seeds, coded field text and LZHUF codes as the golden file holds them
// (prepared strings whole, LZHUF codes as digests); each one is also decoded back to its input.
TEST(GoldenPrepared, SameAsTheGoldenFile) {
    testing::GoldenCases golden(KV_GOLDEN_PREPARED);
    ASSERT_FALSE(golden.Empty()) << KV_GOLDEN_PREPARED;
    for (const Named& message : Messages()) {
        const PreparedMessage raw = PrepareMessage(message.bytes, true);
        ASSERT_EQ(raw.result, ResultCode::kOk) << message.name;
        EXPECT_TRUE(golden.Matches(message.name + "/raw", testing::Hex(raw.bytes)));
        for (const uint32_t seed : {1u, 42u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
            const PreparedMessage prepared =
                PrepareMessage(message.bytes, false, [seed] { return seed; });
            ASSERT_EQ(prepared.result, ResultCode::kOk) << message.name;
            EXPECT_TRUE(golden.Matches(message.name + "/" + std::to_string(seed),
                                       testing::Hex(prepared.bytes)));
            const DecodedMessage decoded = DecodePrepared(prepared.bytes);
            EXPECT_EQ(decoded.status, ResultCode::kOk) << message.name;
            EXPECT_EQ(decoded.fieldText, raw.bytes) << message.name;
        }
    }
    for (const Named& input : CompressInputs()) {
        const std::string code = Compress(input.bytes);
        EXPECT_TRUE(golden.Matches("lzhuf/" + input.name,
                                   std::to_string(code.size()) + ":" + testing::Digest(code)));
        const DecompressResult back =
            Decompress(code, static_cast<uint16_t>(input.bytes.size() & 0xFFFF));
        EXPECT_EQ(back.status, DecompressStatus::kOk) << input.name;
        EXPECT_TRUE(back.bytes == input.bytes) << input.name;
    }
    EXPECT_EQ(golden.Compared(), golden.Size());
}

} // namespace
} // namespace lumetra
