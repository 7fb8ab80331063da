#pragma once
// The counters of counting_new.h, for the further sources of a test program whose one
// source includes counting_new.h: operator new counts into `allocations` while
// `countAllocations` is up.
#include <atomic>

inline std::atomic<bool> countAllocations{false};
inline std::atomic<long> allocations{0};
