// The native libraries' memory on the block pool: their blocks come off the pool's free lists
// and go back to them (poisoned while free under the address sanitizer).
#include "engine/core/block_pool.h"
#include "engine/nav/recast/recast_nav_backend.h"
#include "engine/nav/nav_backend.h"

#include <DetourAlloc.h>
#include <RecastAlloc.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using engine::SharedBlockPool;

TEST(RecastMemory, BothLibrariesAllocateFromTheBlockPoolAndGiveBlocksBack) {
    const std::unique_ptr<engine::NavBackend> backend = engine::MakeRecastNavBackend();
    struct Case {
        const char* library;
        void* (*alloc)(size_t);
        void (*free)(void*);
    };
    const Case cases[] = {
        {"recast", [](size_t n) { return rcAlloc(n, RC_ALLOC_TEMP); }, &rcFree},
        {"detour", [](size_t n) { return dtAlloc(n, DT_ALLOC_PERM); }, &dtFree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        constexpr size_t kAsked = 104;  // the pool's block is larger: its header and 8 bytes of slack
        void* block = c.alloc(kAsked);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
        c.free(block);
        const size_t freeBlocks = SharedBlockPool().FreeBlocks();
        void* again = c.alloc(kAsked);
        EXPECT_EQ(again, block);
        EXPECT_EQ(SharedBlockPool().FreeBlocks(), freeBlocks - 1);
#if defined(__SANITIZE_ADDRESS__)
        EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(again) - 1));      // the header
        EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(again) + kAsked));  // the slack
        EXPECT_FALSE(__asan_address_is_poisoned(static_cast<char*>(again) + kAsked - 1));
#endif
        c.free(again);
        EXPECT_EQ(SharedBlockPool().FreeBlocks(), freeBlocks);
#if defined(__SANITIZE_ADDRESS__)
        EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(again) + 16));  // a use after free
#endif
    }
}

}  // namespace
