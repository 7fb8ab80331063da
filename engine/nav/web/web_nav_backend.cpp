/*
 * Runs navigation in the browser by passing each operation to a JavaScript object,
 * Module['wardenNav'], through EM_JS functions. C++ holds only integer handles: each wrapper class
 * owns one and frees it in its destructor. Clusters are voxelised first, their handles are merged
 * into a mesh, and queries and crowds are then initialised with the mesh's handle. Handle 0 stands
 * for no object, which is what queries and crowds hold when the library is not loaded. The
 * abstract arguments are cast down unchecked, so they must come from this backend.
 */
#include "engine/nav/web/web_nav_backend.h"

#include "engine/core/log.h"

#include <emscripten.h>

#include <algorithm>

// The library's objects live in nav_library.js's table; these are its entry points.
// clang-format off
EM_JS(int, warden_nav_loaded, (), { return Module['wardenNav'] ? 1 : 0; });
// Pointers reach JavaScript as plain numbers, the addresses of the data in the WebAssembly heap.
// VoxeliseCluster takes a positive result as a handle and anything else as failure.
EM_JS(int, warden_nav_voxelise, (const unsigned char* cells, int w, int h, const float* bmin, const float* bmax,
      int spanTop, float cs, float ch, int walkableHeight, int walkableClimb, int minRegionArea, int mergeRegionArea,
      float maxEdgeError, int nvp, int polyFlags, int polyArea), {
  return Module['wardenNav'].voxelise(cells, w, h, bmin, bmax, spanTop, cs, ch, walkableHeight, walkableClimb,
                                      minRegionArea, mergeRegionArea, maxEdgeError, nvp, polyFlags, polyArea);
});
EM_JS(int, warden_nav_polys_count, (int id), { return Module['wardenNav'].polysCount(id); });
EM_JS(void, warden_nav_free_polys, (int id), { Module['wardenNav'].freePolys(id); });
// Returns a positive handle, or -1, -2 or -3 for the step that failed; BuildMesh turns these into
// log messages.
EM_JS(int, warden_nav_build_mesh, (const int* ids, int count, float walkableHeight, float walkableRadius,
      float walkableClimb, float cs, float ch), {
  return Module['wardenNav'].buildMesh(ids, count, walkableHeight, walkableRadius, walkableClimb, cs, ch);
});
EM_JS(int, warden_nav_mesh_poly_count, (int id), { return Module['wardenNav'].meshPolyCount(id); });
// WebAssembly reduces the result to 32 bits, so a reference with its top bit set arrives whole in
// the unsigned type, even if JavaScript holds it as a negative number.
EM_JS(unsigned int, warden_nav_mesh_ref_base, (int id), { return Module['wardenNav'].meshRefBase(id); });
EM_JS(unsigned int, warden_nav_mesh_poly_mask, (int id), { return Module['wardenNav'].meshPolyMask(id); });
// Counts ints, not links, as the list also holds each polygon's link count. The buffer for the
// copying call below must have this size.
EM_JS(int, warden_nav_mesh_links_length, (int id), { return Module['wardenNav'].meshLinksLength(id); });
EM_JS(void, warden_nav_mesh_copy_links, (int id, int* out), { Module['wardenNav'].meshCopyLinks(id, out); });
EM_JS(void, warden_nav_free_mesh, (int id), { Module['wardenNav'].freeMesh(id); });

EM_JS(int, warden_nav_new_query, (), { return Module['wardenNav'].newQuery(); });
EM_JS(int, warden_nav_query_init, (int id, int mesh, int maxNodes), {
  return Module['wardenNav'].queryInit(id, mesh, maxNodes);
});
EM_JS(int, warden_nav_find_nearest_poly, (int id, const float* center, const float* ext, unsigned int* ref,
      float* nearest), {
  return Module['wardenNav'].findNearestPoly(id, center, ext, ref, nearest);
});
// The caller provides room for max references; the result is how many of them count.
EM_JS(int, warden_nav_query_polygons, (int id, const float* center, const float* ext, unsigned int* out, int max), {
  return Module['wardenNav'].queryPolygons(id, center, ext, out, max);
});
// WebAssembly passes 32-bit integers to JavaScript as signed, so a reference with its top bit set
// appears there as a negative number.
EM_JS(int, warden_nav_closest_point_on_poly, (int id, unsigned int ref, const float* pos, float* out), {
  return Module['wardenNav'].closestPointOnPoly(id, ref, pos, out);
});
EM_JS(int, warden_nav_find_path, (int id, unsigned int start, unsigned int end, const float* startPos,
      const float* endPos, unsigned int* out, int max), {
  return Module['wardenNav'].findPath(id, start, end, startPos, endPos, out, max);
});
EM_JS(void, warden_nav_free_query, (int id), { Module['wardenNav'].freeQuery(id); });

