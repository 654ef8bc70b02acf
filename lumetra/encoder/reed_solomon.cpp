#include "lumetra/encoder/reed_solomon.h"
#include "lumetra/encoder/galois_field.h"
#include "lumetra/encoder/generator_logs.h"
#include "lumetra/encoder/generator_rows.h"

#include <algorithm>
#include <cstddef>

namespace lumetra {
namespace {

// The row of a feedback word's digit `digit`; rows are `stride` cells apart.
inline const uint16_t* DigitRow(const uint16_t* rows, size_t stride, uint32_t feedback,
                                uint32_t digit) {
    return rows + (16 * digit + ((feedback >> (4 * digit)) & 15)) * stride;
}

// Data word j's product, the XOR of its digits' rows, goes into the remainder's cells j + 1 ..
// j + e. Two words per pass: the second word's feedback needs only the first one's product in its
// own cell, so the remainder is read and written once for both, and a pass does not wait for the
// last one's store to land at a cell's offset from where it reads. The rows' cell e is 0, which
// the first word's product, one cell further along, ends with.
template <int Digits>
void Divide(const int32_t* words, const uint16_t* rows, uint16_t* remainder, int32_t k, size_t e) {
    const size_t stride = e + 1;
    int32_t j = 0;
    for (; j + 1 < k; j += 2) {
        const auto first = static_cast<uint32_t>(words[j] ^ remainder[j]);
        const uint16_t* __restrict a0 = DigitRow(rows, stride, first, 0);
        const uint16_t* __restrict a1 = DigitRow(rows, stride, first, 1);
        const uint16_t* __restrict a2 = Digits == 3 ? DigitRow(rows, stride, first, 2) : rows;
        uint32_t second = static_cast<uint32_t>(words[j + 1] ^ remainder[j + 1]) ^ a0[0] ^ a1[0];
        if constexpr (Digits == 3) second ^= a2[0];
        const uint16_t* __restrict b0 = DigitRow(rows, stride, second, 0);
        const uint16_t* __restrict b1 = DigitRow(rows, stride, second, 1);
        const uint16_t* __restrict b2 = Digits == 3 ? DigitRow(rows, stride, second, 2) : rows;
        uint16_t* __restrict out = remainder + j + 2;
        if constexpr (Digits == 3) {
            for (size_t t = 0; t < e; ++t)
                out[t] ^= a0[t + 1] ^ a1[t + 1] ^ a2[t + 1] ^ b0[t] ^ b1[t] ^ b2[t];
        } else {
            for (size_t t = 0; t < e; ++t) out[t] ^= a0[t + 1] ^ a1[t + 1] ^ b0[t] ^ b1[t];
        }
    }
    if (j < k) {
        const auto last = static_cast<uint32_t>(words[j] ^ remainder[j]);
        uint16_t* __restrict out = remainder + j + 1;
        for (uint32_t digit = 0; digit < Digits; ++digit) {
            const uint16_t* __restrict row = DigitRow(rows, stride, last, digit);
            for (size_t t = 0; t < e; ++t) out[t] ^= row[t];
        }
    }
}

} // namespace

void TReedSolomon::Reset() {
    fieldSize_ = 1;
    polynomial_ = 1;
    wordSize_ = 0;
    log_ = power_ = nullptr;
    counts_ = {};
}

void TReedSolomon::SetField(int32_t wordSize) {
    wordSize_ = wordSize;
    fieldSize_ = 1 << wordSize;
    polynomial_ = FieldPolynomial(wordSize);
    const TGaloisTables tables = GaloisTables(wordSize);
    log_ = tables.log;
    power_ = tables.power;
}

void TReedSolomon::ComputeCheckWords(const TSymbolCounts& counts) {
    counts_ = counts;
    const int32_t e = counts.check;
    const int32_t k = counts.data;
    if (e <= 0 || log_ == nullptr) return;
    if (k >= kRowsFromDataWords || KeepsGeneratorRows(wordSize_)) {
        DivideByRows(k, e);
    } else {
        // The division multiplies every generator coefficient by the feedback word: their logs,
        // in register order, and a zero coefficient behind them.
        DivideByLogs(GeneratorLogs(wordSize_, e), k, e);
    }
}

// The register shifts by one word per data word; two data words are taken in one pass, the second
// feedback being known from the first step's lowest cell alone.
void TReedSolomon::DivideByLogs(const uint16_t* logs, int32_t k, int32_t e) {
    int32_t* reg = words_.data() + k;
    for (int32_t t = 0; t <= e + 1; ++t) reg[t] = 0;
    int32_t j = 0;
    for (; j + 1 < k; j += 2) {
        const int32_t first = log_[reg[0] ^ words_[j]];
        const int32_t second = log_[power_[logs[0] + first] ^ reg[1] ^ words_[j + 1]];
        for (int32_t t = 0; t < e; ++t)
            reg[t] = power_[logs[t] + second] ^ power_[logs[t + 1] + first] ^ reg[t + 2];
    }
    if (j < k) {
        const int32_t feedback = log_[reg[0] ^ words_[j]];
        for (int32_t t = 0; t < e; ++t) reg[t] = power_[logs[t] + feedback] ^ reg[t + 1];
    }
}

// Long division in a remainder that runs along the data: a data word's feedback is split into its
// 4-bit digits, and the generator times each digit value is a row made beforehand, so a data word
// costs a few XORs of whole rows, which the compiler does many cells at a time.
void TReedSolomon::DivideByRows(int32_t k, int32_t e) {
    const auto width = static_cast<size_t>(e);
    const uint16_t* rows = GeneratorRows(wordSize_, e, rows_);
    std::fill_n(remainder_.begin(), static_cast<size_t>(k) + width, 0);
    if (FeedbackDigits(wordSize_) == 3) {
        Divide<3>(words_.data(), rows, remainder_.data(), k, width);
    } else {
        Divide<2>(words_.data(), rows, remainder_.data(), k, width);
    }
    for (int32_t t = 0; t < e; ++t) words_[k + t] = remainder_[k + t];
    // The spare cells read 0 after either division.
    words_[k + e] = words_[k + e + 1] = 0;
}

} // namespace lumetra
