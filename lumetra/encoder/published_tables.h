#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace lumetra {

// Tables built on first use and shared read-only, without a lock: callers that find a slot empty
// at the same time may each build one; the first to publish it wins and the others free theirs.
// The tables are freed with their owner (a static), so a host that unloads the library keeps no
// memory of it. Table may be an array type (uint16_t[]).
template <class Table, size_t Count> class TPublishedTables {
    using Element = std::remove_extent_t<Table>;

public:
    TPublishedTables() = default;
    TPublishedTables(const TPublishedTables&) = delete;
    TPublishedTables& operator=(const TPublishedTables&) = delete;
    ~TPublishedTables() {
        for (auto& slot : slots_)
            std::default_delete<Table>()(
                const_cast<Element*>(slot.load(std::memory_order_acquire)));
    }

    // `build` returns a std::unique_ptr<Table>.
    template <class Build> const Element* Get(size_t index, Build build) {
        std::atomic<const Element*>& slot = slots_[index];
        const Element* current = slot.load(std::memory_order_acquire);
        if (current != nullptr) return current;
        std::unique_ptr<Table> built = build();
        if (slot.compare_exchange_strong(current, built.get(), std::memory_order_acq_rel,
                                         std::memory_order_acquire))
            return built.release();
        return current;
    }

private:
    std::array<std::atomic<const Element*>, Count> slots_{};
};

} // namespace lumetra
