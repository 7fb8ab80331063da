#pragma once
// Recast's and Detour's memory on the shared block pool. A mesh rebuild frees and allocates
// the same buffers again (the crowd is re-initialised on every new mesh, the voxeliser's
// fields come and go per cluster), so with the pool a rebuild reuses the blocks of the last
// one instead of asking the system.

namespace engine {

// Routes both libraries' allocations through the pool. Every native backend calls it before
// it makes any of the libraries' objects; only the first call does anything, and the
// libraries are never switched back, so each block is freed by the allocator that gave it.
void UseBlockPoolForRecast();

}  // namespace engine
