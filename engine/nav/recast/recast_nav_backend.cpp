/*
 * Builds navigation meshes from grids of walkable cells with Recast, then finds paths and steers
 * agents on them with Detour and DetourCrowd. VoxeliseCluster turns one grid into a polygon mesh,
 * BuildMesh merges such meshes into a Detour mesh with a single tile, and a query or crowd is then
 * tied to that mesh by its Init. Arguments of the abstract types are cast down without a check, so
 * objects of different backends must not be mixed. Queries and crowds keep a plain pointer to the
 * Detour mesh, so the mesh has to outlive their use of it.
 */
#include "engine/nav/recast/recast_nav_backend.h"

#include "engine/core/block_pool.h"
#include "engine/core/log.h"
#include "engine/nav/recast/recast_memory.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace engine {

namespace {

// NavPolyRef arrays go straight to Detour as dtPolyRef arrays, without conversion. A Detour built
// with 64-bit references would stop the compilation here.
static_assert(sizeof(dtPolyRef) == sizeof(NavPolyRef), "polygon references are 32-bit");
// Corners and FindCorners hand out Detour's corner flag bytes untranslated, so callers can test
// them with our constants only while the values match.
static_assert(kNavCornerStart == DT_STRAIGHTPATH_START && kNavCornerEnd == DT_STRAIGHTPATH_END);
constexpr bool SameFlag(int ours, int theirs) { return ours == theirs; }
// ToDetour copies updateFlags bit for bit, which is right only while each of our flags has the
// value of its Detour counterpart.
static_assert(SameFlag(kNavAnticipateTurns, DT_CROWD_ANTICIPATE_TURNS) &&
              SameFlag(kNavObstacleAvoidance, DT_CROWD_OBSTACLE_AVOIDANCE) && SameFlag(kNavSeparation, DT_CROWD_SEPARATION) &&
              SameFlag(kNavOptimizeVisibility, DT_CROWD_OPTIMIZE_VIS) && SameFlag(kNavOptimizeTopology, DT_CROWD_OPTIMIZE_TOPO));

// Forwards Recast's error messages to the engine's log and drops its progress and warning
// messages.
class BuildContext : public rcContext {
public:
    // True enables logging in the base class; without it doLog would not be called.
    BuildContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        // The text is cut by its length, not by a terminator. A negative length becomes 0, since
        // the cast to size_t would turn it into a huge one.
        if (category == RC_LOG_ERROR)
            Log::Warning("Navigation mesh build: " + std::string(msg, static_cast<size_t>(std::max(len, 0))));
    }
};

// The backend's own objects, made and dropped at every rebuild, live on the pool too.
struct Pooled {
    // std::make_unique finds this operator through the derived class, so no call site has to name
    // the pool.
    static void* operator new(std::size_t bytes) { return SharedBlockPool().Allocate(bytes); }
    // The pool needs the block's size back. Deleting through a base pointer still passes the size
    // of the real type, because the interfaces' destructors are virtual.
    static void operator delete(void* p, std::size_t bytes) noexcept { SharedBlockPool().Deallocate(p, bytes); }
};

// Sole owner of one cluster's polygon mesh. Copying is deleted because two owners would free the
// mesh twice.
class RecastClusterPolys : public NavClusterPolys, public Pooled {
public:
    explicit RecastClusterPolys(rcPolyMesh* mesh) : mesh_(mesh) {}
    ~RecastClusterPolys() override { rcFreePolyMesh(mesh_); }
    RecastClusterPolys(const RecastClusterPolys&) = delete;
    RecastClusterPolys& operator=(const RecastClusterPolys&) = delete;
    int PolyCount() const override { return mesh_->npolys; }
    // The pointer is only lent: BuildMesh reads through it and the mesh stays with this object.
    rcPolyMesh* mesh() const { return mesh_; }

private:
    rcPolyMesh* mesh_;
};

// Owns the Detour mesh, and through it the tile data, which BuildMesh hands over with
// DT_TILE_FREE_DATA.
class RecastMesh : public NavBackendMesh, public Pooled {
public:
    explicit RecastMesh(dtNavMesh* mesh) : mesh_(mesh) {}
    ~RecastMesh() override { dtFreeNavMesh(mesh_); }
    RecastMesh(const RecastMesh&) = delete;
    RecastMesh& operator=(const RecastMesh&) = delete;

