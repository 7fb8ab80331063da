#pragma once
// Builds the navigation mesh of the scene floor. Floors are X-Z rectangles at a
// height; blockers are boxes, grown by the agent radius, cut out of them. Floors that
// overlap or touch form one cluster, voxelised on its own small grid; clusters are cached by
// their inputs, so adding a room rebuilds only that room and re-links the rest. Every
// cluster is a separate island of the mesh (no link ever joins two clusters).
#include "engine/nav/nav_backend.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct NavFloorRect {
    float minX, maxX, minZ, maxZ, y;
};

struct NavBlockBox {
    float minX, maxX, minY, maxY, minZ, maxZ;
};

class NavMeshBuilder {
public:
    static constexpr float kCellSize = 0.05f;
    static constexpr float kCellHeight = 0.05f;
    static constexpr float kBlockerMargin = 0.2f;  // blockers grow by the agent radius
    static constexpr float kAgentHeight = 1.f;

    // The backend outlives the builder.
    explicit NavMeshBuilder(NavBackend* backend);
    ~NavMeshBuilder();
    NavMeshBuilder(const NavMeshBuilder&) = delete;
    NavMeshBuilder& operator=(const NavMeshBuilder&) = delete;

    // Replaces the mesh. False (and no mesh) when nothing is walkable.
    bool Build(const std::vector<NavFloorRect>& floors, const std::vector<NavBlockBox>& blockers);
    void Clear();

    // Switches to another backend, dropping the mesh and the cache.
    void SetBackend(NavBackend* backend);
    const NavBackendMesh* mesh() const { return mesh_.get(); }
    // Island of a polygon of the current mesh; -1 for an unknown reference.
    int IslandOf(NavPolyRef ref) const;
    const std::vector<NavPolyRef>& IslandPolys(int island) const { return islandPolys_[static_cast<size_t>(island)]; }
    int PolyCount() const { return static_cast<int>(polyIsland_.size()); }
    // Clusters voxelised by the last Build (the others came from the cache).
    int LastBuiltClusters() const { return lastBuilt_; }

private:
    struct Cluster;
    struct CachedMesh;
    std::unique_ptr<NavClusterPolys> BuildCluster(const Cluster& cluster, const std::vector<NavFloorRect>& floors,
                             const std::vector<NavBlockBox>& blockers);
    void LabelIslands();
    void RecycleIslands();
    void GroupClusters(const std::vector<NavFloorRect>& floors, const std::vector<NavBlockBox>& blockers);
    CachedMesh* Cache(const Cluster& cluster, std::unique_ptr<NavClusterPolys> mesh);
    void DropUnusedCache();

    NavBackend* backend_;
    std::unique_ptr<NavBackendMesh> mesh_;
    std::vector<int> polyIsland_;
    std::vector<std::vector<NavPolyRef>> islandPolys_;
    // Kept between builds so that a rebuild reuses their room: emptied island lists, and the
    // scratch of the island walk.
    std::vector<std::vector<NavPolyRef>> spareIslands_;
    std::vector<int> islandStack_;
    std::vector<int> islandLinks_;
    std::vector<std::unique_ptr<CachedMesh>> cache_;
    // Scratch of Build, kept so that a rebuild reuses its room: the floor grouping, the
    // clusters (the first clusterCount_ are this build's), the parts merged, and cache
    // entries dropped with their key's room.
    std::vector<int> parent_;
    std::vector<int> clusterOf_;
    std::vector<Cluster> clusters_;
    size_t clusterCount_ = 0;
    std::vector<const NavClusterPolys*> parts_;
    std::vector<std::unique_ptr<CachedMesh>> spareCache_;
    std::vector<unsigned char> mask_;  // scratch: walkable cells of the cluster being built
    int lastBuilt_ = 0;
};

}  // namespace engine