EM_JS(int, warden_nav_new_crowd, (), { return Module['wardenNav'].newCrowd(); });
EM_JS(int, warden_nav_crowd_init, (int id, int maxAgents, float maxRadius, int mesh), {
  return Module['wardenNav'].crowdInit(id, maxAgents, maxRadius, mesh);
});
// The fields are passed one by one, so JavaScript needs no knowledge of the C++ struct's layout.
EM_JS(void, warden_nav_crowd_set_avoidance, (int id, int band, float velBias, float weightDesVel,
      float weightCurVel, float weightSide, float weightToi, float horizTime, int gridSize, int adaptiveDivs,
      int adaptiveRings, int adaptiveDepth), {
  Module['wardenNav'].crowdSetAvoidance(id, band, velBias, weightDesVel, weightCurVel, weightSide, weightToi,
                                        horizTime, gridSize, adaptiveDivs, adaptiveRings, adaptiveDepth);
});
// The parameters from radius to filterType have the same order as in the update function below;
// keep both in step with their callers, as swapped floats would still compile.
EM_JS(int, warden_nav_crowd_add, (int id, const float* pos, float radius, float height, float maxAcceleration,
      float maxSpeed, float collisionQueryRange, float pathOptimizationRange, float separationWeight,
      int updateFlags, int avoidanceType, int filterType), {
  return Module['wardenNav'].crowdAdd(id, pos, radius, height, maxAcceleration, maxSpeed, collisionQueryRange,
                                      pathOptimizationRange, separationWeight, updateFlags, avoidanceType,
                                      filterType);
});
EM_JS(void, warden_nav_crowd_update_params, (int id, int idx, float radius, float height, float maxAcceleration,
      float maxSpeed, float collisionQueryRange, float pathOptimizationRange, float separationWeight,
      int updateFlags, int avoidanceType, int filterType), {
  Module['wardenNav'].crowdUpdateParams(id, idx, radius, height, maxAcceleration, maxSpeed, collisionQueryRange,
                                        pathOptimizationRange, separationWeight, updateFlags, avoidanceType,
                                        filterType);
});
// Needs room for ten floats, in the order in which WebCrowd::AgentParams reads them.
EM_JS(void, warden_nav_crowd_params, (int id, int idx, float* out), {
  Module['wardenNav'].crowdParams(id, idx, out);
});
EM_JS(void, warden_nav_crowd_remove, (int id, int idx), { Module['wardenNav'].crowdRemove(id, idx); });
EM_JS(int, warden_nav_crowd_capacity, (int id), { return Module['wardenNav'].crowdCapacity(id); });
EM_JS(int, warden_nav_crowd_active, (int id, int idx), { return Module['wardenNav'].crowdActive(id, idx); });
EM_JS(int, warden_nav_crowd_has_target, (int id, int idx), {
  return Module['wardenNav'].crowdHasTarget(id, idx);
});
EM_JS(void, warden_nav_crowd_reset_target, (int id, int idx), { Module['wardenNav'].crowdResetTarget(id, idx); });
EM_JS(void, warden_nav_crowd_request_velocity, (int id, int idx, float x, float y, float z), {
  Module['wardenNav'].crowdRequestVelocity(id, idx, x, y, z);
});
EM_JS(void, warden_nav_crowd_stop, (int id, int idx), { Module['wardenNav'].crowdStop(id, idx); });
EM_JS(void, warden_nav_crowd_position, (int id, int idx, float* out), {
  Module['wardenNav'].crowdPosition(id, idx, out);
});
EM_JS(void, warden_nav_crowd_pin, (int id, int idx, float x, float y, float z), {
  Module['wardenNav'].crowdPin(id, idx, x, y, z);
});
EM_JS(void, warden_nav_crowd_velocity, (int id, int idx, float* out), {
  Module['wardenNav'].crowdVelocity(id, idx, out);
});
EM_JS(int, warden_nav_crowd_corners, (int id, int idx, float* verts, unsigned char* flags, int max), {
  return Module['wardenNav'].crowdCorners(id, idx, verts, flags, max);
});
EM_JS(unsigned int, warden_nav_crowd_first_poly, (int id, int idx), {
  return Module['wardenNav'].crowdFirstPoly(id, idx);
});
// The target is three floats and path holds count references, both read from the heap.
EM_JS(void, warden_nav_crowd_set_path, (int id, int idx, const float* target, unsigned int targetRef,
      const unsigned int* path, int count), {
  Module['wardenNav'].crowdSetPath(id, idx, target, targetRef, path, count);
});
EM_JS(void, warden_nav_crowd_place_on, (int id, int idx, unsigned int ref, const float* pos), {
  Module['wardenNav'].crowdPlaceOn(id, idx, ref, pos);
});
EM_JS(int, warden_nav_crowd_find_corners, (int id, int idx, float* verts, unsigned char* flags, int max), {
  return Module['wardenNav'].crowdFindCorners(id, idx, verts, flags, max);
});
EM_JS(void, warden_nav_crowd_move_along, (int id, int idx, float x, float y, float z), {
  Module['wardenNav'].crowdMoveAlong(id, idx, x, y, z);
});
EM_JS(void, warden_nav_crowd_update, (int id, float dt), { Module['wardenNav'].crowdUpdate(id, dt); });
EM_JS(void, warden_nav_free_crowd, (int id), { Module['wardenNav'].freeCrowd(id); });
// clang-format on

