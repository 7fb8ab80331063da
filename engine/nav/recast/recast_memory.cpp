#include "engine/nav/recast/recast_memory.h"

#include "engine/core/asan_poison.h"
#include "engine/core/block_pool.h"

#include <DetourAlloc.h>
#include <RecastAlloc.h>

#include <cstddef>
#include <limits>
#include <new>

// A live block's header and the slack behind what was asked stay poisoned, so the address
// sanitizer still catches a write past either end (the pool poisons a block given back).

namespace engine {

namespace {

// The libraries free without a size: each block starts with a header that keeps it. Its 16
// bytes keep the caller's memory aligned as malloc's is.
struct alignas(16) BlockHeader {
    std::size_t bytes;  // asked of the pool, header included
};
constexpr std::size_t kHeader = sizeof(BlockHeader);

void* PoolAllocate(std::size_t size) {
    if (size > std::numeric_limits<std::size_t>::max() - kHeader) return nullptr;
    const std::size_t bytes = size + kHeader;
    void* block = nullptr;
    try {
        block = SharedBlockPool().Allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;  // the libraries report a failed build on a null block
    }
    new (block) BlockHeader{bytes};
    char* payload = static_cast<char*>(block) + kHeader;
    WARDEN_POISON(block, kHeader);
    WARDEN_POISON(payload + size, BlockPool::BlockSize(bytes) - bytes);
    return payload;
}

void PoolFree(void* ptr) {
    if (!ptr) return;
    auto* header = reinterpret_cast<BlockHeader*>(static_cast<char*>(ptr) - kHeader);
    WARDEN_UNPOISON(header, kHeader);
    SharedBlockPool().Deallocate(header, header->bytes);
}

void* RecastAllocate(std::size_t size, rcAllocHint) { return PoolAllocate(size); }
void* DetourAllocate(std::size_t size, dtAllocHint) { return PoolAllocate(size); }

}  // namespace

void UseBlockPoolForRecast() {
    // Set once, before the caller's first object of either library; never undone.
    [[maybe_unused]] static const bool installed = [] {
        rcAllocSetCustom(&RecastAllocate, &PoolFree);
        dtAllocSetCustom(&DetourAllocate, &PoolFree);
        return true;
    }();
}

}  // namespace engine
