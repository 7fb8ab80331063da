// Counts every heap allocation of the process, from any library or thread, while the counter is
// on. The C allocator's entry points are replaced for the whole program and hand on to the C
// library's own, so memory from either side may be freed by the other.
#include "counting_malloc.h"

#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) {
    steady_allocations::NoteAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    steady_allocations::NoteAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    steady_allocations::NoteAllocation();
    return __libc_realloc(block, size);
}
}
