/*
 * Turns floor rectangles and blocker boxes into one merged mesh whose polygons are labelled by
 * island. Build groups touching floors into clusters and gives each a key made from its inputs; a
 * cluster with a matching cache entry reuses that mesh, while the others are drawn into a cell
 * mask and voxelised by the backend. The parts are then merged, and the polygon links are walked
 * to number the islands. Cache entries own the cluster meshes and the merge list just borrows
 * them. Working storage lives in the builder and is overwritten by the next build.
 */
#include "engine/nav/nav_mesh_builder.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Every cluster shares one vertical frame so their meshes can be merged as they are.
constexpr float kBaseY = -50.f;
constexpr float kTopY = 350.f;
constexpr int kVertsPerPoly = 6;
constexpr unsigned short kWalkFlag = 1;  // the default query filter passes any non-zero flag

// Gaps of up to one cell still count as touching, but a height difference of 0.25 or more
// separates floors. Where the Z ranges meet, a floor ending at x = 1 joins one starting at 1.04,
// not one starting at 1.1.
bool Touch(const NavFloorRect& a, const NavFloorRect& b) {
    constexpr float eps = NavMeshBuilder::kCellSize;
    return a.minX <= b.maxX + eps && b.minX <= a.maxX + eps && a.minZ <= b.maxZ + eps && b.minZ <= a.maxZ + eps &&
           std::fabs(a.y - b.y) < 0.25f;
}

// Root of i's group, shortening the chain on the way: with 0 -> 1 -> 2 -> 3, Find(0) points 0 at
// 2, moves to 2 and ends at 3.
int Find(std::vector<int>& parent, int i) {
    while (parent[static_cast<size_t>(i)] != i) i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    return i;
}

// A blocker matters to a floor unless it lies wholly above head height or under the floor.
bool BlocksAt(const NavBlockBox& b, float floorY) {
    // For a floor at 0, a box starting at 0.9 blocks and one starting at 1.0 does not. The 0.01
    // keeps rounding from losing a box whose top is flush with the floor.
    return b.maxY >= floorY - 0.01f && b.minY < floorY + NavMeshBuilder::kAgentHeight;
}

}  // namespace

struct NavMeshBuilder::Cluster {
    // Indices into the floors given to Build, so they mean nothing after that build.
    std::vector<int> floors;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0, y = 0;
    std::vector<int> blockers;  // blockers whose grown box reaches the cluster
    // The height, then four bounds per floor and four per blocker. Blocker heights are left out
    // because they just decide whether a box is listed; the cut itself is made in X and Z.
    std::vector<float> key;
};

struct NavMeshBuilder::CachedMesh {
    std::vector<float> key;
    std::unique_ptr<NavClusterPolys> mesh;
    bool used = false;
};

NavMeshBuilder::NavMeshBuilder(NavBackend* backend) : backend_(backend) {}
NavMeshBuilder::~NavMeshBuilder() { Clear(); }

void NavMeshBuilder::SetBackend(NavBackend* backend) {
    // The mesh and the cached parts came from the old backend, so they are freed before the
    // pointer changes.
    Clear();
    backend_ = backend;
}

void NavMeshBuilder::Clear() {
    mesh_.reset();
    polyIsland_.clear();
    RecycleIslands();
    cache_.clear();
    spareCache_.clear();
}

