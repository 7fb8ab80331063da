// The helpers that keep steady play off the system allocator: the block pool behind routine
// frames, tweens and the save's database, the in-place callable, and the in-place stable sort.
#include "engine/core/block_pool.h"
#include "engine/core/inline_function.h"
#include "engine/core/insertion_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

TEST(BlockPool, AFreedBlockIsHandedOutAgainForTheSameSizeClassOnly) {
    // A size to ask for, another size that must share its blocks, and one that must not.
    struct Case {
        std::size_t asked, sameClass, otherClass;
    };
    // The rows sit on the class borders. Up to 1024 the classes are 16 bytes apart, so 40 belongs
    // to 33 to 48. Above that they double: 1500 shares a block size with 2048 but not with 2049.
    const Case cases[] = {
        {1, 16, 17},
        {40, 33, 49},
        {1000, 993, 1009},
        {1024, 1009, 1025},
        {1500, 2048, 2049},
        {5000, 8192, 8193},
        {engine::BlockPool::kMaxPooled, engine::BlockPool::kMaxPooled / 2 + 1, engine::BlockPool::kMaxPooled / 2},
    };
    // All cases share this pool, so each must leave its free list empty or the next count of one
    // free block would be wrong.
    engine::BlockPool pool;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(engine::BlockPool::BlockSize(c.asked), engine::BlockPool::BlockSize(c.sameClass));
        EXPECT_NE(engine::BlockPool::BlockSize(c.asked), engine::BlockPool::BlockSize(c.otherClass));
        EXPECT_GE(engine::BlockPool::BlockSize(c.asked), c.asked);
        void* block = pool.Allocate(c.asked);
        std::fill_n(static_cast<unsigned char*>(block), c.asked, 0xAB);  // the whole size is usable
        pool.Deallocate(block, c.asked);
        EXPECT_EQ(pool.FreeBlocks(), 1u);
        // With one block free, a request from another class must not take it; the next request,
        // from the same class, must.
        void* other = pool.Allocate(c.otherClass);
        EXPECT_NE(other, block);
        void* again = pool.Allocate(c.sameClass);
        EXPECT_EQ(again, block);
        EXPECT_EQ(pool.FreeBlocks(), 0u);
        pool.Deallocate(again, c.sameClass);
        pool.Deallocate(other, c.otherClass);
        // (Leave the pool empty for the next case.)
        EXPECT_EQ(pool.Allocate(c.sameClass), again);
        EXPECT_EQ(pool.Allocate(c.otherClass), other);
        // The blocks are freed directly, past the pool, which is right only as long as the pool
        // gets its memory from malloc. Both were taken out again first, so the pool no longer
        // holds them.
        std::free(again);
        std::free(other);
    }
}

TEST(BlockPool, BlocksAboveTheLimitGoStraightBackToTheSystem) {
    engine::BlockPool pool;
    const std::size_t big = engine::BlockPool::kMaxPooled + 1;
    EXPECT_EQ(engine::BlockPool::BlockSize(big), big);
    pool.Deallocate(pool.Allocate(big), big);
    EXPECT_EQ(pool.FreeBlocks(), 0u);
}

TEST(BlockPool, SharedPooledObjectsReuseTheirMemory) {
    struct Node {
        int value[10];
    };
    // allocate_shared puts the object and its reference counts into one block taken through this
    // allocator. The second object has the same type, hence the same size, and gets the block that
    // the reset gave back.
    engine::PoolAllocator<Node> alloc;
    std::shared_ptr<Node> first = std::allocate_shared<Node>(alloc);
    Node* where = first.get();
    first.reset();
    std::shared_ptr<Node> second = std::allocate_shared<Node>(alloc);
    EXPECT_EQ(second.get(), where);
}

TEST(InlineFunction, KeepsItsCapturesThroughCopiesMovesAndResets) {
    int calls = 0;
    const double a = 1.5, b = 2.5, c = 3.5;
    // Captured as a pointer, so all copies of the callable count into the same variable; the four
    // calls below add up to 4.
    int* counter = &calls;
    engine::InlineFunction<int(int)> f = [counter, a, b, c](int x) {
        ++*counter;
        return x + static_cast<int>(a + b + c);  // 7.5 -> 7
    };
    ASSERT_TRUE(f);
    EXPECT_EQ(f(1), 8);
    engine::InlineFunction<int(int)> copy = f;
    EXPECT_EQ(copy(2), 9);
    engine::InlineFunction<int(int)> moved = std::move(f);
    EXPECT_FALSE(f);  // NOLINT(bugprone-use-after-move): a moved-from callable is empty
    EXPECT_EQ(moved(3), 10);
    copy = nullptr;
    EXPECT_FALSE(copy);
    copy = moved;
    EXPECT_EQ(copy(0), 7);
    EXPECT_EQ(calls, 4);

    // The captures are destroyed exactly once, whatever is done with the callable.
    auto token = std::make_shared<int>(0);
    {
        // The token's count shows how many captures are alive. Token, holder and other make 3.
        // Moving over other destroys its old capture and empties holder, leaving 2; copying back
        // makes 3 again, and the end of the scope leaves 1.
        engine::InlineFunction<void()> holder = [token] {};
        engine::InlineFunction<void()> other = holder;
        EXPECT_EQ(token.use_count(), 3);
        other = std::move(holder);
        EXPECT_EQ(token.use_count(), 2);
        holder = other;
        EXPECT_EQ(token.use_count(), 3);
    }
    EXPECT_EQ(token.use_count(), 1);
}

TEST(StableInsertionSort, OrdersAsStdStableSortDoes) {
    // Keys with many ties, so stability shows: equal keys must keep their original order.
    std::mt19937 random(7);
    for (int size : {0, 1, 2, 3, 8, 31, 100}) {
        // One key makes every item a tie, three give many ties, and fifty give few in the smaller
        // lists.
        for (int keys : {1, 3, 50}) {
            SCOPED_TRACE(testing::Message() << size << " items, " << keys << " keys");
            std::vector<std::pair<int, int>> items;
            // The second number is the item's original position. The comparison ignores it, but
            // the final check does not, so two equal keys in swapped order make the test fail.
            for (int i = 0; i < size; ++i) items.emplace_back(static_cast<int>(random() % keys), i);
            auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
            std::vector<std::pair<int, int>> expected = items;
            std::stable_sort(expected.begin(), expected.end(), byKey);
            engine::StableInsertionSort(items.begin(), items.end(), byKey);
            EXPECT_EQ(items, expected);
        }
    }
}

}  // namespace
