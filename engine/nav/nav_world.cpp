// The navigation world: registrations, the mesh rebuild on change, and one crowd step per
// frame. Paths are planned at once with a full search (the crowd's own path queue spreads a
// search over frames, which an agent whose destination is renewed every frame would never
// finish) and handed to the crowd's corridor; the crowd then steers, avoids and moves along
// the mesh. Once the destination is in plain sight the agent walks straight at it at full
// speed (the crowd would otherwise creep in, slowing near the goal) and is set on it in its
// last step.
#include "engine/nav/nav_world.h"

#include "engine/nav/nav_avoidance.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr int kInitialCrowdCapacity = 128;
constexpr float kMaxAgentRadius = 1.f;
constexpr float kPlaceDistance = 2.f;  // how far an agent or obstacle is snapped onto the mesh
constexpr float kTeleportEpsilon = 1e-3f;
constexpr int kMaxPath = 255;  // the crowd's corridor holds 256 polygons
constexpr int kQueryNodes = 2048;
constexpr float kTurnSpeed = 0.05f;  // slower than this an agent keeps its heading
// An agent that walks without getting this far for kStuckSeconds is held up by the obstacles
// around it (bodies in a doorway, a crowd standing still): the ones within kYieldReach of its
// edge step out of the crowd for kYieldSeconds so it passes.
constexpr float kHeadway = 0.25f;
constexpr float kStuckSeconds = 0.75f;
constexpr float kYieldReach = 0.4f;
constexpr float kYieldSeconds = 2.f;
constexpr float kYieldRetry = 0.25f;  // someone still stands on it: wait a little longer

float Flat(const float* a, const float* b) {
    const float dx = a[0] - b[0], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dz * dz);
}
float Flat(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
void ToDt(Vec3 v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
Vec3 FromDt(const float* v) { return {v[0], v[1], v[2]}; }
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
};

// Nearest polygon point among the polygons of one island.
class IslandNearest : public dtPolyQuery {
public:
    IslandNearest(const dtNavMeshQuery& query, const NavMeshBuilder& builder, int island, const float* center)
        : query_(query), builder_(builder), island_(island), center_(center) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) Consider(refs[i]);
    }
    void Consider(dtPolyRef ref) {
        if (builder_.IslandOf(ref) != island_) return;
        float closest[3];
        if (dtStatusFailed(query_.closestPointOnPoly(ref, center_, closest, nullptr))) return;
        const float d = dtVdistSqr(center_, closest);
        if (ref_ && d >= best_) return;
        best_ = d;
        ref_ = ref;
        dtVcopy(point_, closest);
    }
    dtPolyRef ref() const { return ref_; }
    const float* point() const { return point_; }

private:
    const dtNavMeshQuery& query_;
    const NavMeshBuilder& builder_;
    int island_;
    const float* center_;
    dtPolyRef ref_ = 0;
    float best_ = 0.f;
    float point_[3] = {};
};

struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

}  // namespace

struct NavWorld::Impl {
    // Declared first so the mesh outlives the crowd and the query that point at it.
    NavMeshBuilder builder;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query{dtAllocNavMeshQuery()};
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd{dtAllocCrowd()};
    dtQueryFilter filter;
    bool ready = false;  // mesh, query and crowd are built and current
    bool dirty = true;
    uint64_t signature = 0;
    int capacity = kInitialCrowdCapacity;
    int rebuilds = 0;
    double lastRebuildMs = 0.0;

    std::vector<NavSurface*> surfaces;
    std::vector<NavBlocker*> blockers;
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
    std::vector<NavFloorRect> floorScratch;
    std::vector<NavBlockBox> blockScratch;
    std::array<dtPolyRef, kMaxPath> path{};

