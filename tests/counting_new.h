#pragma once
// Replaces the global operator new and delete with versions that count the process's C++
// allocations while `countAllocations` is up, for the tests that check a path allocates
// nothing. The replacements are definitions: include this from exactly one source file of
// a test program; the others of that program include allocation_counter.h.
#include <cstdlib>
#include <new>

#include "allocation_counter.h"

// (GCC cannot see that these replacements pair malloc with free.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (countAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The nothrow form too (std::stable_sort's buffer), so no allocation reaches these deletes
// from the library's own new.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (countAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
