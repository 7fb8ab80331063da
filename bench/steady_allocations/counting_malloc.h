#pragma once
// The allocation counter of counting_malloc.cpp: every malloc, calloc and realloc of the
// process (operator new included) adds one while counting is on.
#include <atomic>
#include <cstdint>

namespace steady_allocations {

inline std::atomic<bool> counting{false};
inline std::atomic<std::int64_t> allocations{0};

inline void NoteAllocation() {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace steady_allocations
