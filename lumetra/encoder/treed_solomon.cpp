#include "lumetra/encoder/treed_solomon.h"
#include "lumetra/encoder/galois_field.h"
#include "lumetra/encoder/generator_logs.h"

namespace lumetra {

void TReedSolomon::Reset() {
    fieldSize_ = 1;
    polynomial_ = 1;
    wordSize_ = 0;
    log_ = power_ = nullptr;
    counts_ = {};
    words_.fill(0);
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
    // The division multiplies every generator coefficient by the feedback word: their logs, in
    // register order, and a zero coefficient behind them.
    const uint16_t* logs = GeneratorLogs(wordSize_, e);

    // The register shifts by one word per data word; two data words are taken in one pass, the
    // second feedback being known from the first step's lowest cell alone.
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

} // namespace lumetra
