#include "lumetra/encoder/reed_solomon.h"
#include "lumetra/encoder/galois_field.h"
#include "lumetra/encoder/generator_logs.h"
#include "lumetra/encoder/generator_rows.h"

#include <cstddef>

namespace lumetra {
namespace {

// The remainder's cells j + 1 .. j + width take the rows of data word j's feedback digits.
template <int Digits>
void Divide(const int32_t* words, const uint16_t* rows, uint16_t* remainder, int32_t k,
            size_t width) {
    for (int32_t j = 0; j < k; ++j) {
        const auto feedback = static_cast<uint32_t>(words[j] ^ remainder[j]);
        const uint16_t* __restrict low = rows + (feedback & 15) * width;
        const uint16_t* __restrict middle = rows + (16 + ((feedback >> 4) & 15)) * width;
        uint16_t* __restrict out = remainder + j + 1;
        if constexpr (Digits == 3) {
            const uint16_t* __restrict high = rows + (32 + (feedback >> 8)) * width;
            for (size_t t = 0; t < width; ++t) out[t] ^= low[t] ^ middle[t] ^ high[t];
        } else {
            for (size_t t = 0; t < width; ++t) out[t] ^= low[t] ^ middle[t];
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
    remainder_.assign(static_cast<size_t>(k) + width, 0);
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
