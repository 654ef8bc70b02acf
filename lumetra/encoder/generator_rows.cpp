#include "lumetra/encoder/generator_rows.h"
#include "lumetra/encoder/galois_field.h"
#include "lumetra/encoder/generator_logs.h"
#include "lumetra/encoder/published_tables.h"

#include <algorithm>
#include <array>
#include <memory>

namespace lumetra {
namespace {

// Rows of E + 1 cells, the last one 0.
size_t RowsSize(int32_t wordSize, int32_t checkCount) {
    return static_cast<size_t>(16 * FeedbackDigits(wordSize)) * static_cast<size_t>(checkCount + 1);
}

// Only the rows of digit values a word can have are formed; row 0 of each digit stays zero. The
// product is linear in the value, so only the rows of single bits take field products; every other
// row is the XOR of the row without its lowest bit and the row of that bit.
void FillRows(int32_t wordSize, int32_t checkCount, uint16_t* rows) {
    const TGaloisTables tables = GaloisTables(wordSize);
    const uint16_t* logs = GeneratorLogs(wordSize, checkCount);
    const auto stride = static_cast<size_t>(checkCount) + 1;
    for (int32_t digit = 0; digit < FeedbackDigits(wordSize); ++digit) {
        uint16_t* digitRows = rows + static_cast<size_t>(16 * digit) * stride;
        std::fill_n(digitRows, stride, 0);
        const int32_t values = std::min(16, 1 << (wordSize - 4 * digit));
        for (int32_t v = 1; v < values; ++v) {
            uint16_t* __restrict row = digitRows + static_cast<size_t>(v) * stride;
            const int32_t lowest = v & -v;
            if (lowest == v) {
                const int32_t logV = tables.log[v << (4 * digit)];
                for (int32_t t = 0; t < checkCount; ++t) row[t] = tables.power[logs[t] + logV];
                row[checkCount] = 0;
            } else {
                const uint16_t* __restrict rest =
                    digitRows + static_cast<size_t>(v - lowest) * stride;
                const uint16_t* __restrict bit = digitRows + static_cast<size_t>(lowest) * stride;
                for (size_t t = 0; t < stride; ++t) row[t] = rest[t] ^ bit[t];
            }
        }
    }
}

} // namespace

const uint16_t* GeneratorRows(int32_t wordSize, int32_t checkCount,
                              std::vector<uint16_t>& scratch) {
    if (!KeepsGeneratorRows(wordSize)) {
        scratch.resize(RowsSize(wordSize, checkCount));
        FillRows(wordSize, checkCount, scratch.data());
        return scratch.data();
    }
    // One table per kept field (m = 4, 6, 8), one slot per count; an 8-bit field has at most 255
    // words.
    static std::array<TPublishedTables<uint16_t[], 256>, 3> fields;
    return fields[static_cast<size_t>(std::clamp(wordSize, 4, 8) - 4) / 2].Get(
        static_cast<size_t>(checkCount), [&] {
            auto rows = std::make_unique<uint16_t[]>(RowsSize(wordSize, checkCount));
            FillRows(wordSize, checkCount, rows.get());
            return rows;
        });
}

} // namespace lumetra
