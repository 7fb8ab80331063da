#pragma once
// The navigation library under NavMeshBuilder and NavWorld: voxelising one cluster of floors,
// merging the clusters into one mesh, the queries on it, and the crowd that steers agents
// over it. The desktop build runs it on the native Recast/Detour/DetourCrowd libraries
// (recast/), the browser build on their WebAssembly build loaded by the page (web/). Only
// the operations the engine uses are here; vectors are float[3] in the library's frame
// (X-Z floor, Y up), the same as the engine's.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

using NavPolyRef = uint32_t;

// How one cluster is voxelised: cells, the walkable span and region partitioning.
struct NavVoxelConfig {
    float cellSize = 0.f;
    float cellHeight = 0.f;
    int walkableHeight = 0;  // in cells
    int walkableClimb = 0;   // in cells
    int minRegionArea = 0;
    int mergeRegionArea = 0;
    float maxEdgeError = 0.f;
    int vertsPerPoly = 0;
    unsigned short polyFlags = 0;
    unsigned char polyArea = 0;
};

// The walkable cells of one cluster: `walkable` holds width x height cells, row by row along
// Z; each walkable cell is one span whose top is at cell `spanTop` above bmin[1].
struct NavCellGrid {
    const unsigned char* walkable = nullptr;
    int width = 0;
    int height = 0;
    float bmin[3] = {};
    float bmax[3] = {};
    int spanTop = 0;
};

// The mesh built from the merged clusters.
struct NavMeshConfig {
    float walkableHeight = 0.f;
    float walkableRadius = 0.f;
    float walkableClimb = 0.f;
    float cellSize = 0.f;
    float cellHeight = 0.f;
};

// Crowd agent settings (the flags are the crowd's update flags).
struct NavAgentParams {
    float radius = 0.f;
    float height = 0.f;
    float maxAcceleration = 0.f;
    float maxSpeed = 0.f;
    float collisionQueryRange = 0.f;
    float pathOptimizationRange = 0.f;
    float separationWeight = 0.f;
    unsigned char updateFlags = 0;
    unsigned char obstacleAvoidanceType = 0;
    unsigned char queryFilterType = 0;
};

enum NavAgentUpdateFlags : unsigned char {
    kNavAnticipateTurns = 1,
    kNavObstacleAvoidance = 2,
    kNavSeparation = 4,
    kNavOptimizeVisibility = 8,
    kNavOptimizeTopology = 16,
};

// Flags of a straight-path corner.
constexpr unsigned char kNavCornerStart = 1;
constexpr unsigned char kNavCornerEnd = 2;

// One band of the crowd's sampled obstacle avoidance.
struct NavObstacleAvoidanceParams {
    float velBias = 0.f;
    float weightDesVel = 0.f;
    float weightCurVel = 0.f;
    float weightSide = 0.f;
    float weightToi = 0.f;
    float horizTime = 0.f;
    unsigned char gridSize = 0;
    unsigned char adaptiveDivs = 0;
    unsigned char adaptiveRings = 0;
    unsigned char adaptiveDepth = 0;
};

// The polygons of one voxelised cluster, before merging.
class NavClusterPolys {
public:
    virtual ~NavClusterPolys() = default;
    virtual int PolyCount() const = 0;
};

// The merged mesh: one tile holding every cluster.
class NavBackendMesh {
public:
    virtual ~NavBackendMesh() = default;
    virtual int PolyCount() const = 0;
    virtual NavPolyRef RefOf(int poly) const = 0;
    // Index in the tile of a reference of this mesh (not checked).
    virtual unsigned int IndexOf(NavPolyRef ref) const = 0;
    // Tile indices of the polygons linked to `poly`, in link order.
    virtual void Links(int poly, std::vector<int>* out) const = 0;
};