bool NavMeshBuilder::Build(const std::vector<NavFloorRect>& floors, const std::vector<NavBlockBox>& blockers) {
    // Pointers obtained from mesh() die here, even if the build then fails; NavWorld lowers its
    // ready flag before calling.
    mesh_.reset();
    polyIsland_.clear();
    RecycleIslands();
    lastBuilt_ = 0;
    GroupClusters(floors, blockers);

    // Reuse cached cluster meshes; voxelise the new ones.
    for (auto& c : cache_) c->used = false;
    parts_.clear();
    for (size_t ci = 0; ci < clusterCount_; ++ci) {
        const Cluster& cl = clusters_[ci];
        CachedMesh* hit = nullptr;
        // Keys are compared value by value in order, so the same floors listed in another order
        // are voxelised again.
        for (auto& c : cache_)
            if (!c->used && c->key == cl.key) {
                hit = c.get();
                break;
            }
        if (!hit) {
            std::unique_ptr<NavClusterPolys> built = BuildCluster(cl, floors, blockers);
            ++lastBuilt_;
            // A failure is not cached, so the next build tries this cluster again; it still counts
            // in lastBuilt_.
            if (!built) continue;
            hit = Cache(cl, std::move(built));
        }
        hit->used = true;
        // A fully blocked floor gives an empty mesh: it stays cached to save the work next time
        // but adds no part.
        if (hit->mesh->PolyCount() > 0) parts_.push_back(hit->mesh.get());
    }
    // The pointers in parts_ stay good: their entries are marked used, and moving an entry within
    // the cache does not move its mesh.
    DropUnusedCache();
    if (parts_.empty()) return false;

    NavMeshConfig config;
    config.walkableHeight = kAgentHeight;
    config.walkableRadius = kBlockerMargin;
    config.walkableClimb = 0.2f;
    config.cellSize = kCellSize;
    config.cellHeight = kCellHeight;
    mesh_ = backend_->BuildMesh(parts_, config);
    if (!mesh_) return false;
    LabelIslands();
    return true;
}

// Groups touching floors into the first clusterCount_ of clusters_, each with its blockers
// and the key it is cached by.
void NavMeshBuilder::GroupClusters(const std::vector<NavFloorRect>& floors, const std::vector<NavBlockBox>& blockers) {
    const int n = static_cast<int>(floors.size());
    std::vector<int>& parent = parent_;
    parent.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) parent[static_cast<size_t>(i)] = i;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (Touch(floors[static_cast<size_t>(i)], floors[static_cast<size_t>(j)]))
                parent[static_cast<size_t>(Find(parent, i))] = Find(parent, j);
    clusterCount_ = 0;
    clusterOf_.assign(static_cast<size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        const NavFloorRect& f = floors[static_cast<size_t>(i)];
        // Too thin to hold a cell, so it gets no area, yet it has taken part in the grouping and
        // may be its group's root or the bridge between two floors.
        if (f.maxX - f.minX < kCellSize || f.maxZ - f.minZ < kCellSize) continue;
        const int root = Find(parent, i);
        // Indexed by root floor, not by i; it stays -1 until the group's first usable floor opens
        // a cluster.
        int& c = clusterOf_[static_cast<size_t>(root)];
        if (c < 0) {
            c = static_cast<int>(clusterCount_);
            // Slots from earlier builds are reused with their old contents, so a field added to
            // Cluster needs resetting here too.
            if (clusterCount_ == clusters_.size()) clusters_.emplace_back();
            Cluster& nc = clusters_[clusterCount_++];
            nc.floors.clear();
            nc.blockers.clear();
            nc.key.clear();
            // The first usable floor sets the height at which the whole cluster is voxelised, even
            // if the others differ slightly.
            nc.minX = f.minX, nc.maxX = f.maxX, nc.minZ = f.minZ, nc.maxZ = f.maxZ, nc.y = f.y;
        }
        Cluster& cl = clusters_[static_cast<size_t>(c)];
        cl.floors.push_back(i);
        cl.minX = std::min(cl.minX, f.minX), cl.maxX = std::max(cl.maxX, f.maxX);
        cl.minZ = std::min(cl.minZ, f.minZ), cl.maxZ = std::max(cl.maxZ, f.maxZ);
    }
    // A second pass, because blockers are tested against the cluster's final bounds. Those bounds
    // are one box around its floors, so a blocker in the notch of an L-shaped cluster is listed
    // and enters the key though it may cut nothing.
    for (size_t ci = 0; ci < clusterCount_; ++ci) {
        Cluster& cl = clusters_[ci];
        cl.key.push_back(cl.y);
        for (int fi : cl.floors) {
            const NavFloorRect& f = floors[static_cast<size_t>(fi)];
            cl.key.insert(cl.key.end(), {f.minX, f.maxX, f.minZ, f.maxZ});
        }
        for (int bi = 0; bi < static_cast<int>(blockers.size()); ++bi) {
            const NavBlockBox& b = blockers[static_cast<size_t>(bi)];
            if (b.minX - kBlockerMargin > cl.maxX || b.maxX + kBlockerMargin < cl.minX ||
                b.minZ - kBlockerMargin > cl.maxZ || b.maxZ + kBlockerMargin < cl.minZ || !BlocksAt(b, cl.y))
                continue;
            cl.blockers.push_back(bi);
            cl.key.insert(cl.key.end(), {b.minX, b.maxX, b.minZ, b.maxZ});
        }
    }
}