    uint64_t Signature() const;
    void Rebuild();
    void EnsureCurrent() {
        if (dirty) Rebuild();
    }
    void InitCrowd();
    void PlaceAll();
    bool Nearest(Vec3 source, float maxDistance, dtPolyRef* ref, Vec3* hit) const;
    bool NearestInIsland(Vec3 source, int island, dtPolyRef* ref, float* out) const;
    dtCrowdAgentParams AgentParams(const NavAgent& a) const;
    dtCrowdAgentParams ObstacleParams(const NavObstacle& o) const;
    int AddToCrowd(const float* pos, const dtCrowdAgentParams& params);
    bool Place(NavAgent* a);
    void Unplace(NavAgent* a);
    bool StartPath(NavAgent* a);
    void Halt(NavAgent* a, bool dropTarget);
    bool TargetInSight(dtCrowdAgent* ag);
    void Aim(NavAgent* a, const dtCrowdAgent* ag);
    void Arrive(NavAgent* a, dtCrowdAgent* ag, bool snap);
    void Prepare(NavAgent* a);
    void Finish(NavAgent* a, float dt);
    void PlaceObstacle(NavObstacle* o);
    void UnplaceObstacle(NavObstacle* o);
    void RefreshObstacles(float dt);
    void PinObstacles();
    void TrackHeadway(NavAgent* a, const dtCrowdAgent* ag, float dt);
    void YieldObstaclesAround(const float* pos, float radius);
    bool AgentOverlaps(const NavObstacle& o) const;
    void SetSuppressed(const GameObject& owner, bool suppressed);
};

uint64_t NavWorld::Impl::Signature() const {
    Hasher h;
    h.Add(static_cast<float>(surfaces.size()));
    for (const NavSurface* s : surfaces) {
        const Transform& t = s->transform();
        h.Add(t.position());
        h.Add(t.lossyScale());
        h.Add(s->size);
    }
    h.Add(static_cast<float>(blockers.size()));
    for (const NavBlocker* b : blockers) {
        const Transform& t = b->transform();
        h.Add(t.TransformPoint(b->center));
        h.Add(t.lossyScale());
        h.Add(b->size);
    }
    return h.h;
}

