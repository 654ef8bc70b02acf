#pragma once

#include <atomic>

namespace lumetra {

// A table built on first use and shared read-only for the life of the process, without a lock.
// Callers that find the slot empty at the same time may each build one; the first to publish it
// wins and the others free theirs. `build` returns a std::unique_ptr to the table.
template <class Table, class Build>
const Table* PublishOnce(std::atomic<const Table*>& slot, Build build) {
    const Table* current = slot.load(std::memory_order_acquire);
    if (current != nullptr) return current;
    auto built = build();
    if (slot.compare_exchange_strong(current, built.get(), std::memory_order_acq_rel,
                                     std::memory_order_acquire))
        return built.release();
    return current;
}

} // namespace lumetra