// A new cache entry for a cluster just voxelised, on the room of a dropped one when there is one.
NavMeshBuilder::CachedMesh* NavMeshBuilder::Cache(const Cluster& cluster, std::unique_ptr<NavClusterPolys> mesh) {
    if (spareCache_.empty()) {
        cache_.push_back(std::make_unique<CachedMesh>());
    } else {
        cache_.push_back(std::move(spareCache_.back()));
        spareCache_.pop_back();
    }
    // The entry sits on the heap behind a unique_ptr, so this pointer survives later growth of
    // cache_.
    CachedMesh* entry = cache_.back().get();
    entry->key.assign(cluster.key.begin(), cluster.key.end());
    entry->mesh = std::move(mesh);
    return entry;
}

// Entries this build did not use go to the spares, their meshes freed; the rest keep their order.
void NavMeshBuilder::DropUnusedCache() {
    // Used entries slide down over the gaps: with used, unused, used, the third moves to slot 1
    // and the resize to 2 cuts off the emptied slot.
    size_t kept = 0;
    for (size_t i = 0; i < cache_.size(); ++i) {
        if (!cache_[i]->used) {
            cache_[i]->mesh.reset();
            spareCache_.push_back(std::move(cache_[i]));
        } else if (kept++ != i) {
            cache_[kept - 1] = std::move(cache_[i]);
        }
    }
    cache_.resize(kept);
}

std::unique_ptr<NavClusterPolys> NavMeshBuilder::BuildCluster(const Cluster& cl, const std::vector<NavFloorRect>& floors,
                                         const std::vector<NavBlockBox>& blockers) {
    // Grid aligned to the world's cell lattice, so merged clusters line up exactly.
    const float x0 = std::floor(cl.minX / kCellSize) * kCellSize;
    const float z0 = std::floor(cl.minZ / kCellSize) * kCellSize;
    // Counts cells from the snapped origin, plus one spare at the far side: bounds 0.12 to 1.02
    // give an origin of 0.10, then ceil(18.4) + 1 = 20 cells.
    const int w = static_cast<int>(std::ceil((cl.maxX - x0) / kCellSize)) + 1;
    const int h = static_cast<int>(std::ceil((cl.maxZ - z0) / kCellSize)) + 1;
    // Keeps the floor inside the shared vertical frame, between -49 and 349.
    const float y = std::clamp(cl.y, kBaseY + 1.f, kTopY - 1.f);

    // Walkable cells: centres inside a floor and outside every grown blocker.
    mask_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    // Inclusive range of cells whose centres lie within lo..hi, clipped to the grid. With origin
    // 0, the span 0.12 to 0.31 gives cells 2 to 5, centres 0.125 to 0.275. If no centre fits, last
    // ends up below first and fill writes nothing.
    auto cellRange = [](float lo, float hi, float origin, int count, int* first, int* last) {
        *first = std::max(0, static_cast<int>(std::ceil((lo - origin) / kCellSize - 0.5f)));
        *last = std::min(count - 1, static_cast<int>(std::floor((hi - origin) / kCellSize - 0.5f)));
    };
    auto fill = [&](float minX, float maxX, float minZ, float maxZ, unsigned char value) {
        int i0, i1, j0, j1;
        cellRange(minX, maxX, x0, w, &i0, &i1);
        cellRange(minZ, maxZ, z0, h, &j0, &j1);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) mask_[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)] = value;
    };
    for (int fi : cl.floors) {
        const NavFloorRect& f = floors[static_cast<size_t>(fi)];
        fill(f.minX, f.maxX, f.minZ, f.maxZ, 1);
    }
    // Blockers come after the floors because the last write to a cell wins; the other way round,
    // floors would cover the holes again.
    for (int bi : cl.blockers) {
        const NavBlockBox& b = blockers[static_cast<size_t>(bi)];
        fill(b.minX - kBlockerMargin, b.maxX + kBlockerMargin, b.minZ - kBlockerMargin, b.maxZ + kBlockerMargin, 0);
    }

    NavCellGrid grid;
    // Borrowed from mask_, which the next cluster overwrites.
    grid.walkable = mask_.data();
    grid.width = w;
    grid.height = h;
    grid.bmin[0] = x0, grid.bmin[1] = kBaseY, grid.bmin[2] = z0;
    grid.bmax[0] = x0 + static_cast<float>(w) * kCellSize, grid.bmax[1] = kTopY;
    grid.bmax[2] = z0 + static_cast<float>(h) * kCellSize;
    // Floor height in cells above the frame's base: y = 0 gives 50 / 0.05 = 1000.
    grid.spanTop = static_cast<int>(std::lround((y - kBaseY) / kCellHeight));
    NavVoxelConfig config;
    config.cellSize = kCellSize;
    config.cellHeight = kCellHeight;
    // Height and climb are counted in cells here, in world units in Build: 1 / 0.05 = 20 cells,
    // and 4 cells are the 0.2 set there. Change them together.
    config.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / kCellHeight));
    config.walkableClimb = 4;
    config.minRegionArea = 0;
    config.mergeRegionArea = 400;
    config.maxEdgeError = kCellSize * 1.3f;
    config.vertsPerPoly = kVertsPerPoly;
    config.polyFlags = kWalkFlag;
    config.polyArea = 0;
    std::unique_ptr<NavClusterPolys> polys = backend_->VoxeliseCluster(grid, config);
    if (!polys) Log::Warning("Navigation mesh build: a floor could not be voxelised");
    return polys;
}

