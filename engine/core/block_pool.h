#pragma once
// Recycles heap blocks by size class. A block given back stays on its class's free list and
// is handed out again, so objects that come and go every few frames (routine frames, tweens,
// the save's database buffers) stop reaching the system allocator once their peak count has
// been reached. Pooled memory goes back to the system only when the process ends; blocks
// above kMaxPooled bytes are not pooled. Safe to use from several threads.
#include <array>
#include <cstddef>
#include <mutex>

namespace engine {

class BlockPool {
public:
    static constexpr std::size_t kMaxPooled = std::size_t{1} << 20;

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // At least `bytes` bytes, aligned for any scalar type; throws std::bad_alloc when the
    // system has none left.
    void* Allocate(std::size_t bytes);
    // `bytes` is the size asked of Allocate for this block.
    void Deallocate(void* block, std::size_t bytes) noexcept;
    // What Allocate really gives for a request of `bytes` (the size class).
    static std::size_t BlockSize(std::size_t bytes);

    // Blocks waiting on the free lists (for tests).
    std::size_t FreeBlocks() const;

private:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kFineLimit = 1024;  // classes every 16 bytes up to here, then powers of two
    static constexpr std::size_t kFineClasses = kFineLimit / kGranule;
    static constexpr std::size_t kClasses = kFineClasses + 10;  // 2 KiB .. 1 MiB
    static std::size_t ClassOf(std::size_t bytes);

    struct FreeBlock {
        FreeBlock* next;
    };
    mutable std::mutex mutex_;
    std::array<FreeBlock*, kClasses> free_{};
};

// The process's shared pool. Never destroyed, so blocks may be returned during shutdown.
BlockPool& SharedBlockPool();

// A standard allocator over the shared pool, for std::allocate_shared and containers whose
// nodes come and go.
template <typename T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() noexcept = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(SharedBlockPool().Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SharedBlockPool().Deallocate(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