    // The mesh is initialised from one block of data, so its only tile is at index 0. The cast
    // picks the public const overload of getTile; the other one is private.
    const dtMeshTile* Tile() const { return static_cast<const dtNavMesh*>(mesh_)->getTile(0); }
    int PolyCount() const override {
        const dtMeshTile* tile = Tile();
        return tile && tile->header ? tile->header->polyCount : 0;
    }
    // The base carries the salt and tile bits with the polygon bits zero, so OR-ing in the index
    // completes the reference. The index is not checked against PolyCount.
    NavPolyRef RefOf(int poly) const override { return mesh_->getPolyRefBase(Tile()) | static_cast<dtPolyRef>(poly); }
    // Undoes RefOf by dropping the salt and tile bits: the reference made for polygon 5 gives 5
    // again.
    unsigned int IndexOf(NavPolyRef ref) const override { return mesh_->decodePolyIdPoly(ref); }
    // Follows the polygon's linked list through the tile's link array until DT_NULL_LINK. With a
    // single tile, the index alone identifies a neighbour. A polygon without links gives an empty
    // list.
    void Links(int poly, std::vector<int>* out) const override {
        out->clear();
        const dtMeshTile* tile = Tile();
        const dtPoly& p = tile->polys[poly];
        for (unsigned int k = p.firstLink; k != DT_NULL_LINK; k = tile->links[k].next)
            out->push_back(static_cast<int>(mesh_->decodePolyIdPoly(tile->links[k].ref)));
    }
    dtNavMesh* mesh() const { return mesh_; }

private:
    dtNavMesh* mesh_;
};

// Collects every polygon a box query visits, in visiting order.
class CollectPolys : public dtPolyQuery {
public:
    explicit CollectPolys(std::vector<NavPolyRef>* out) : out_(out) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        // Detour may deliver the polygons in several batches, so each call appends; QueryPolygons
        // clears the vector beforehand.
        out_->insert(out_->end(), refs, refs + count);
    }

private:
    std::vector<NavPolyRef>* out_;
};

// Init must succeed before the other methods are used. The default filter accepts only polygons
// with at least one flag bit set, so NavVoxelConfig::polyFlags must not be zero.
class RecastQuery : public NavBackendQuery {
public:
    ~RecastQuery() override { dtFreeNavMeshQuery(query_); }
    bool Init(const NavBackendMesh& mesh, int maxNodes) override {
        return dtStatusSucceed(query_->init(static_cast<const RecastMesh&>(mesh).mesh(), maxNodes));
    }
    bool FindNearestPoly(const float* center, const float* halfExtents, NavPolyRef* ref, float* nearest) override {
        // True does not mean that a polygon was found: with none in the box Detour still succeeds
        // and sets ref to 0.
        return !dtStatusFailed(query_->findNearestPoly(center, halfExtents, &filter_, ref, nearest));
    }
    void QueryPolygons(const float* center, const float* halfExtents, std::vector<NavPolyRef>* out) override {
        out->clear();
        CollectPolys collect(out);
        query_->queryPolygons(center, halfExtents, &filter_, &collect);
    }
    bool ClosestPointOnPoly(NavPolyRef ref, const float* pos, float* closest) override {
        // The null argument leaves out Detour's optional answer on whether pos lies over the
        // polygon.
        return !dtStatusFailed(query_->closestPointOnPoly(ref, pos, closest, nullptr));
    }
    int FindPath(NavPolyRef start, NavPolyRef end, const float* startPos, const float* endPos, NavPolyRef* path,
                 int maxPath) override {
        int count = 0;
        // If the end cannot be reached, Detour returns a path to the polygon it found nearest to
        // it, and the count does not show that. Comparing the last polygon with end does.
        query_->findPath(start, end, startPos, endPos, &filter_, path, &count, maxPath);
        return count;
    }

private:
    dtNavMeshQuery* query_ = dtAllocNavMeshQuery();
    dtQueryFilter filter_;
};

// Starts from a zeroed struct, so Detour fields that NavAgentParams lacks, such as userData, stay
// null.
dtCrowdAgentParams ToDetour(const NavAgentParams& a) {
    dtCrowdAgentParams p{};
    p.radius = a.radius;
    p.height = a.height;
    p.maxAcceleration = a.maxAcceleration;
    p.maxSpeed = a.maxSpeed;
    p.collisionQueryRange = a.collisionQueryRange;
    p.pathOptimizationRange = a.pathOptimizationRange;
    p.separationWeight = a.separationWeight;
    p.updateFlags = a.updateFlags;
    p.obstacleAvoidanceType = a.obstacleAvoidanceType;
    p.queryFilterType = a.queryFilterType;
    return p;
}

