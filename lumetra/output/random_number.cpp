#include "lumetra/output/random_number.h"

#include <atomic>
#include <chrono>

namespace lumetra {
namespace {

// Seeded once per process from the clock, so that two processes writing into one folder do not
// walk the same names.
std::atomic<uint64_t> state{
    static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};

} // namespace

// splitmix64: each call takes its own step of an atomic counter, then scrambles it.
uint32_t RandomNumber() {
    uint64_t z = state.fetch_add(0x9E3779B97F4A7C15u, std::memory_order_relaxed);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

} // namespace lumetra