// Flood fill over polygon links with an explicit stack. It relies on islandPolys_ being empty at
// the start, since an island's number is its index in that list.
void NavMeshBuilder::LabelIslands() {
    const int count = mesh_->PolyCount();
    if (count <= 0) return;
    polyIsland_.assign(static_cast<size_t>(count), -1);
    std::vector<int>& stack = islandStack_;
    std::vector<int>& links = islandLinks_;
    stack.clear();
    for (int start = 0; start < count; ++start) {
        if (polyIsland_[static_cast<size_t>(start)] >= 0) continue;
        const int island = static_cast<int>(islandPolys_.size());
        if (spareIslands_.empty()) {
            islandPolys_.emplace_back();
        } else {
            islandPolys_.push_back(std::move(spareIslands_.back()));
            spareIslands_.pop_back();
        }
        polyIsland_[static_cast<size_t>(start)] = island;
        stack.push_back(start);
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            islandPolys_.back().push_back(mesh_->RefOf(p));
            mesh_->Links(p, &links);
            for (const int q : links) {
                if (q < 0 || q >= count || polyIsland_[static_cast<size_t>(q)] >= 0) continue;
                // Labelled when pushed, not when popped; otherwise a polygon reached from two
                // neighbours would be listed twice.
                polyIsland_[static_cast<size_t>(q)] = island;
                stack.push_back(q);
            }
        }
    }
}

// The island lists go back empty to the spares, so that the next build's lists reuse their room.
void NavMeshBuilder::RecycleIslands() {
    for (std::vector<NavPolyRef>& polys : islandPolys_) {
        // Clearing keeps the capacity, which is what makes a spare list worth holding.
        polys.clear();
        spareIslands_.push_back(std::move(polys));
    }
    islandPolys_.clear();
}

int NavMeshBuilder::IslandOf(NavPolyRef ref) const {
    if (!mesh_ || !ref) return -1;
    const unsigned int p = mesh_->IndexOf(ref);
    // The bounds check also covers a mesh without polygons, for which no labels exist.
    return p < polyIsland_.size() ? polyIsland_[p] : -1;
}

}  // namespace engine