namespace engine {

namespace {

// The most polygons that one box query can return.
constexpr int kMaxBoxPolys = 1024;

// False when the page could not load the library (nav_library.js logs why): then no cluster
// is voxelised, so there is no mesh, and no query or crowd is ever asked anything.
bool LibraryLoaded() {
    // The static makes the check run once and log at most one error. The first answer stays for
    // the whole run, so the library has to be in place before anything here first asks.
    static const bool loaded = [] {
        const bool ok = warden_nav_loaded() != 0;
        if (!ok) Log::Error("Navigation: the browser navigation library is not loaded; nobody walks");
        return ok;
    }();
    return loaded;
}

// Owns one handle. Copying is deleted because the second destructor would free the same handle
// again. VoxeliseCluster creates it only for positive ids, so the destructor needs no test.
class WebClusterPolys : public NavClusterPolys {
public:
    explicit WebClusterPolys(int id) : id_(id) {}
    ~WebClusterPolys() override { warden_nav_free_polys(id_); }
    WebClusterPolys(const WebClusterPolys&) = delete;
    WebClusterPolys& operator=(const WebClusterPolys&) = delete;
    int PolyCount() const override { return warden_nav_polys_count(id_); }
    int id() const { return id_; }

private:
    int id_;
};

// The mesh's polygon count and links are read once, when it is built.
class WebMesh : public NavBackendMesh {
public:
    // Takes over the handle and copies what RefOf, IndexOf and Links need, so those calls do not
    // cross into JavaScript.
    explicit WebMesh(int id)
        : id_(id),
          polyCount_(warden_nav_mesh_poly_count(id)),
          base_(warden_nav_mesh_ref_base(id)),
          polyMask_(warden_nav_mesh_poly_mask(id)) {
        links_.resize(static_cast<size_t>(warden_nav_mesh_links_length(id)));
        // An empty vector may have no storage to point to, so the copy is skipped.
        if (!links_.empty()) warden_nav_mesh_copy_links(id, links_.data());
        // Per polygon: its link count, then the linked polygons.
        linkStart_.reserve(static_cast<size_t>(polyCount_));
        // Finds where each polygon's record starts. With links_ = {2, 1, 3, 1, 0}, polygon 0
        // starts at 0 and has 2 links, so polygon 1 starts at 0 + 1 + 2 = 3; its one link ends the
        // list at 5.
        size_t at = 0;
        for (int p = 0; p < polyCount_ && at < links_.size(); ++p) {
            linkStart_.push_back(at);
            // A negative count is taken as 0, so the position always moves on by at least one.
            at += 1 + static_cast<size_t>(std::max(links_[at], 0));
        }
        // If the list ends early, the remaining polygons get its size as their start, which Links
        // reads as having no links.
        linkStart_.resize(static_cast<size_t>(polyCount_), links_.size());
    }
    ~WebMesh() override { warden_nav_free_mesh(id_); }
    WebMesh(const WebMesh&) = delete;
    WebMesh& operator=(const WebMesh&) = delete;