// An agent is known by its slot index from AddAgent. Methods that go through Agent(idx) use the
// result unchecked, so idx must be one that HasSlot accepts.
class RecastCrowd : public NavBackendCrowd {
public:
    ~RecastCrowd() override { dtFreeCrowd(crowd_); }
    bool Init(int maxAgents, float maxAgentRadius, const NavBackendMesh& mesh) override {
        // Detour discards its earlier state here, so the same crowd can be initialised again on a
        // new mesh. Old agents and indices are then void.
        return crowd_->init(maxAgents, maxAgentRadius, static_cast<const RecastMesh&>(mesh).mesh());
    }
    // Init puts Detour's defaults into every band, so bands have to be set after it. An agent
    // picks its band with obstacleAvoidanceType.
    void SetObstacleAvoidanceParams(int band, const NavObstacleAvoidanceParams& s) override {
        dtObstacleAvoidanceParams p{};
        p.velBias = s.velBias;
        p.weightDesVel = s.weightDesVel;
        p.weightCurVel = s.weightCurVel;
        p.weightSide = s.weightSide;
        p.weightToi = s.weightToi;
        p.horizTime = s.horizTime;
        p.gridSize = s.gridSize;
        p.adaptiveDivs = s.adaptiveDivs;
        p.adaptiveRings = s.adaptiveRings;
        p.adaptiveDepth = s.adaptiveDepth;
        crowd_->setObstacleAvoidanceParams(band, &p);
    }
    int AddAgent(const float* pos, const NavAgentParams& params) override {
        const dtCrowdAgentParams p = ToDetour(params);
        // Gives -1 when all slots are taken.
        return crowd_->addAgent(pos, &p);
    }
    void RemoveAgent(int idx) override { crowd_->removeAgent(idx); }
    void UpdateAgentParams(int idx, const NavAgentParams& params) override {
        const dtCrowdAgentParams p = ToDetour(params);
        crowd_->updateAgentParameters(idx, &p);
    }
    NavAgentParams AgentParams(int idx) const override {
        const dtCrowdAgentParams& p = crowd_->getAgent(idx)->params;
        // The values are matched by position, so this order must follow the fields of
        // NavAgentParams.
        return {p.radius, p.height, p.maxAcceleration, p.maxSpeed, p.collisionQueryRange, p.pathOptimizationRange,
                p.separationWeight, p.updateFlags, p.obstacleAvoidanceType, p.queryFilterType};
    }
    // Detour returns null only for an index out of range, so a free slot counts as well; IsActive
    // tells whether an agent uses it.
    bool HasSlot(int idx) const override { return crowd_->getEditableAgent(idx) != nullptr; }
    bool IsActive(int idx) const override {
        const dtCrowdAgent* ag = crowd_->getEditableAgent(idx);
        return ag && ag->active;
    }
    // A requested velocity is a target state too, so this is also true after RequestMoveVelocity.
    bool HasTarget(int idx) const override { return Agent(idx)->targetState != DT_CROWDAGENT_TARGET_NONE; }
    void ResetMoveTarget(int idx) override { crowd_->resetMoveTarget(idx); }
    void RequestMoveVelocity(int idx, const float* vel) override { crowd_->requestMoveVelocity(idx, vel); }
    // Clears the planned velocities with the actual one, as Update would otherwise accelerate
    // towards what was left in them. The target stays, so an agent that has one can set off again.
    void StopAgent(int idx) override {
        dtCrowdAgent* ag = Agent(idx);
        dtVset(ag->vel, 0.f, 0.f, 0.f);
        dtVset(ag->nvel, 0.f, 0.f, 0.f);
        dtVset(ag->dvel, 0.f, 0.f, 0.f);
    }
    void Position(int idx, float* out) const override { dtVcopy(out, Agent(idx)->npos); }
    // Sets the position without touching the corridor, unlike PlaceOn, which restarts the corridor
    // at the new place.
    void Pin(int idx, const float* pos) override {
        dtCrowdAgent* ag = Agent(idx);
        dtVcopy(ag->npos, pos);
        dtVset(ag->vel, 0.f, 0.f, 0.f);
        dtVset(ag->nvel, 0.f, 0.f, 0.f);
    }
    void Velocity(int idx, float* out) const override { dtVcopy(out, Agent(idx)->vel); }
    // Copies the corners the crowd stored in its last update; FindCorners computes them afresh.
    // With 4 stored and room for 2, it writes 6 floats and 2 flags and returns 2.
    int Corners(int idx, float* verts, unsigned char* flags, int maxCorners) const override {
        const dtCrowdAgent* ag = Agent(idx);
        const int n = std::min(ag->ncorners, maxCorners);
        std::copy(ag->cornerVerts, ag->cornerVerts + 3 * n, verts);
        std::copy(ag->cornerFlags, ag->cornerFlags + n, flags);
        return n;
    }
    NavPolyRef FirstPoly(int idx) const override { return Agent(idx)->corridor.getFirstPoly(); }
    // Installs a path found elsewhere as if the crowd had found it itself. The path should begin
    // at the polygon the agent stands on, since the corridor's position is not changed here.
    void SetPath(int idx, const float* target, NavPolyRef targetRef, const NavPolyRef* path, int count) override {
        dtCrowdAgent* ag = Agent(idx);
        // Detour checks only by assertion that count is at least 1 and fits the corridor.
        ag->corridor.setCorridor(target, path, count);
        ag->boundary.reset();
        ag->partial = false;
        ag->topologyOptTime = 0.f;
        ag->targetRef = targetRef;
        dtVcopy(ag->targetPos, target);
        // Unties the agent from any path request still queued, whose result could otherwise
        // replace this path.
        ag->targetPathqRef = DT_PATHQ_INVALID;
        ag->targetReplan = false;
        ag->targetReplanTime = 0.f;
        // Marks the path as ready, so Update steers along it without requesting one.
        ag->targetState = DT_CROWDAGENT_TARGET_VALID;
        // The stored corners belong to the old path; Corners reports none until the next Update.
        ag->ncorners = 0;
    }
    void PlaceOn(int idx, NavPolyRef ref, const float* pos) override {
        dtCrowdAgent* ag = Agent(idx);
        dtVcopy(ag->npos, pos);
        // Shrinks the corridor to the single polygon ref, so ref must be the polygon that pos lies
        // on.
        ag->corridor.reset(ref, ag->npos);
    }
    int FindCorners(int idx, float* verts, unsigned char* flags, int maxCorners) override {
        dtPolyRef polys[DT_CROWDAGENT_MAX_CORNERS];
        // The local array limits the request: Detour's maximum is 4, so asking for 10 yields at
        // most 4. The polygons themselves are not passed on.
        maxCorners = std::min(maxCorners, DT_CROWDAGENT_MAX_CORNERS);
        return Agent(idx)->corridor.findCorners(verts, flags, polys, maxCorners, Query(), crowd_->getFilter(0));
    }
    void MoveAlongSurface(int idx, const float* pos) override {
        dtCrowdAgent* ag = Agent(idx);
        ag->corridor.movePosition(pos, Query(), crowd_->getFilter(0));
        // The corridor stops at the mesh's edges, so the position it reached is read back rather
        // than pos.
        dtVcopy(ag->npos, ag->corridor.getPos());
    }
    void Update(float dt) override { crowd_->update(dt, nullptr); }

private:
    dtCrowdAgent* Agent(int idx) const { return crowd_->getEditableAgent(idx); }
    // The crowd's own query: corners and surface moves need no node pool of their own.
    dtNavMeshQuery* Query() const { return const_cast<dtNavMeshQuery*>(crowd_->getNavMeshQuery()); }
    dtCrowd* crowd_ = dtAllocCrowd();
};