void NavWorld::Impl::Rebuild() {
    const auto start = std::chrono::steady_clock::now();
    dirty = false;
    signature = Signature();
    ++rebuilds;
    floorScratch.clear();
    blockScratch.clear();
    for (const NavSurface* s : surfaces) {
        const Transform& t = s->transform();
        const Vec3 c = t.position();
        const Vec3 half = Vec3::Scale(Abs(s->size), Abs(t.lossyScale())) * 0.5f;
        floorScratch.push_back({c.x - half.x, c.x + half.x, c.z - half.z, c.z + half.z, c.y});
    }
    for (const NavBlocker* b : blockers) {
        const Transform& t = b->transform();
        const Vec3 c = t.TransformPoint(b->center);
        const Vec3 half = Vec3::Scale(Abs(b->size), Abs(t.lossyScale())) * 0.5f;
        blockScratch.push_back({c.x - half.x, c.x + half.x, c.y - half.y, c.y + half.y, c.z - half.z, c.z + half.z});
    }
    ready = false;
    for (NavAgent* a : agents) a->crowdIndex_ = -1, a->onMesh_ = false;
    for (NavObstacle* o : obstacles) o->crowdIndex_ = -1;
    if (builder.Build(floorScratch, blockScratch) && dtStatusSucceed(query->init(builder.mesh(), kQueryNodes)))
        InitCrowd();
    if (ready) PlaceAll();
    lastRebuildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void NavWorld::Impl::InitCrowd() {
    ready = crowd->init(capacity, kMaxAgentRadius, builder.mesh());
    if (!ready) return;
    for (int band = 0; band < kNavAvoidanceBands; ++band) {
        const dtObstacleAvoidanceParams p = NavAvoidanceParams(band);
        crowd->setObstacleAvoidanceParams(band, &p);
    }
}

// Every agent back on the (new) crowd at its object's position, keeping its destination.
void NavWorld::Impl::PlaceAll() {
    for (NavAgent* a : agents) a->crowdIndex_ = -1, a->onMesh_ = false;
    for (NavObstacle* o : obstacles) o->crowdIndex_ = -1;
    for (NavObstacle* o : obstacles)
        if (!o->suppressed_ && o->yieldSeconds_ <= 0.f) PlaceObstacle(o);
    for (NavAgent* a : agents) {
        const bool halted = a->crowdHalted_;
        if (!Place(a) || !a->hasPath_ || a->pathPending_) continue;
        if (!StartPath(a)) {
            a->hasPath_ = false;
        } else if (halted) {
            Halt(a, false);
            a->crowdHalted_ = true;
        }
    }
}

bool NavWorld::Impl::Nearest(Vec3 source, float maxDistance, dtPolyRef* ref, Vec3* hit) const {
    if (!ready || !(maxDistance >= 0.f)) return false;
    float center[3], nearest[3];
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    ToDt(source, center);
    dtPolyRef found = 0;
    if (dtStatusFailed(query->findNearestPoly(center, ext, &filter, &found, nearest)) || !found) return false;
    if (dtVdistSqr(center, nearest) > maxDistance * maxDistance) return false;
    if (ref) *ref = found;
    if (hit) *hit = FromDt(nearest);
    return true;
}

bool NavWorld::Impl::NearestInIsland(Vec3 source, int island, dtPolyRef* ref, float* out) const {
    if (!ready || island < 0) return false;
    float center[3];
    ToDt(source, center);
    IslandNearest nearest(*query, builder, island, center);
    const float ext[3] = {0.5f, 2.f, 0.5f};
    query->queryPolygons(center, ext, &filter, &nearest);
    if (!nearest.ref())  // far from the island: look at all of it
        for (dtPolyRef r : builder.IslandPolys(island)) nearest.Consider(r);
    if (!nearest.ref()) return false;
    *ref = nearest.ref();
    dtVcopy(out, nearest.point());
    return true;
}

dtCrowdAgentParams NavWorld::Impl::AgentParams(const NavAgent& a) const {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(a.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.f);
    p.maxSpeed = std::max(a.speed, 0.f);
    p.collisionQueryRange = p.radius * 8.f;
    p.pathOptimizationRange = p.radius * 30.f;
    p.separationWeight = 0.f;  // separation off: it keeps agents short of shared goals
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = static_cast<unsigned char>(NavAvoidanceBand(a.avoidancePriority()));
    p.queryFilterType = 0;
    return p;
}

// An obstacle is a crowd member that never steers; it is pinned back after every step.
dtCrowdAgentParams NavWorld::Impl::ObstacleParams(const NavObstacle& o) const {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(o.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(o.height, 0.01f);
    p.collisionQueryRange = p.radius;
    p.pathOptimizationRange = p.radius;
    return p;
}

// The crowd slot, or -2 when the crowd was full and has been rebuilt larger with everyone
// placed again (the caller's member among them).
int NavWorld::Impl::AddToCrowd(const float* pos, const dtCrowdAgentParams& params) {
    const int idx = crowd->addAgent(pos, &params);
    if (idx >= 0) return idx;
    capacity = std::max(capacity * 2, static_cast<int>(agents.size() + obstacles.size()) + 16);
    InitCrowd();
    if (ready) PlaceAll();
    return -2;
}

bool NavWorld::Impl::Place(NavAgent* a) {
    a->onMesh_ = false;
    a->crowdIndex_ = -1;
    a->approaching_ = false;
    a->crowdHalted_ = false;
    Transform& t = a->transform();
    dtPolyRef ref = 0;
    Vec3 at;
    if (!Nearest(t.position(), kPlaceDistance, &ref, &at)) return false;
    float pos[3];
    ToDt(at, pos);
    const int idx = AddToCrowd(pos, AgentParams(*a));
    if (idx == -2) return a->crowdIndex_ >= 0;
    if (idx < 0) return false;
    a->crowdIndex_ = idx;
    a->onMesh_ = true;
    a->island_ = builder.IslandOf(ref);
    t.setPosition(at);
    a->placedAt_ = at;
    a->velocity_ = {};
    return true;
}

void NavWorld::Impl::Unplace(NavAgent* a) {
    if (a->crowdIndex_ >= 0 && ready) crowd->removeAgent(a->crowdIndex_);
    a->crowdIndex_ = -1;
    a->onMesh_ = false;
}

// Plans the whole path to the destination (snapped into the agent's island) and gives it
// to the crowd.
bool NavWorld::Impl::StartPath(NavAgent* a) {
    dtCrowdAgent* ag = crowd->getEditableAgent(a->crowdIndex_);
    if (!ag || !ag->active) return false;
    const dtPolyRef start = ag->corridor.getFirstPoly();
    a->island_ = builder.IslandOf(start);
    dtPolyRef end = 0;
    float target[3];
    if (!NearestInIsland(a->destination_, a->island_, &end, target)) return false;
    int count = 0;
    query->findPath(start, end, ag->npos, target, &filter, path.data(), &count, kMaxPath);
    if (count <= 0) return false;
    if (path[static_cast<size_t>(count - 1)] != end) {  // cut short: aim at the end of what was found
        end = path[static_cast<size_t>(count - 1)];
        float clamped[3];
        if (dtStatusFailed(query->closestPointOnPoly(end, target, clamped, nullptr))) return false;
        dtVcopy(target, clamped);
    }
    ag->corridor.setCorridor(target, path.data(), count);
    ag->boundary.reset();
    ag->partial = false;
    ag->topologyOptTime = 0.f;
    ag->targetRef = end;
    dtVcopy(ag->targetPos, target);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.f;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->ncorners = 0;
    a->destination_ = FromDt(target);
    a->targetRef_ = end;
    a->approaching_ = false;
    a->crowdHalted_ = false;
    a->remaining_ = Flat(ag->npos, target);
    return true;
}

// Stands the agent still at once: without a target, or (halted) with a zero velocity while
// the destination is kept on our side.
void NavWorld::Impl::Halt(NavAgent* a, bool dropTarget) {
    dtCrowdAgent* ag = crowd->getEditableAgent(a->crowdIndex_);
    if (!ag) return;
    if (dropTarget) {
        crowd->resetMoveTarget(a->crowdIndex_);
    } else {
        const float zero[3] = {0.f, 0.f, 0.f};
        crowd->requestMoveVelocity(a->crowdIndex_, zero);
    }
    dtVset(ag->vel, 0.f, 0.f, 0.f);
    dtVset(ag->nvel, 0.f, 0.f, 0.f);
    dtVset(ag->dvel, 0.f, 0.f, 0.f);
    a->velocity_ = {};
    a->approaching_ = false;
}

// The straight path's next corner is the destination itself.
bool NavWorld::Impl::TargetInSight(dtCrowdAgent* ag) {
    float verts[3 * 2];
    unsigned char flags[2];
    dtPolyRef polys[2];
    const int n = ag->corridor.findCorners(verts, flags, polys, 2, query.get(), &filter);
    return n >= 1 && (flags[0] & DT_STRAIGHTPATH_END);
}

void NavWorld::Impl::Aim(NavAgent* a, const dtCrowdAgent* ag) {
    float vel[3] = {a->destination_.x - ag->npos[0], 0.f, a->destination_.z - ag->npos[2]};
    const float len = std::sqrt(vel[0] * vel[0] + vel[2] * vel[2]);
    if (len > 1e-5f) dtVscale(vel, vel, ag->params.maxSpeed / len);
    else dtVset(vel, 0.f, 0.f, 0.f);
    crowd->requestMoveVelocity(a->crowdIndex_, vel);
}

void NavWorld::Impl::Arrive(NavAgent* a, dtCrowdAgent* ag, bool snap) {
    if (snap) {
        ToDt(a->destination_, ag->npos);
        ag->corridor.reset(a->targetRef_, ag->npos);
    }
    Halt(a, true);
    a->hasPath_ = false;
    a->remaining_ = 0.f;
}

void NavWorld::Impl::Prepare(NavAgent* a) {
    if (a->crowdIndex_ < 0) {
        if (!Place(a)) {
            a->pathPending_ = false;
            a->hasPath_ = false;
            a->velocity_ = {};
            return;
        }
        if (a->hasPath_) a->pathPending_ = true;
    } else {
        // Moved by someone else since the last step: taken as a teleport.
        const Vec3 now = a->transform().position();
        if (Flat(now, a->placedAt_) > kTeleportEpsilon || std::fabs(now.y - a->placedAt_.y) > 0.5f) {
            Unplace(a);
            if (!Place(a)) {
                a->pathPending_ = false;
                a->hasPath_ = false;
                return;
            }
            if (a->hasPath_) a->pathPending_ = true;  // planned again from here
        }
    }
    dtCrowdAgent* ag = crowd->getEditableAgent(a->crowdIndex_);
    const dtCrowdAgentParams want = AgentParams(*a);
    if (want.radius != ag->params.radius || want.maxSpeed != ag->params.maxSpeed ||
        want.maxAcceleration != ag->params.maxAcceleration || want.height != ag->params.height ||
        want.obstacleAvoidanceType != ag->params.obstacleAvoidanceType)
        crowd->updateAgentParameters(a->crowdIndex_, &want);

    if (a->pathPending_) {
        a->pathPending_ = false;
        if (a->hasPath_ && !StartPath(a)) a->hasPath_ = false;
    }
    if (!a->hasPath_) {
        if (ag->targetState != DT_CROWDAGENT_TARGET_NONE) Halt(a, true);
        a->remaining_ = 0.f;
        a->crowdHalted_ = false;
        return;
    }
    if (a->stopped_) {
        if (!a->crowdHalted_) {
            Halt(a, false);
            a->crowdHalted_ = true;
        }
        return;
    }
    if (a->crowdHalted_ && !StartPath(a)) {  // released: on along a fresh path to the same place
        Halt(a, true);
        a->hasPath_ = false;
        a->crowdHalted_ = false;
        return;
    }
    const float d = Flat(ag->npos, &a->destination_.x);
    const float approach = std::max(2.f * ag->params.radius, 0.3f);  // the crowd brakes within 2 radii
    if (a->approaching_) {
        if (d > approach + 0.3f) {  // pushed away: back to the path
            if (!StartPath(a)) Arrive(a, ag, false);
            return;
        }
        Aim(a, ag);
    } else if (d <= approach && TargetInSight(ag)) {
        a->approaching_ = true;
        Aim(a, ag);
    }
}

void NavWorld::Impl::Finish(NavAgent* a, float dt) {
    if (a->crowdIndex_ < 0) return;
    dtCrowdAgent* ag = crowd->getEditableAgent(a->crowdIndex_);
    if (a->hasPath_ && !a->stopped_ && a->approaching_) {
        // Several agents bound for one spot (everyone leaves by the same exit) can hold each
        // other off it for ever: an agent the crowd barely moved on its final approach steps
        // on through them.
        const float full = ag->params.maxSpeed * dt;
        const float d = Flat(ag->npos, &a->destination_.x);
        if (d > 1e-4f && Flat(ag->npos, &a->placedAt_.x) < 0.5f * full) {
            const float t = std::min(1.f, 0.5f * full / d);
            const float next[3] = {ag->npos[0] + (a->destination_.x - ag->npos[0]) * t, ag->npos[1],
                                   ag->npos[2] + (a->destination_.z - ag->npos[2]) * t};
            ag->corridor.movePosition(next, query.get(), &filter);
            dtVcopy(ag->npos, ag->corridor.getPos());
        }
    }
    if (a->hasPath_ && !a->stopped_) {
        const float d = Flat(ag->npos, &a->destination_.x);
        if (d <= std::max(a->stoppingDistance, 0.005f)) {
            Arrive(a, ag, d <= 0.05f);
        } else if (a->approaching_ && d <= ag->params.maxSpeed * dt + 1e-4f) {
            Arrive(a, ag, true);  // the next step would reach it
        } else if (a->approaching_ || ag->ncorners == 0) {
            a->remaining_ = d;
        } else {
            float sum = Flat(ag->npos, &ag->cornerVerts[0]);
            for (int i = 1; i < ag->ncorners; ++i) sum += Flat(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
            if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
                sum += Flat(&ag->cornerVerts[(ag->ncorners - 1) * 3], &a->destination_.x);
            a->remaining_ = sum;
        }
    }
    const bool moving = a->hasPath_ && !a->stopped_;
    TrackHeadway(a, ag, moving ? dt : 0.f);
    a->velocity_ = moving ? FromDt(ag->vel) : Vec3{};
    Transform& t = a->transform();
    const Vec3 at = FromDt(ag->npos);
    t.setPosition(at);
    a->placedAt_ = at;
    const float vx = a->velocity_.x, vz = a->velocity_.z;
    if (a->updateRotation && vx * vx + vz * vz > kTurnSpeed * kTurnSpeed) {
        const Vec3 e = t.rotation().EulerAngles();
        float turn = std::remainder(std::atan2(vx, vz) * kRad2Deg - e.y, 360.f);
        const float maxTurn = std::max(a->angularSpeed, 0.f) * dt;
        if (std::fabs(turn) > maxTurn) turn = std::copysign(maxTurn, turn);
        if (std::fabs(turn) > 1e-3f) t.setRotation(Quat::Euler({e.x, e.y + turn, e.z}));
    }
}

void NavWorld::Impl::PlaceObstacle(NavObstacle* o) {
    o->crowdIndex_ = -1;
    Vec3 at;
    if (!Nearest(o->transform().position(), kPlaceDistance, nullptr, &at)) return;
    float pos[3];
    ToDt(at, pos);
    const int idx = AddToCrowd(pos, ObstacleParams(*o));
    if (idx < 0) return;
    o->crowdIndex_ = idx;
    o->placedAt_ = at;
}

void NavWorld::Impl::UnplaceObstacle(NavObstacle* o) {
    if (o->crowdIndex_ >= 0 && ready) crowd->removeAgent(o->crowdIndex_);
    o->crowdIndex_ = -1;
}

void NavWorld::Impl::RefreshObstacles(float dt) {
    for (NavObstacle* o : obstacles) {
        if (o->suppressed_) continue;
        if (o->yieldSeconds_ > 0.f) {
            o->yieldSeconds_ -= dt;
            if (o->yieldSeconds_ > 0.f) continue;
            o->yieldSeconds_ = 0.f;
            if (AgentOverlaps(*o)) {  // back only once nobody stands in it
                o->yieldSeconds_ = kYieldRetry;
                continue;
            }
        }
        if (o->crowdIndex_ < 0) {
            PlaceObstacle(o);
        } else if (Flat(o->transform().position(), o->placedAt_) > kTeleportEpsilon) {
            UnplaceObstacle(o);
            PlaceObstacle(o);
        }
    }
}

// Headway of a walking agent; held up too long, the obstacles around it let it through.
void NavWorld::Impl::TrackHeadway(NavAgent* a, const dtCrowdAgent* ag, float dt) {
    if (dt <= 0.f || Flat(ag->npos, &a->progressAt_.x) > kHeadway) {
        a->progressAt_ = FromDt(ag->npos);
        a->stuckSeconds_ = 0.f;
        return;
    }
    a->stuckSeconds_ += dt;
    if (a->stuckSeconds_ < kStuckSeconds) return;
    a->stuckSeconds_ = 0.f;
    YieldObstaclesAround(ag->npos, ag->params.radius);
}

void NavWorld::Impl::YieldObstaclesAround(const float* pos, float radius) {
    for (NavObstacle* o : obstacles) {
        if (o->crowdIndex_ < 0 || o->suppressed_) continue;
        if (Flat(pos, &o->placedAt_.x) > radius + o->radius + kYieldReach) continue;
        UnplaceObstacle(o);
        o->yieldSeconds_ = kYieldSeconds;
    }
}

bool NavWorld::Impl::AgentOverlaps(const NavObstacle& o) const {
    const Vec3 at = o.transform().position();
    for (const NavAgent* a : agents) {
        if (a->crowdIndex_ < 0) continue;
        if (Flat(a->transform().position(), at) < a->radius + o.radius) return true;
    }
    return false;
}

// Obstacles take part in the crowd's collision pass like anyone; undo what it did to them.
void NavWorld::Impl::PinObstacles() {
    for (NavObstacle* o : obstacles) {
        if (o->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd->getEditableAgent(o->crowdIndex_);
        ToDt(o->placedAt_, ag->npos);
        dtVset(ag->vel, 0.f, 0.f, 0.f);
        dtVset(ag->nvel, 0.f, 0.f, 0.f);
    }
}

// An obstacle steps aside while an agent of the same object is enabled (the agent would
// otherwise steer around its own obstacle).
void NavWorld::Impl::SetSuppressed(const GameObject& owner, bool suppressed) {
    for (NavObstacle* o : obstacles) {
        if (&o->gameObject() != &owner) continue;
        o->suppressed_ = suppressed;
        if (suppressed) UnplaceObstacle(o);
    }
}

NavWorld::NavWorld() : impl_(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;

NavWorld& NavWorld::Instance() {
    static NavWorld world;
    return world;
}

void NavWorld::Step(float dt) {
    Impl& w = *impl_;
    // Nobody to steer (a scene without people): the mesh waits; a query or the first agent
    // brings it up to date.
    if (w.agents.empty() && w.obstacles.empty()) return;
    if (!w.dirty && w.signature != w.Signature()) w.dirty = true;
    w.EnsureCurrent();
    if (!w.ready) {
        for (NavAgent* a : w.agents) {
            a->pathPending_ = false;
            a->hasPath_ = false;
            a->velocity_ = {};
        }
        return;
    }
    w.RefreshObstacles(std::max(dt, 0.f));
    for (size_t i = 0; i < w.agents.size(); ++i) w.Prepare(w.agents[i]);
    if (dt > 0.f) w.crowd->update(dt, nullptr);
    w.PinObstacles();
    for (size_t i = 0; i < w.agents.size(); ++i) w.Finish(w.agents[i], std::max(dt, 0.f));
}

bool NavWorld::SamplePosition(Vec3 source, float maxDistance, Vec3* hit) {
    if (!impl_->dirty && impl_->signature != impl_->Signature()) impl_->dirty = true;
    impl_->EnsureCurrent();
    Vec3 found;
    if (!impl_->Nearest(source, maxDistance, nullptr, &found)) return false;
    if (hit) *hit = found;
    return true;
}

bool NavWorld::HasMesh() {
    if (!impl_->dirty && impl_->signature != impl_->Signature()) impl_->dirty = true;
    impl_->EnsureCurrent();
    return impl_->ready;
}

void NavWorld::MarkDirty() { impl_->dirty = true; }

void NavWorld::Reset() {
    Impl& w = *impl_;
    for (NavAgent* a : w.agents) a->crowdIndex_ = -1, a->onMesh_ = false;
    for (NavObstacle* o : w.obstacles) o->crowdIndex_ = -1, o->suppressed_ = false, o->yieldSeconds_ = 0.f;
    w.agents.clear();
    w.obstacles.clear();
    w.surfaces.clear();
    w.blockers.clear();
    w.ready = false;
    w.builder.Clear();
    w.dirty = true;
    w.signature = 0;
    w.capacity = kInitialCrowdCapacity;
    w.rebuilds = 0;
    w.lastRebuildMs = 0.0;
}

void NavWorld::AddAgent(NavAgent* agent) {
    Impl& w = *impl_;
    if (std::find(w.agents.begin(), w.agents.end(), agent) != w.agents.end()) return;
    w.agents.push_back(agent);
    agent->crowdIndex_ = -1;
    agent->onMesh_ = false;
    w.SetSuppressed(agent->gameObject(), true);
    if (w.ready && !w.dirty) w.Place(agent);
}

void NavWorld::RemoveAgent(NavAgent* agent) {
    Impl& w = *impl_;
    const auto it = std::find(w.agents.begin(), w.agents.end(), agent);
    if (it == w.agents.end()) return;
    w.agents.erase(it);
    w.Unplace(agent);
    agent->approaching_ = agent->crowdHalted_ = false;
    const bool another = std::any_of(w.agents.begin(), w.agents.end(),
                                     [agent](const NavAgent* a) { return &a->gameObject() == &agent->gameObject(); });
    if (!another) w.SetSuppressed(agent->gameObject(), false);
}

void NavWorld::AddObstacle(NavObstacle* obstacle) {
    Impl& w = *impl_;
    if (std::find(w.obstacles.begin(), w.obstacles.end(), obstacle) != w.obstacles.end()) return;
    w.obstacles.push_back(obstacle);
    obstacle->crowdIndex_ = -1;
    obstacle->yieldSeconds_ = 0.f;
    obstacle->suppressed_ = std::any_of(w.agents.begin(), w.agents.end(),
                                        [obstacle](const NavAgent* a) { return &a->gameObject() == &obstacle->gameObject(); });
    if (w.ready && !w.dirty && !obstacle->suppressed_) w.PlaceObstacle(obstacle);
}

void NavWorld::RemoveObstacle(NavObstacle* obstacle) {
    Impl& w = *impl_;
    const auto it = std::find(w.obstacles.begin(), w.obstacles.end(), obstacle);
    if (it == w.obstacles.end()) return;
    w.obstacles.erase(it);
    w.UnplaceObstacle(obstacle);
    obstacle->suppressed_ = false;
}

// Agents are read again at every step; nothing to do at once.
void NavWorld::AgentChanged(NavAgent*) {}

int NavWorld::AgentCount() const { return static_cast<int>(impl_->agents.size()); }

void NavWorld::AddSurface(NavSurface* surface) {
    if (std::find(impl_->surfaces.begin(), impl_->surfaces.end(), surface) == impl_->surfaces.end())
        impl_->surfaces.push_back(surface);
    impl_->dirty = true;
}
void NavWorld::RemoveSurface(NavSurface* surface) {
    if (std::erase(impl_->surfaces, surface)) impl_->dirty = true;
}
void NavWorld::AddBlocker(NavBlocker* blocker) {
    if (std::find(impl_->blockers.begin(), impl_->blockers.end(), blocker) == impl_->blockers.end())
        impl_->blockers.push_back(blocker);
    impl_->dirty = true;
}
void NavWorld::RemoveBlocker(NavBlocker* blocker) {
    if (std::erase(impl_->blockers, blocker)) impl_->dirty = true;
}

bool NavWorld::EnsurePlaced(NavAgent* agent) {
    Impl& w = *impl_;
    if (std::find(w.agents.begin(), w.agents.end(), agent) == w.agents.end()) return false;
    if (agent->crowdIndex_ >= 0) return true;
    if (w.dirty) return true;  // placed by the rebuild at the next step
    return w.ready && w.Place(agent);
}

bool NavWorld::WarpAgent(NavAgent* agent, Vec3 position) {
    Impl& w = *impl_;
    w.EnsureCurrent();
    Vec3 at;
    if (!w.Nearest(position, kPlaceDistance, nullptr, &at)) return false;
    agent->transform().setPosition(at);
    agent->hasPath_ = false;
    agent->pathPending_ = false;
    agent->velocity_ = {};
    agent->remaining_ = 0.f;
    if (std::find(w.agents.begin(), w.agents.end(), agent) != w.agents.end()) {
        w.Unplace(agent);
        w.Place(agent);
    }
    return true;
}

int NavWorld::RebuildCount() const { return impl_->rebuilds; }
double NavWorld::LastRebuildMilliseconds() const { return impl_->lastRebuildMs; }

}  // namespace engine