    int PolyCount() const override { return polyCount_; }
    // Works because the polygon bits of the base are zero. With a base of 1024 and a mask of 1023,
    // polygon 5 becomes 1029, and IndexOf gets 1029 & 1023 = 5 back.
    NavPolyRef RefOf(int poly) const override { return base_ | static_cast<NavPolyRef>(poly); }
    unsigned int IndexOf(NavPolyRef ref) const override { return ref & polyMask_; }
    // Replaces the contents of out. In the constructor's example, polygon 0 gives 1 and 3, and
    // polygon 1 gives 0. The index must be below PolyCount, as the lookup is unchecked.
    void Links(int poly, std::vector<int>* out) const override {
        out->clear();
        const size_t at = linkStart_[static_cast<size_t>(poly)];
        if (at >= links_.size()) return;
        const int n = links_[at];
        // The second condition stops at the end of the list if a record claims more links than are
        // left.
        for (int k = 0; k < n && at + 1 + static_cast<size_t>(k) < links_.size(); ++k)
            out->push_back(links_[at + 1 + static_cast<size_t>(k)]);
    }
    int id() const { return id_; }

private:
    int id_;
    int polyCount_;
    NavPolyRef base_;
    unsigned int polyMask_;
    // One flat list of records, each a link count followed by that many polygon indices.
    std::vector<int> links_;
    // One entry for each polygon: the index in links_ of its record, or the size of links_ if it
    // has none.
    std::vector<size_t> linkStart_;
};

// Holds handle 0 without the library. Init then fails, and the other methods, which do not test
// the handle, must not be called.
class WebQuery : public NavBackendQuery {
public:
    ~WebQuery() override {
        if (id_) warden_nav_free_query(id_);
    }
    bool Init(const NavBackendMesh& mesh, int maxNodes) override {
        if (!id_) return false;
        // JavaScript receives only the mesh's handle, which is freed with the WebMesh, so the mesh
        // should live as long as the query is used.
        return warden_nav_query_init(id_, static_cast<const WebMesh&>(mesh).id(), maxNodes) != 0;
    }
    bool FindNearestPoly(const float* center, const float* halfExtents, NavPolyRef* ref, float* nearest) override {
        return warden_nav_find_nearest_poly(id_, center, halfExtents, ref, nearest) != 0;
    }
    void QueryPolygons(const float* center, const float* halfExtents, std::vector<NavPolyRef>* out) override {
        // The vector is first grown to full size so that JavaScript can write straight into its
        // storage, then cut to the number found: a result of 3 leaves 3 entries, and a negative
        // one leaves none. Passing the same vector again reuses its memory.
        out->resize(kMaxBoxPolys);
        const int n = warden_nav_query_polygons(id_, center, halfExtents, out->data(), kMaxBoxPolys);
        out->resize(static_cast<size_t>(std::max(n, 0)));
    }
    bool ClosestPointOnPoly(NavPolyRef ref, const float* pos, float* closest) override {
        return warden_nav_closest_point_on_poly(id_, ref, pos, closest) != 0;
    }
    int FindPath(NavPolyRef start, NavPolyRef end, const float* startPos, const float* endPos, NavPolyRef* path,
                 int maxPath) override {
        // The path array must have room for maxPath references; the count comes back as JavaScript
        // gives it.
        return warden_nav_find_path(id_, start, end, startPos, endPos, path, maxPath);
    }

private:
    // The library is tested first because calling newQuery on a missing Module['wardenNav'] would
    // throw in JavaScript.
    int id_ = LibraryLoaded() ? warden_nav_new_query() : 0;
};

// Agents are known by slot index. Apart from HasSlot and IsActive, the methods pass the index on
// unchecked.
class WebCrowd : public NavBackendCrowd {
public:
    ~WebCrowd() override {
        if (id_) warden_nav_free_crowd(id_);
    }
    bool Init(int maxAgents, float maxAgentRadius, const NavBackendMesh& mesh) override {
        if (!id_) return false;
        const bool ok = warden_nav_crowd_init(id_, maxAgents, maxAgentRadius, static_cast<const WebMesh&>(mesh).id()) != 0;
        // The capacity is kept here so that HasSlot needs no call into JavaScript. A failed Init
        // sets it to 0, and HasSlot and IsActive then refuse every index, even if an earlier Init
        // had worked.
        capacity_ = ok ? warden_nav_crowd_capacity(id_) : 0;
        return ok;
    }
    void SetObstacleAvoidanceParams(int band, const NavObstacleAvoidanceParams& p) override {
        warden_nav_crowd_set_avoidance(id_, band, p.velBias, p.weightDesVel, p.weightCurVel, p.weightSide, p.weightToi,
                                       p.horizTime, p.gridSize, p.adaptiveDivs, p.adaptiveRings, p.adaptiveDepth);
    }
    int AddAgent(const float* pos, const NavAgentParams& p) override {
        return warden_nav_crowd_add(id_, pos, p.radius, p.height, p.maxAcceleration, p.maxSpeed, p.collisionQueryRange,
                                    p.pathOptimizationRange, p.separationWeight, p.updateFlags,
                                    p.obstacleAvoidanceType, p.queryFilterType);
    }
    void RemoveAgent(int idx) override { warden_nav_crowd_remove(id_, idx); }
    void UpdateAgentParams(int idx, const NavAgentParams& p) override {
        warden_nav_crowd_update_params(id_, idx, p.radius, p.height, p.maxAcceleration, p.maxSpeed,
                                       p.collisionQueryRange, p.pathOptimizationRange, p.separationWeight,
                                       p.updateFlags, p.obstacleAvoidanceType, p.queryFilterType);
    }
    NavAgentParams AgentParams(int idx) const override {
        // All ten values travel as floats. The last three are small integers, which a float holds
        // exactly up to 255, so casting them back loses nothing. The order must match both
        // crowdParams and the fields of NavAgentParams.
        float f[10];
        warden_nav_crowd_params(id_, idx, f);
        return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], static_cast<unsigned char>(f[7]),
                static_cast<unsigned char>(f[8]), static_cast<unsigned char>(f[9])};
    }
    bool HasSlot(int idx) const override { return idx >= 0 && idx < capacity_; }
    // The range test comes first, so an index outside the crowd never reaches JavaScript.
    bool IsActive(int idx) const override { return HasSlot(idx) && warden_nav_crowd_active(id_, idx) != 0; }
    bool HasTarget(int idx) const override { return warden_nav_crowd_has_target(id_, idx) != 0; }
    void ResetMoveTarget(int idx) override { warden_nav_crowd_reset_target(id_, idx); }
    void RequestMoveVelocity(int idx, const float* vel) override {
        // The three components are read here and sent as numbers, so vel itself is not needed
        // after the call. Pin and MoveAlongSurface do the same with pos.
        warden_nav_crowd_request_velocity(id_, idx, vel[0], vel[1], vel[2]);
    }
    void StopAgent(int idx) override { warden_nav_crowd_stop(id_, idx); }
    void Position(int idx, float* out) const override { warden_nav_crowd_position(id_, idx, out); }
    void Pin(int idx, const float* pos) override { warden_nav_crowd_pin(id_, idx, pos[0], pos[1], pos[2]); }
    void Velocity(int idx, float* out) const override { warden_nav_crowd_velocity(id_, idx, out); }
    int Corners(int idx, float* verts, unsigned char* flags, int maxCorners) const override {
        // The buffers need room for 3 * maxCorners floats and maxCorners flags, as for
        // FindCorners; the result is the number of corners.
        return warden_nav_crowd_corners(id_, idx, verts, flags, maxCorners);
    }
    NavPolyRef FirstPoly(int idx) const override { return warden_nav_crowd_first_poly(id_, idx); }
    void SetPath(int idx, const float* target, NavPolyRef targetRef, const NavPolyRef* path, int count) override {
        // Here target and path are sent as heap addresses, so both must stay valid during the
        // call.
        warden_nav_crowd_set_path(id_, idx, target, targetRef, path, count);
    }
    void PlaceOn(int idx, NavPolyRef ref, const float* pos) override { warden_nav_crowd_place_on(id_, idx, ref, pos); }
    int FindCorners(int idx, float* verts, unsigned char* flags, int maxCorners) override {
        return warden_nav_crowd_find_corners(id_, idx, verts, flags, maxCorners);
    }
    void MoveAlongSurface(int idx, const float* pos) override {
        warden_nav_crowd_move_along(id_, idx, pos[0], pos[1], pos[2]);
    }
    void Update(float dt) override { warden_nav_crowd_update(id_, dt); }

private:
    int id_ = LibraryLoaded() ? warden_nav_new_crowd() : 0;
    // Zero until Init succeeds, so no slot exists before then.
    int capacity_ = 0;
};

