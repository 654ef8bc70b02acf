/*
 * Checks that DecodePrepared inverts PrepareMessage and names the right error for each damaged
 * input. A seeded generator builds random messages for the first two registered document types;
 * each one is prepared and then decoded. The test compares the type, the field text and the
 * rebuilt message, and checks the character class of every scrambled byte. Fixed cases check the
 * decoded items and the normalised message. Assemble and Plain build prepared strings byte by
 * byte, so each failure case corrupts exactly one layer: header, checksum, length prefix,
 * compressed code or field text.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lumetra/message/crc32.h"
#include "lumetra/message/lzhuf_compress.h"
#include "lumetra/message/prepare_message.h"
#include "lumetra/message/prepared_decoder.h"
#include "lumetra/message/registered_documents.h"
#include "lumetra/message/scrambler.h"
#include "tests/message/char_classes.h"

namespace lumetra {
namespace {

using testing_support::ClassOf;
using testing_support::InversePermutation;

// Header bytes before the scrambled body for a two-character id, as Assemble builds it: 3 for
// "KVT", 2 for the id, 5 for "400N\t" and 4 for the checksum. A four-character id makes it 16.
constexpr size_t kHeaderSize = 14;

// A message of random lines with keys of the type's field table and values that code unchanged
// and fit their fields: escapes, Windows-1251 letters and the record marks, no blank at the ends.
std::string RandomMessage(const TDLLDocRec& doc, std::mt19937& random) {
    // The values mix escapes, 8-bit letters, record separators and punctuation, so the coder meets
    // many character classes. None starts or ends a value, because RandomMessage always wraps the
    // value in 'v' and 'e'.
    static constexpr std::string_view kPieces[] = {"\xCE\xCE\xCE",
                                                   "\xCF\xF0\xE8\xEC\xE5\xF0",
                                                   "\xB5"
                                                   "1|",
                                                   "\\r",
                                                   "\\n",
                                                   "1000.00",
                                                   "|",
                                                   " ",
                                                   "RUR",
                                                   "=",
                                                   ";",
                                                   ":",
                                                   "-"};
    // The header line carries the type's id text, which the decoder must give back as the type.
    std::string message = "Ostrel" + doc.id.Text() + "\r\n";
    // From 0 to 11 lines; zero gives a message with only the header line.
    const int lineCount = static_cast<int>(random() % 12);
    for (int n = 0; n < lineCount; ++n) {
        // Fields are drawn with repeats, so one key can occur on several lines.
        const TDocFieldRec& field = doc.fields[random() % doc.fields.size()];
        // Fields that are not coded are skipped; the message then has fewer than lineCount lines.
        if (!field.IsCoded()) continue;
        // A maxLength of zero or less counts as unlimited and is capped at 400 here.
        const size_t limit = field.maxLength > 0 ? static_cast<size_t>(field.maxLength) : 400;
        std::string value = "v";
        // The target is below the limit, but a piece can overshoot it. With limit 10 and target 7,
        // "v" plus a few pieces can reach 12 characters, and the resize below cuts that to 9.
        const size_t target = random() % limit;
        while (value.size() < target) value += kPieces[random() % std::size(kPieces)];
        // Leaves room for the closing 'e', so the value never exceeds the limit: at most limit − 1
        // characters plus 'e'.
        value.resize(std::min(value.size(), limit - 1));
        // Ends every value on a letter, so no trailing blank or escape is trimmed or split.
        value += 'e';
        // MessageKey is the key as written in the message; the decoder's items carry the field
        // code instead, as the worked example shows (A becomes 2).
        message += std::string(field.MessageKey()) + "=" + value + "\r\n";
    }
    return message;
}

// Runs 150 rounds from a fixed seed, so any failure can be reproduced.
TEST(DecodePrepared, GivesRandomMessagesBack) {
    // Maps each scrambled byte back to its plain byte, for the class check at the end of the
    // round.
    const std::array<uint8_t, 256> inverse = InversePermutation();
    std::mt19937 random(2024);
    for (int round = 0; round < 150; ++round) {
        // round % 2 alternates between the first two registered types.
        const TDLLDocRec& doc = DocumentTypes().entries()[round % 2];
        const std::string message = RandomMessage(doc, random);
        // The counter is drawn once and captured by value, so PrepareMessage sees the same value
        // on every call inside it.
        const uint32_t counter = random();
        // The true flag yields the unscrambled field text; it serves only as the expected
        // fieldText.
        const PreparedMessage raw = PrepareMessage(message, true);
        // The real prepared string; the lambda supplies the counter to PrepareMessage.
        const PreparedMessage prepared = PrepareMessage(message, false, [=] { return counter; });
        ASSERT_EQ(prepared.result, ResultCode::kOk);

        const DecodedMessage decoded = DecodePrepared(prepared.bytes);
        ASSERT_EQ(decoded.status, ResultCode::kOk) << message;
        EXPECT_EQ(decoded.id, doc.id);
        // The field text is the form the code is compressed from, so it must match the unscrambled
        // preparation exactly.
        EXPECT_EQ(decoded.fieldText, raw.bytes);
        EXPECT_EQ(decoded.message, message);

        // Skips the 14-byte header; the body still holds 4 bytes ahead of the plain bytes it
        // scrambles.
        const std::string_view body = std::string_view(prepared.bytes).substr(kHeaderSize);
        const std::string plain = Unscramble(body);
        // Each scrambled byte, four places on, must fall in the same character class as the
        // inverse permutation of its plain byte.
        for (size_t i = 0; i < plain.size(); ++i) {
            ASSERT_EQ(ClassOf(static_cast<uint8_t>(body[i + 4])),
                      ClassOf(inverse[static_cast<uint8_t>(plain[i])]))
                << "byte " << i << " of " << message;
        }
    }
}

// One message covers trimming, escapes, an empty value, an unknown key and a last line with no
// line end.
TEST(DecodePrepared, ItemsAndMessageOfTheWorkedExample) {
    // "F=" has no value and "X" matches no field, so neither appears in the items or in the
    // rebuilt message.
    const PreparedMessage prepared = PrepareMessage(
        "Ostrel13\r\nA=2024/17\r\nD=  Test \\n shop \r\nF=\r\nX=unused\r\n0=a\tb", false);
    const DecodedMessage decoded = DecodePrepared(prepared.bytes);
    ASSERT_EQ(decoded.status, ResultCode::kOk);
    // Items carry field codes and unescaped values. Blanks around D are trimmed and "\n" becomes a
    // newline, while the tab in 0 stays as it is.
    const std::vector<FieldItem> items = {{"2", "2024/17"}, {"5", "Test \n shop"}, {"8", "a\tb"}};
    EXPECT_EQ(decoded.items, items);
    // The rebuilt message keeps the escape as written, drops the dropped lines and ends the last
    // line with CRLF.
    EXPECT_EQ(decoded.message, "Ostrel13\r\nA=2024/17\r\nD=Test \\n shop\r\n0=a\tb\r\n");
}

// The length in front of the code keeps 16 bits; a longer field text still comes back whole.
TEST(DecodePrepared, FieldTextsPast64KiB) {
    // Numbers joined by ';' until at least 70,000 characters, past what a 16-bit length can hold
    // (65,535).
    std::string value;
    // The decoder must not trust the 16-bit prefix for the full length, or the text would come
    // back cut.
    for (int i = 0; value.size() < 70'000; ++i) value += std::to_string(i) + ";";
    const PreparedMessage prepared = PrepareMessage("Ostrel0J\r\n41=" + value, false);
    const DecodedMessage decoded = DecodePrepared(prepared.bytes);
    ASSERT_EQ(decoded.status, ResultCode::kOk);
    // The field text has the form code:value, fields joined by tabs, closed by "-".
    EXPECT_EQ(decoded.fieldText, "41:" + value + "\t-");
}

// A prepared string around a chosen plain body (length and code), with a correct checksum.
std::string Assemble(std::string_view id, std::string_view plain) {
    // The scramble parameter 5 stays fixed for every assembled case.
    const std::string body = Scramble(plain, 5);
    // The checksum covers the scrambled body only, so header bytes can change without a checksum
    // error.
    const uint32_t crc = Crc32(body);
    // Magic, id, then the fixed 400N and a tab; the failure cases replace exactly these bytes.
    std::string out = "KVT" + std::string(id) + "400N\t";
    // Writes the CRC low byte first (little-endian).
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(crc >> (8 * i)));
    return out + body;
}

// Two-byte little-endian length, then the code. For kFieldText that is 17, giving the bytes 0x11
// 0x00.
std::string Plain(uint16_t length, std::string_view code) {
    // Any length above 65,535 would be cut to its low 16 bits by the uint16_t parameter.
    return std::string{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)} +
           std::string(code);
}

// name becomes the test's parameter name through the lambda at the end of
// INSTANTIATE_TEST_SUITE_P.
struct BadCase {
    const char* name;
    std::string prepared;
    ResultCode status;
};

// Each BadCase runs as its own test, named by its name field.
class DecodeFailures : public testing::TestWithParam<BadCase> {};

TEST_P(DecodeFailures, SayWhatIsWrong) {
    EXPECT_EQ(DecodePrepared(GetParam().prepared).status, GetParam().status);
}

// Two fields and the closing "-", 17 characters long, a valid text for type 13.
const std::string kFieldText = "2:2024/17\t5:ABC\t-";
// The length in front matches the text, so only the change made by each case makes it fail.
const std::string kGood = Assemble("13", Plain(kFieldText.size(), Compress(kFieldText)));

// XOR with 1 changes only the lowest bit, so the length stays the same and exactly one byte
// differs.
std::string Flipped(std::string text, size_t at) {
    // Takes the string by value so kGood itself stays untouched.
    text[at] = static_cast<char>(text[at] ^ 0x01);
    return text;
}

// Header cases replace bytes 0–2 (magic), 3–4 (id), 5–7 and 8. Byte 10 is the first checksum byte.
// Body and length cases keep a correct checksum, so the decoder must get past it before failing on
// the content.
INSTANTIATE_TEST_SUITE_P(
    Lumetra, DecodeFailures,
    testing::Values(
        BadCase{"Empty", "", ResultCode::kUnsupportedFormat},
        BadCase{"NoMagic", "XVT" + kGood.substr(3), ResultCode::kUnsupportedFormat},
        BadCase{"OtherVersion", "KVT13401N" + kGood.substr(9), ResultCode::kUnsupportedFormat},
        BadCase{"OtherMode", "KVT13400B" + kGood.substr(9), ResultCode::kUnsupportedFormat},
        BadCase{"HeaderCut", kGood.substr(0, 12), ResultCode::kUnsupportedFormat},
        BadCase{"UnknownType", "KVT12" + kGood.substr(5), ResultCode::kUnsupportedDocument},
        BadCase{"ChecksumChanged", Flipped(kGood, 10), ResultCode::kChecksumError},
        BadCase{"BodyChanged", Flipped(kGood, kGood.size() - 1), ResultCode::kChecksumError},
        BadCase{"BodyCut", kGood.substr(0, kGood.size() - 1), ResultCode::kChecksumError},
        BadCase{"NoLength", Assemble("13", "\x01"), ResultCode::kTruncated},
        BadCase{"CodeCut",
                Assemble("13", Plain(kFieldText.size(), Compress(kFieldText).substr(0, 6))),
                ResultCode::kTruncated},
        BadCase{"CodeLonger",
                Assemble("13", Plain(kFieldText.size(), Compress(kFieldText) + "\x7F\x7F")),
                ResultCode::kIntegrityViolated},
        BadCase{"NotFieldText", Assemble("13", Plain(5, Compress("hello"))),
                ResultCode::kFieldError},
        BadCase{"UnknownCode", Assemble("13", Plain(5, Compress("9:x\t-"))),
                ResultCode::kFieldError}),
    [](const auto& info) { return std::string(info.param.name); });

// Ids of two and four characters must both be read, so the header length varies with the id.
TEST(DecodePrepared, ReadsBothIdentifierForms) {
    // With "DC13" the header is 16 bytes long, not kHeaderSize.
    for (const std::string_view id : {"0J", "DC13"}) {
        const DecodedMessage decoded = DecodePrepared(Assemble(id, Plain(1, Compress("-"))));
        ASSERT_EQ(decoded.status, ResultCode::kOk) << id;
        // The field text "-" alone holds no fields, so the message is just the header line.
        EXPECT_EQ(decoded.message, "Ostrel" + TDocIdClass(id).Text() + "\r\n");
    }
}

} // namespace
} // namespace lumetra
