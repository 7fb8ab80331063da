#include "engine/core/block_pool.h"

#include <bit>
#include <cstdlib>
#include <new>

#include "engine/core/asan_poison.h"

// A block on a free list stays poisoned (all but its link), so the address sanitizer still
// catches a use after it was given back.

namespace engine {

std::size_t BlockPool::ClassOf(std::size_t bytes) {
    if (bytes <= kFineLimit) return bytes == 0 ? 0 : (bytes - 1) / kGranule;
    // 1025..2048 -> the first coarse class, and so on by powers of two.
    return kFineClasses + static_cast<std::size_t>(std::bit_width(bytes - 1)) - 11;
}

std::size_t BlockPool::BlockSize(std::size_t bytes) {
    if (bytes > kMaxPooled) return bytes;
    if (bytes <= kFineLimit) return (ClassOf(bytes) + 1) * kGranule;
    return std::bit_ceil(bytes);
}

void* BlockPool::Allocate(std::size_t bytes) {
    if (bytes <= kMaxPooled) {
        std::lock_guard lock(mutex_);
        FreeBlock*& head = free_[ClassOf(bytes)];
        if (FreeBlock* block = head) {
            head = block->next;
            WARDEN_UNPOISON(block, BlockSize(bytes));
            return block;
        }
    }
    if (void* p = std::malloc(BlockSize(bytes))) return p;
    throw std::bad_alloc();
}

void BlockPool::Deallocate(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > kMaxPooled) {
        std::free(block);
        return;
    }
    std::lock_guard lock(mutex_);
    FreeBlock*& head = free_[ClassOf(bytes)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = head;
    head = freed;
    const std::size_t size = BlockSize(bytes);
    if (size > sizeof(FreeBlock)) WARDEN_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock), size - sizeof(FreeBlock));
}

std::size_t BlockPool::FreeBlocks() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const FreeBlock* head : free_)
        for (const FreeBlock* b = head; b; b = b->next) ++n;
    return n;
}

BlockPool& SharedBlockPool() {
    static BlockPool* pool = new BlockPool;
    return *pool;
}

}  // namespace engine
