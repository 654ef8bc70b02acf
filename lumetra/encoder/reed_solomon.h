#pragma once

#include "lumetra/encoder/generator_logs.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lumetra {

// The counts of one symbol: check words E, data count K, capacity T.
struct TSymbolCounts {
    int32_t check = 0;
    int32_t data = 0;
    int32_t capacity = 0;
};

// Systematic Reed-Solomon coder over GF(2^m) that doubles as the code-word store of the symbol
// being built: data words go into Words()[0..K-1], ComputeCheckWords appends E check words.
class TReedSolomon {
public:
    // Words of the largest symbol (32 full-range layers of 12-bit words).
    static constexpr int32_t kMaxWords = kMaxCheckWords;

    TReedSolomon() { Reset(); }

    void Reset();
    // The field GF(2^m) of ISO/IEC 24778 for m-bit words (m = 4, 6, 8, 10 or 12).
    void SetField(int32_t wordSize);
    int32_t WordSize() const { return wordSize_; }
    int32_t FieldSize() const { return fieldSize_; }
    int32_t Polynomial() const { return polynomial_; }

    // Requires counts.data + counts.check <= kMaxWords and the data words in place.
    void ComputeCheckWords(const TSymbolCounts& counts);

    const TSymbolCounts& Counts() const { return counts_; }
    int32_t* Words() { return words_.data(); }
    const int32_t* Words() const { return words_.data(); }

private:
    // Below this many data words, building rows that are not kept costs more than it saves.
    static constexpr int32_t kRowsFromDataWords = 24;

    void DivideByLogs(const uint16_t* logs, int32_t k, int32_t e);
    void DivideByRows(int32_t k, int32_t e);

    int32_t fieldSize_ = 1;
    int32_t polynomial_ = 1;
    int32_t wordSize_ = 0;
    TSymbolCounts counts_;
    // The words and two spare cells behind the register, which either division clears. Not
    // cleared up front: every word is written before it is read, and clearing all of them would
    // cost a small symbol more than its coding.
    std::array<int32_t, kMaxWords + 2> words_;
    const uint16_t* log_ = nullptr;
    const uint16_t* power_ = nullptr;
    // DivideByRows' scratch: the rows of large fields, kept for the coder's next symbol, and the
    // remainder, which runs along the data words and the check words.
    std::vector<uint16_t> rows_;
    std::array<uint16_t, kMaxWords> remainder_;
};

} // namespace lumetra