// Keeps no state of its own; the meshes, queries and crowds it makes own their handles and do not
// refer back to it.
class WebNavBackend : public NavBackend {
public:
    const char* Name() const override { return "web"; }

    std::unique_ptr<NavClusterPolys> VoxeliseCluster(const NavCellGrid& g, const NavVoxelConfig& c) override {
        // Without the library this must return before the call below, which would use a missing
        // object. LibraryLoaded has already logged the reason.
        if (!LibraryLoaded()) return nullptr;
        const int id = warden_nav_voxelise(g.walkable, g.width, g.height, g.bmin, g.bmax, g.spanTop, c.cellSize,
                                           c.cellHeight, c.walkableHeight, c.walkableClimb, c.minRegionArea,
                                           c.mergeRegionArea, c.maxEdgeError, c.vertsPerPoly, c.polyFlags, c.polyArea);
        if (id <= 0) return nullptr;
        return std::make_unique<WebClusterPolys>(id);
    }

    // Collects the handles in the order of parts and has JavaScript merge them. The cluster
    // objects keep their handles, so the caller can use them in a later build.
    std::unique_ptr<NavBackendMesh> BuildMesh(const std::vector<const NavClusterPolys*>& parts,
                                              const NavMeshConfig& c) override {
        std::vector<int> ids;
        ids.reserve(parts.size());
        for (const NavClusterPolys* p : parts) ids.push_back(static_cast<const WebClusterPolys*>(p)->id());
        const int id = warden_nav_build_mesh(ids.data(), static_cast<int>(ids.size()), c.walkableHeight,
                                             c.walkableRadius, c.walkableClimb, c.cellSize, c.cellHeight);
        // The codes name the same three failures, with the same texts, that the native backend
        // logs.
        switch (id) {
        case -1:
            Log::Warning("Navigation mesh build: the floor meshes could not be merged");
            return nullptr;
        case -2:
            Log::Warning("Navigation mesh build: the mesh data could not be created");
            return nullptr;
        case -3:
            Log::Warning("Navigation mesh build: the mesh could not be initialised");
            return nullptr;
        default:
            break;
        }
        // Any other result that is not positive also means no mesh, but nothing is logged for it
        // here.
        if (id <= 0) return nullptr;
        // From here WebMesh owns the handle; its constructor reads the counts and links at once.
        return std::make_unique<WebMesh>(id);
    }

    // A new query or crowd has a handle but no mesh, so its Init comes before any other call.
    std::unique_ptr<NavBackendQuery> MakeQuery() override { return std::make_unique<WebQuery>(); }
    std::unique_ptr<NavBackendCrowd> MakeCrowd() override { return std::make_unique<WebCrowd>(); }
};

}  // namespace

std::unique_ptr<NavBackend> MakeWebNavBackend() { return std::make_unique<WebNavBackend>(); }

// The same function exists in the native backend's source, so the build has to choose one of the
// two files. The list is made on the first call and the reference stays valid until the program
// ends.
const std::vector<NavBackendEntry>& NavBackends() {
    static const std::vector<NavBackendEntry> backends = {{"web", &MakeWebNavBackend}};
    return backends;
}

// Takes the first entry, here the only one, so the caller need not name a backend.
std::unique_ptr<NavBackend> MakeDefaultNavBackend() { return NavBackends().front().make(); }

}  // namespace engine
