/*
 * Builds one table, at compile time, that gives the codes of the 256 bytes and four pair symbols
 * in each mode. BuildTable first gives every byte one Binary code equal to itself. It then adds
 * the text-mode codes and the pairs through SetCode, which records one or two codes per mode.
 * Last, ClassOf tags each entry with the class the optimiser uses. The static_assert rejects the
 * table if any entry outside kClassAny has code counts that differ from ClassCodeCounts.
 * AztSymbolTable returns this one table.
 */
#include "lumetra/encoder/character_table.h"

namespace lumetra {
namespace {

// A negative second means a single code; its unused slot holds 0.
constexpr void SetCode(TSymbolCodes& s, TAztMode mode, int first, int second = -1) {
    s.count[mode] = second < 0 ? 1 : 2;
    s.code[mode] = {static_cast<uint8_t>(first), static_cast<uint8_t>(second < 0 ? 0 : second)};
}

constexpr TSymbolClass ClassOf(const TSymbolCodes& s) {
    const bool upper = s.count[kUpper] > 0, lower = s.count[kLower] > 0;
    const bool mixed = s.count[kMixed] > 0, punct = s.count[kPunct] > 0;
    const bool digit = s.count[kDigit] > 0;
    const int textModes = upper + lower + mixed + punct + digit;
    if (textModes == 0) return kClassBinary;
    if (textModes == 1 && lower) return kClassLower;
    if (textModes == 1 && mixed) return kClassMixed;
    if (textModes == 1 && upper) return kClassUpper;
    if (textModes == 1 && digit) return kClassDigit;
    // Four text modes without Punct means Upper, Lower, Mixed and Digit are all set. Only the
    // space meets this, with code 1 in each.
    if (textModes == 4 && !punct) return kClassSpace;
    return kClassAny;
}

constexpr TSymbolTable BuildTable() {
    TSymbolTable t{};
    for (int b = 0; b < 256; ++b) SetCode(t[b], kBinary, b);
    for (int b = 'A'; b <= 'Z'; ++b) SetCode(t[b], kUpper, b - 'A' + 2);
    for (int b = 'a'; b <= 'z'; ++b) SetCode(t[b], kLower, b - 'a' + 2);
    for (int b = '0'; b <= '9'; ++b) SetCode(t[b], kDigit, b - '0' + 2);
    for (TAztMode mode : {kUpper, kLower, kMixed, kDigit}) SetCode(t[' '], mode, 1);
    // Bytes 1 to 13 take Mixed codes 2 to 14, so LF (10) gets 11. CR (13) gets 14 here and also
    // Punct 1 below, so it is classed kClassAny.
    for (int b = 1; b <= 13; ++b) SetCode(t[b], kMixed, b + 1);
    for (int b = 27; b <= 31; ++b) SetCode(t[b], kMixed, b - 12);
    constexpr char mixedTail[] = "@\\^_`|~\x7f";
    for (int i = 0; mixedTail[i] != 0; ++i)
        SetCode(t[static_cast<uint8_t>(mixedTail[i])], kMixed, 20 + i);
    SetCode(t[13], kPunct, 1);
    constexpr char punct[] = "!\"#$%&'()*+,-./:;<=>?[]{}";
    for (int i = 0; punct[i] != 0; ++i) SetCode(t[static_cast<uint8_t>(punct[i])], kPunct, 6 + i);
    // Comma and period also have Punct codes, so both end up kClassAny.
    SetCode(t[','], kDigit, 12);
    SetCode(t['.'], kDigit, 13);

    SetCode(t[kPairCrLf], kPunct, 2);
    // CR LF in Mixed is written as two codes, CR's 14 then LF's 11.
    SetCode(t[kPairCrLf], kMixed, 14, 11);
    SetCode(t[kPairCrLf], kBinary, 13, 10);
    SetCode(t[kPairDotSpace], kPunct, 3);
    SetCode(t[kPairDotSpace], kDigit, 13, 1);
    SetCode(t[kPairDotSpace], kBinary, '.', ' ');
    SetCode(t[kPairCommaSpace], kPunct, 4);
    SetCode(t[kPairCommaSpace], kDigit, 12, 1);
    SetCode(t[kPairCommaSpace], kBinary, ',', ' ');
    SetCode(t[kPairColonSpace], kPunct, 5);
    SetCode(t[kPairColonSpace], kBinary, ':', ' ');

    // Must run after every SetCode, since the class depends on the final counts.
    for (auto& s : t) s.symbolClass = ClassOf(s);
    return t;
}

constexpr TSymbolTable kTable = BuildTable();

constexpr bool CountsFollowTheClass(const TSymbolTable& table) {
    for (const TSymbolCodes& s : table)
        if (s.symbolClass != kClassAny && s.count != ClassCodeCounts(s.symbolClass)) return false;
    return true;
}
static_assert(CountsFollowTheClass(kTable), "the optimiser takes a class's counts for granted");

} // namespace

const TSymbolTable& AztSymbolTable() {
    return kTable;
}

} // namespace lumetra
