// The native libraries' memory on the block pool: their blocks come off the pool's free lists
// and go back to them (poisoned while free under the address sanitizer), so that once a scene
// has been built in each of its shapes, rebuilding it takes nothing more from the system.
#include "allocation_counter.h"
#include "engine/core/block_pool.h"
#include "engine/nav/recast/recast_nav_backend.h"
#include "../nav_test_scene.h"

#include <DetourAlloc.h>
#include <RecastAlloc.h>

#include <cstddef>
#include <cstdint>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using engine::SharedBlockPool;
using engine::Vec3;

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

class RecastRebuildMemory : public nav_test::NavScene {};

// Two rooms joined by a corridor, a wall, an agent walking across and an obstacle; the second
// room moves away and back, so every step rebuilds: the room is voxelised anew, the mesh
// merged again, the crowd re-initialised and everyone placed again.
TEST_P(RecastRebuildMemory, ARebuildTakesNothingFromTheSystemOnceEachShapeWasBuilt) {
    Floor({0.f, 0.f, 0.f}, 6.f, 6.f);
    Floor({5.f, 0.f, 0.f}, 4.f, 1.2f);
    engine::NavSurface* room = Floor({9.f, 0.f, 0.f}, 4.f, 4.f);
    Blocker({0.f, 0.5f, 0.f}, {2.f, 1.f, 0.5f});
    engine::NavAgent* walker = Agent({-2.f, 0.f, -2.f});
    Obstacle({-1.f, 0.f, 2.f});
    world().Step(kDt);
    ASSERT_TRUE(walker->SetDestination({10.f, 0.f, 1.f}));
    auto moveRoom = [&](Vec3 to) {
        room->transform().setPosition(to);
        world().Step(kDt);
    };
    const Vec3 home{9.f, 0.f, 0.f}, away{9.f, 0.f, 0.5f};
    for (int i = 0; i < 3; ++i) moveRoom(away), moveRoom(home);  // every shape built, every scratch grown

    countAllocations = true;  // (the counter counts: its operator new is in this test program)
    delete new std::string(64, 'x');
    countAllocations = false;
    ASSERT_GT(allocations.load(), 0);

    const int rebuilds = world().RebuildCount();
    const size_t freeBlocks = SharedBlockPool().FreeBlocks();
    allocations = 0;
    countAllocations = true;
    moveRoom(away);
    moveRoom(home);
    countAllocations = false;
    EXPECT_EQ(world().RebuildCount(), rebuilds + 2);
    EXPECT_TRUE(walker->hasPath());
    EXPECT_EQ(allocations.load(), 0);
    // Nothing more is live than before, so a block the pool had to get from the system would
    // show as one more on its free lists.
    EXPECT_EQ(SharedBlockPool().FreeBlocks(), freeBlocks);
}

INSTANTIATE_TEST_SUITE_P(Native, RecastRebuildMemory,
                         ::testing::Values(engine::NavBackendEntry{"recast", &engine::MakeRecastNavBackend}),
                         ::nav_test::BackendName);

}  // namespace