// Queries on a mesh with the default filter (every walkable polygon).
class NavBackendQuery {
public:
    virtual ~NavBackendQuery() = default;
    virtual bool Init(const NavBackendMesh& mesh, int maxNodes) = 0;
    // False when the search failed; *ref is 0 when it found nothing.
    virtual bool FindNearestPoly(const float* center, const float* halfExtents, NavPolyRef* ref, float* nearest) = 0;
    // Every polygon overlapping the box, in the mesh's tree order.
    virtual void QueryPolygons(const float* center, const float* halfExtents, std::vector<NavPolyRef>* out) = 0;
    virtual bool ClosestPointOnPoly(NavPolyRef ref, const float* pos, float* closest) = 0;
    // Polygons from start to end (or towards it, when cut short); their count.
    virtual int FindPath(NavPolyRef start, NavPolyRef end, const float* startPos, const float* endPos, NavPolyRef* path,
                         int maxPath) = 0;
};

// The crowd; agents are named by their slot.
class NavBackendCrowd {
public:
    virtual ~NavBackendCrowd() = default;
    virtual bool Init(int maxAgents, float maxAgentRadius, const NavBackendMesh& mesh) = 0;
    virtual void SetObstacleAvoidanceParams(int band, const NavObstacleAvoidanceParams& params) = 0;
    virtual int AddAgent(const float* pos, const NavAgentParams& params) = 0;  // -1 when full
    virtual void RemoveAgent(int idx) = 0;
    virtual void UpdateAgentParams(int idx, const NavAgentParams& params) = 0;
    virtual NavAgentParams AgentParams(int idx) const = 0;
    virtual bool HasSlot(int idx) const = 0;  // within the crowd's capacity
    virtual bool IsActive(int idx) const = 0;
    virtual bool HasTarget(int idx) const = 0;
    virtual void ResetMoveTarget(int idx) = 0;
    virtual void RequestMoveVelocity(int idx, const float* vel) = 0;
    // Zeroes the desired, steered and actual velocity.
    virtual void StopAgent(int idx) = 0;
    virtual void Position(int idx, float* out) const = 0;
    // Holds the agent at `pos` with no velocity (its corridor untouched).
    virtual void Pin(int idx, const float* pos) = 0;
    virtual void Velocity(int idx, float* out) const = 0;
    // The corners the last update steered by; their count.
    virtual int Corners(int idx, float* verts, unsigned char* flags, int maxCorners) const = 0;
    virtual NavPolyRef FirstPoly(int idx) const = 0;
    // Gives the agent a planned path ending at `target` on `targetRef`: its corridor is set
    // and its move request is valid at once (no search of the crowd's own).
    virtual void SetPath(int idx, const float* target, NavPolyRef targetRef, const NavPolyRef* path, int count) = 0;
    // Sets the agent at `pos` on `ref` with a corridor of that polygon alone.
    virtual void PlaceOn(int idx, NavPolyRef ref, const float* pos) = 0;
    // Corners of the agent's corridor as it stands now; their count.
    virtual int FindCorners(int idx, float* verts, unsigned char* flags, int maxCorners) = 0;
    // Moves the agent along the mesh surface towards `pos`, keeping its corridor.
    virtual void MoveAlongSurface(int idx, const float* pos) = 0;
    virtual void Update(float dt) = 0;
};

class NavBackend {
public:
    virtual ~NavBackend() = default;
    virtual const char* Name() const = 0;
    // Polygons of one cluster; nullptr when it could not be voxelised.
    virtual std::unique_ptr<NavClusterPolys> VoxeliseCluster(const NavCellGrid& grid, const NavVoxelConfig& config) = 0;
    // The mesh of the clusters merged; nullptr (with a log line) when it could not be built.
    virtual std::unique_ptr<NavBackendMesh> BuildMesh(const std::vector<const NavClusterPolys*>& parts,
                                                      const NavMeshConfig& config) = 0;
    virtual std::unique_ptr<NavBackendQuery> MakeQuery() = 0;
    virtual std::unique_ptr<NavBackendCrowd> MakeCrowd() = 0;
};

struct NavBackendEntry {
    const char* name;
    std::unique_ptr<NavBackend> (*make)();
};

// The backends built into this program, the default first.
const std::vector<NavBackendEntry>& NavBackends();
std::unique_ptr<NavBackend> MakeDefaultNavBackend();

}  // namespace engine
