#pragma once
// Builds the Detour mesh of the scene floor with Recast. Floors are X-Z rectangles at a
// height; blockers are boxes, grown by the agent radius, cut out of them. Floors that
// overlap or touch form one cluster, voxelised on its own small grid; clusters are cached by
// their inputs, so adding a room rebuilds only that room and re-links the rest. Every
// cluster is a separate island of the mesh (no link ever joins two clusters).
#include <DetourNavMesh.h>

#include <cstdint>
#include <memory>
#include <vector>

struct rcPolyMesh;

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

    NavMeshBuilder();
    ~NavMeshBuilder();
    NavMeshBuilder(const NavMeshBuilder&) = delete;
    NavMeshBuilder& operator=(const NavMeshBuilder&) = delete;

    // Replaces the mesh. False (and no mesh) when nothing is walkable.
    bool Build(const std::vector<NavFloorRect>& floors, const std::vector<NavBlockBox>& blockers);
    void Clear();

    dtNavMesh* mesh() const { return mesh_; }
    // Island of a polygon of the current mesh; -1 for an unknown reference.
    int IslandOf(dtPolyRef ref) const;
    const std::vector<dtPolyRef>& IslandPolys(int island) const { return islandPolys_[static_cast<size_t>(island)]; }
    int PolyCount() const { return static_cast<int>(polyIsland_.size()); }
    // Clusters voxelised by the last Build (the others came from the cache).
    int LastBuiltClusters() const { return lastBuilt_; }

private:
    struct Cluster;
    struct CachedMesh;
    rcPolyMesh* BuildCluster(const Cluster& cluster, const std::vector<NavFloorRect>& floors,
                             const std::vector<NavBlockBox>& blockers);
    void LabelIslands();

    dtNavMesh* mesh_ = nullptr;
    std::vector<int> polyIsland_;
    std::vector<std::vector<dtPolyRef>> islandPolys_;
    std::vector<std::unique_ptr<CachedMesh>> cache_;
    std::vector<unsigned char> mask_;  // scratch: walkable cells of the cluster being built
    int lastBuilt_ = 0;
};

}  // namespace engine
