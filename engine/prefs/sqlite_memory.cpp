/*
 * Implements SQLite's allocator callbacks on top of SharedBlockPool. Each block starts with a
 * 16-byte header that holds its usable size, and SQLite sees only the address behind it; freeing,
 * resizing and size queries step back to that header. Installation is attempted once per process
 * and has to come before SQLite initialises, because sqlite3_config is refused afterwards.
 */
#include "engine/prefs/sqlite_memory.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstring>
#include <new>

#include "engine/core/block_pool.h"

namespace engine {
namespace {

// Every block carries its requested size in front, since SQLite frees without giving one.
constexpr std::size_t kHeader = 16;

std::size_t& SizeOf(void* block) { return *reinterpret_cast<std::size_t*>(static_cast<char*>(block) - kHeader); }

void* PoolMalloc(int bytes) {
    if (bytes <= 0) return nullptr;
    // The stored size is the pool's rounded figure less the header, not the number SQLite asked
    // for. PoolRealloc can therefore grow a block in place up to that size, and PoolFree hands
    // back the same size that was allocated.
    const std::size_t usable = BlockPool::BlockSize(static_cast<std::size_t>(bytes) + kHeader) - kHeader;
    try {
        char* raw = static_cast<char*>(SharedBlockPool().Allocate(usable + kHeader));
        *reinterpret_cast<std::size_t*>(raw) = usable;
        return raw + kHeader;
    } catch (const std::bad_alloc&) {
        // SQLite is C code that expects null when memory runs out, so the exception must not
        // travel through it.
        return nullptr;
    }
}

void PoolFree(void* block) {
    if (!block) return;
    SharedBlockPool().Deallocate(static_cast<char*>(block) - kHeader, SizeOf(block) + kHeader);
}

void* PoolRealloc(void* block, int bytes) {
    if (!block) return PoolMalloc(bytes);
    if (bytes <= 0) {
        PoolFree(block);
        return nullptr;
    }
    const std::size_t have = SizeOf(block);
    if (static_cast<std::size_t>(bytes) <= have) return block;
    void* grown = PoolMalloc(bytes);
    // The old block is left allocated here, since SQLite goes on using it when a resize fails.
    if (!grown) return nullptr;
    std::memcpy(grown, block, have);
    PoolFree(block);
    return grown;
}

int PoolSize(void* block) { return block ? static_cast<int>(SizeOf(block)) : 0; }

int PoolRoundup(int bytes) {
    if (bytes <= 0) return bytes;
    return static_cast<int>(BlockPool::BlockSize(static_cast<std::size_t>(bytes) + kHeader) - kHeader);
}

int PoolInit(void*) { return SQLITE_OK; }
void PoolShutdown(void*) {}

}  // namespace

bool UseSqlitePooledMemory() {
    static const bool installed = [] {
        static const sqlite3_mem_methods methods = {PoolMalloc, PoolFree, PoolRealloc, PoolSize,
                                                    PoolRoundup, PoolInit, PoolShutdown, nullptr};
        return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
    }();
    return installed;
}

}  // namespace engine