// BuildMesh reuses a member vector, so one backend must not build two meshes at the same time.
class RecastNavBackend : public NavBackend {
public:
    // Before any of the libraries' objects: each one is made through a backend.
    RecastNavBackend() { UseBlockPoolForRecast(); }

    const char* Name() const override { return "recast"; }

    // Runs Recast's stages in order; ok skips the rest after a failure, so that all paths meet at
    // the same clean-up. Nothing shrinks the floor by an agent radius here, so any distance to
    // walls must already be in g.walkable.
    std::unique_ptr<NavClusterPolys> VoxeliseCluster(const NavCellGrid& g, const NavVoxelConfig& c) override {
        BuildContext ctx;
        rcHeightfield* hf = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcContourSet* cset = rcAllocContourSet();
        rcPolyMesh* pmesh = rcAllocPolyMesh();
        bool ok = hf && chf && cset && pmesh;
        ok = ok && rcCreateHeightfield(&ctx, *hf, g.width, g.height, g.bmin, g.bmax, c.cellSize, c.cellHeight);
        for (int j = 0; ok && j < g.height; ++j)
            for (int i = 0; i < g.width && ok; ++i)
                if (g.walkable[static_cast<size_t>(j) * static_cast<size_t>(g.width) + static_cast<size_t>(i)])
                    ok = rcAddSpan(&ctx, *hf, i, j, static_cast<unsigned short>(g.spanTop - 2),
                                   static_cast<unsigned short>(g.spanTop), RC_WALKABLE_AREA, 1);
        ok = ok && rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *hf, *chf);
        // Monotone partitioning needs no distance field, so none is built first.
        ok = ok && rcBuildRegionsMonotone(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea);
        // The 0 turns off the splitting of long border edges.
        ok = ok && rcBuildContours(&ctx, *chf, c.maxEdgeError, 0, *cset);
        ok = ok && rcBuildPolyMesh(&ctx, *cset, c.vertsPerPoly, *pmesh);
        if (ok)
            for (int i = 0; i < pmesh->npolys; ++i) {
                // Recast leaves the flags at zero, which the queries' default filter would reject.
                pmesh->flags[i] = c.polyFlags;
                pmesh->areas[i] = c.polyArea;
            }
        // The free functions accept null, so this also serves when an allocation failed.
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        if (!ok) {
            rcFreePolyMesh(pmesh);
            return nullptr;
        }
        return std::make_unique<RecastClusterPolys>(pmesh);
    }

    // Merges the clusters' meshes and turns the result into Detour data. The parts must share one
    // cell size and stay with the caller. An empty list passes the merge but has no vertices, so
    // creating the data fails and null is returned.
    std::unique_ptr<NavBackendMesh> BuildMesh(const std::vector<const NavClusterPolys*>& parts,
                                              const NavMeshConfig& c) override {
        std::vector<rcPolyMesh*>& meshes = meshScratch_;
        meshes.clear();
        for (const NavClusterPolys* p : parts) meshes.push_back(static_cast<const RecastClusterPolys*>(p)->mesh());
        BuildContext ctx;
        rcPolyMesh* merged = rcAllocPolyMesh();
        if (!merged || !rcMergePolyMeshes(&ctx, meshes.data(), static_cast<int>(meshes.size()), *merged)) {
            rcFreePolyMesh(merged);
            Log::Warning("Navigation mesh build: the floor meshes could not be merged");
            return nullptr;
        }
        // The zeroed fields mean no off-mesh connections and no detail mesh; Detour then
        // triangulates the polygons itself.
        dtNavMeshCreateParams params{};
        params.verts = merged->verts;
        params.vertCount = merged->nverts;
        params.polys = merged->polys;
        params.polyAreas = merged->areas;
        params.polyFlags = merged->flags;
        params.polyCount = merged->npolys;
        params.nvp = merged->nvp;
        // These are world units, while VoxeliseCluster takes its height and climb in voxels.
        params.walkableHeight = c.walkableHeight;
        params.walkableRadius = c.walkableRadius;
        params.walkableClimb = c.walkableClimb;
        rcVcopy(params.bmin, merged->bmin);
        rcVcopy(params.bmax, merged->bmax);
        params.cs = c.cellSize;
        params.ch = c.cellHeight;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int dataSize = 0;
        const bool created = dtCreateNavMeshData(&params, &data, &dataSize);
        // The data is a separate copy, so the merged mesh can go whether or not the creation
        // worked.
        rcFreePolyMesh(merged);
        if (!created) {
            Log::Warning("Navigation mesh build: the mesh data could not be created");
            return nullptr;
        }
        dtNavMesh* mesh = dtAllocNavMesh();
        if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
            if (mesh) dtFreeNavMesh(mesh);
            else dtFree(data);
            Log::Warning("Navigation mesh build: the mesh could not be initialised");
            return nullptr;
        }
        return std::make_unique<RecastMesh>(mesh);
    }

    std::unique_ptr<NavBackendQuery> MakeQuery() override { return std::make_unique<RecastQuery>(); }
    std::unique_ptr<NavBackendCrowd> MakeCrowd() override { return std::make_unique<RecastCrowd>(); }

private:
    std::vector<rcPolyMesh*> meshScratch_;  // the meshes merged, kept from build to build
};

}  // namespace

std::unique_ptr<NavBackend> MakeRecastNavBackend() { return std::make_unique<RecastNavBackend>(); }

// The web backend's source defines this function too, so a program links only one of the two.
const std::vector<NavBackendEntry>& NavBackends() {
    static const std::vector<NavBackendEntry> backends = {{"recast", &MakeRecastNavBackend}};
    return backends;
}

// The first entry is the default, so the list must not be empty.
std::unique_ptr<NavBackend> MakeDefaultNavBackend() { return NavBackends().front().make(); }

}  // namespace engine
