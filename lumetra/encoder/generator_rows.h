#pragma once

#include <cstdint>
#include <vector>

namespace lumetra {

// 4-bit digits the division splits an m-bit feedback word into: two up to 8 bits (the high digit
// of a 4-bit word is always 0), three above.
constexpr int32_t FeedbackDigits(int32_t wordSize) {
    return wordSize <= 8 ? 2 : 3;
}

// Fields whose rows GeneratorRows keeps.
constexpr bool KeepsGeneratorRows(int32_t wordSize) {
    return wordSize <= 8;
}

// The generator of E = checkCount check words in register order (GeneratorLogs) times every value
// of each 4-bit digit of a feedback word: row 16 * d + v is the generator times v << 4d in its
// first E cells and 0 in one more, so a data word's division step is the XOR of one row per digit.
//
// Fields of up to 8 bits keep their rows, built on first use per count and never changed after,
// so concurrent callers share them safely (at most some 2 MB in all). Their symbols have few data
// words, so building the rows anew would cost as much as the division. Larger fields' rows are
// built into `scratch` and point there: beside the division of their many data words they cost
// little, and keeping every count would take far more memory.
const uint16_t* GeneratorRows(int32_t wordSize, int32_t checkCount, std::vector<uint16_t>& scratch);

} // namespace lumetra
