#pragma once

#include <cstdint>

namespace lumetra {

// Largest check word count: the words of the largest symbol (32 full-range layers, 12-bit words).
inline constexpr int32_t kMaxCheckWords = 1664;

// The generator g(x) = (x + a^1) ... (x + a^E) of GF(2^m) for E = checkCount (1..kMaxCheckWords)
// as the division register uses it: the logs of g[E-1], ..., g[0], then the log of 0. Each
// polynomial is built on first use per field and count and never changed after, so concurrent
// callers share it safely. m = 4, 6, 8, 10 or 12.
const uint16_t* GeneratorLogs(int32_t wordSize, int32_t checkCount);

} // namespace lumetra
