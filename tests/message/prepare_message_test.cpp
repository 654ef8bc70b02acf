/*
 * Checks PrepareMessage in raw mode, where the bytes returned are the field text: tab-separated
 * "code:value" items ending with "-". A table of cases covers header words, keys, comments,
 * escapes, blanks, length limits and line breaks. It also covers each failure code, with empty
 * bytes on failure. Further tests check the identifier returned for unknown types, the field
 * length limits and the start of the coded output.
 */
#include <gtest/gtest.h>

#include <string>

#include "lumetra/message/prepare_message.h"

namespace lumetra {
namespace {

using namespace std::string_literals;

// One raw-mode case: input text, expected result code and field text.
struct PrepareCase {
    const char* name;
    std::string text;
    ResultCode result;
    std::string fieldText; // with raw on; empty on failure
};

class PrepareRaw : public testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareRaw, GivesResultAndFieldText) {
    const PreparedMessage prepared = PrepareMessage(GetParam().text, true);
    EXPECT_EQ(prepared.result, GetParam().result);
    EXPECT_EQ(prepared.bytes, GetParam().fieldText);
}

// Keys map to field codes, so A becomes 2, D becomes 5 and 0 becomes 8. Unknown keys such as X are
// dropped. Field 1 is cut to eight bytes, and in type 0J to one, where field 7 is cut to four. A
// lone CR splits lines but a lone LF does not, so "Ostrel13\nA=1" reads as one bad identifier.
INSTANTIATE_TEST_SUITE_P(
    Lumetra, PrepareRaw,
    testing::Values(
        PrepareCase{"WorkedExample",
                    "Ostrel13\r\nA=2024/17\r\nB=20240131\r\nC=ER\r\nD=  Test \\n shop \r\nF=\r\n"
                    "X=unused",
                    ResultCode::kOk, "2:2024/17\t3:20240131\t4:ER\t5:Test \n shop\t-"},
        PrepareCase{"HeaderOnly", "Ostrel13\r\n", ResultCode::kOk, "-"},
        PrepareCase{"QuillonWord", "Quillon13\r\nA=1", ResultCode::kOk, "2:1\t-"},
        PrepareCase{"DcPrefix", "OstrelDC13\r\nA=1", ResultCode::kOk, "2:1\t-"},
        PrepareCase{"InventoryType", "Ostrel0J\r\n41=5\r\n1=AB\r\n7=12345\r\nA=x", ResultCode::kOk,
                    "41:5\t1:A\t7:1234\t-"},
        PrepareCase{"CommentLineDropped", "Ostrel13\r\nx;y\r\nA=1", ResultCode::kOk, "2:1\t-"},
        PrepareCase{"SemicolonKeyWithValueIgnored", "Ostrel13\r\nx;y=1\r\nA=1", ResultCode::kOk,
                    "2:1\t-"},
        PrepareCase{"KeyCommentCut", "Ostrel13\r\nA;comment=5", ResultCode::kOk, "2:5\t-"},
        PrepareCase{"ThreeBackslashes", "Ostrel13\r\n0=a\\\\\\b", ResultCode::kOk, "8:a\\b\t-"},
        PrepareCase{"Escapes", "Ostrel13\r\nD=a\\rb\\nc\\\\nd", ResultCode::kOk,
                    "5:a\rb\nc\\\nd\t-"},
        PrepareCase{"OnlyEqualSignsIsEmpty", "Ostrel13\r\nA===", ResultCode::kOk, "-"},
        PrepareCase{"EqualSignAfterBlank", "Ostrel13\r\nA= =", ResultCode::kOk, "2:=\t-"},
        PrepareCase{"BlanksAroundKeyAndValue", "Ostrel13\r\n \tA \x01= x \t", ResultCode::kOk,
                    "2:x\t-"},
        PrepareCase{"RepeatedKeys", "Ostrel13\r\nA=1\r\nA=2", ResultCode::kOk, "2:1\t2:2\t-"},
        PrepareCase{"CutToMaxLength", "Ostrel13\r\n1=123456789", ResultCode::kOk, "1:12345678\t-"},
        PrepareCase{"NulInValue", "Ostrel13\r\nA=x\0y"s, ResultCode::kOk, "2:x\0y\t-"s},
        PrepareCase{"LoneCrSeparates", "Ostrel13\rA=1\rB=2", ResultCode::kOk, "2:1\t3:2\t-"},
        // A last line ended by a lone LF is kept, not lost.
        PrepareCase{"LastLineEndedByLf", "Ostrel13\r\nA=1\n", ResultCode::kOk, "2:1\t-"},
        PrepareCase{"Empty", "", ResultCode::kInvalidBuffer, ""},
        PrepareCase{"OnlyLineFeeds", "\n\n", ResultCode::kIntegrityViolated, ""},
        PrepareCase{"EmptyFirstLine", "\r\nOstrel13", ResultCode::kUnsupportedDocument, ""},
        PrepareCase{"LowerCaseWord", "ostrel13\r\nA=1", ResultCode::kUnsupportedDocument, ""},
        PrepareCase{"NoIdentifier", "Ostrel\r\nA=1", ResultCode::kUnsupportedDocument, ""},
        PrepareCase{"TrailingBlankInIdentifier", "Ostrel13 \r\nA=1",
                    ResultCode::kUnsupportedDocument, ""},
        PrepareCase{"LfOnlyJoinsLines", "Ostrel13\nA=1", ResultCode::kUnsupportedDocument, ""},
        PrepareCase{"UnregisteredType", "Ostrel12\r\nA=1", ResultCode::kUnsupportedDocument, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The identifier is filled in even when the document type is not supported, and the DC prefix is
// dropped from it.
TEST(PrepareMessage, IdentifierComesBackAlsoForUnknownTypes) {
    EXPECT_EQ(PrepareMessage("OstrelDC13", true).id, TDocIdClass("13"));
    EXPECT_EQ(PrepareMessage("Ostrel12", true).id.Text(), "12");
}

// Field 5 (key D) is cut to 255 bytes and the record field 8 (key 0) to 1024.
TEST(PrepareMessage, LongValuesAreCutToTheirField) {
    const std::string value(300, 'x');
    EXPECT_EQ(PrepareMessage("Ostrel13\r\nD=" + value, true).bytes,
              "5:" + value.substr(0, 255) + "\t-");
    const std::string record(1500, '|');
    EXPECT_EQ(PrepareMessage("Ostrel13\r\n0=" + record, true).bytes,
              "8:" + record.substr(0, 1024) + "\t-");
}

// Coded mode takes a random source; fixed at 42 it gives the header "KVT13400N" and the same bytes
// on a second call.
TEST(PrepareMessage, CodedMessageStartsWithItsHeader) {
    const PreparedMessage prepared = PrepareMessage("Ostrel13\r\nA=1\n", false, [] { return 42u; });
    ASSERT_EQ(prepared.result, ResultCode::kOk);
    EXPECT_EQ(prepared.bytes.substr(0, 10), "KVT13400N\t");
    EXPECT_EQ(PrepareMessage("Ostrel13\r\nA=1\n", false, [] { return 42u; }).bytes, prepared.bytes);
}

} // namespace
} // namespace lumetra
