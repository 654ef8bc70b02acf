/*
 * Builds the Reed-Solomon generator polynomial for one field and check-word count, and returns its
 * coefficients as logs in the order the division register reads them. GeneratorLogs caches each
 * result in a per-field slot indexed by the count.
 */
#include "lumetra/encoder/generator_logs.h"
#include "lumetra/encoder/galois_field.h"
#include "lumetra/encoder/published_tables.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace lumetra {
namespace {

// g[k] the coefficient of x^k. Two factors per pass:
// (x + a^i)(x + a^(i+1)) = x^2 + (a^i + a^(i+1)) x + a^(2i+1).
std::unique_ptr<uint16_t[]> Build(int32_t wordSize, int32_t checkCount) {
    const TGaloisTables tables = GaloisTables(wordSize);
    const uint16_t* log = tables.log;
    const uint16_t* power = tables.power;
    const int32_t order = (1 << wordSize) - 1;
    // Multiplies an element by one given as a log; a zero `a` reads log[0] and lands in power's
    // zero tail, so coefficients above the current degree need no test.
    auto times = [&](int32_t a, int32_t logB) -> int32_t { return power[log[a] + logB]; };
    std::vector<int32_t> g(static_cast<size_t>(checkCount) + 1, 0);
    g[0] = 1;
    int32_t degree = 0;
    int32_t i = 1;
    for (; i < checkCount; i += 2, degree += 2) {
        const int32_t logSum = log[power[i] ^ power[i + 1]];
        const int32_t logProduct = (2 * i + 1) % order;
        // Runs downward so each g[k] reads g[k-1] and g[k-2] before they are overwritten.
        for (int32_t k = degree + 2; k >= 2; --k)
            g[k] = g[k - 2] ^ times(g[k - 1], logSum) ^ times(g[k], logProduct);
        g[1] = times(g[0], logSum) ^ times(g[1], logProduct);
        g[0] = times(g[0], logProduct);
    }
    // With an odd count one factor is left over. For example, E = 3 takes one pass for a^1 and
    // a^2, leaving i = 3 equal to E for x + a^3. E = 2 ends with i = 3 and nothing left.
    if (i == checkCount) {
        for (int32_t k = degree + 1; k >= 1; --k) g[k] = times(g[k], i) ^ g[k - 1];
        g[0] = times(g[0], i);
    }
    auto logs = std::make_unique<uint16_t[]>(static_cast<size_t>(checkCount) + 1);
    // g[E] is always 1 and is dropped, so g[E-1] comes first.
    for (int32_t t = 0; t < checkCount; ++t) logs[t] = log[g[checkCount - 1 - t]];
    logs[checkCount] = log[0];
    return logs;
}

} // namespace

const uint16_t* GeneratorLogs(int32_t wordSize, int32_t checkCount) {
    // One table per field (m = 4, 6, 8, 10, 12), one slot per count.
    static std::array<TPublishedTables<uint16_t[], kMaxCheckWords + 1>, 5> fields;
    // (m - 4) / 2 maps m = 4, 6, ..., 12 to slots 0..4.
    return fields[static_cast<size_t>(std::clamp(wordSize, 4, 12) - 4) / 2].Get(
        static_cast<size_t>(checkCount), [&] { return Build(wordSize, checkCount); });
}

} // namespace lumetra
