// The navigation world: registrations, the mesh rebuild on change, and one crowd step per
// frame. Paths are planned at once with a full search (the crowd's own path queue spreads a
// search over frames, which an agent whose destination is renewed every frame would never
// finish) and handed to the crowd's corridor; the crowd then steers, avoids and moves along
// the mesh. Once the destination is in plain sight the agent walks straight at it at full
// speed (the crowd would otherwise creep in, slowing near the goal) and is set on it in its
// last step.
#include "engine/nav/nav_world.h"

#include "engine/nav/nav_avoidance.h"
#include "engine/nav/nav_backend.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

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
constexpr int kMaxCorners = 4;  // as many as the crowd steers by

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
float DistSqr(const float* a, const float* b) {
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}
void Copy(float* out, const float* v) { out[0] = v[0], out[1] = v[1], out[2] = v[2]; }

// A multiply-and-xor hash over the raw bits of each float. It depends on order and is exact: the
// slightest change gives another value, and 0.0 differs from -0.0, which costs a rebuild at worst.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
};

}  // namespace

struct NavWorld::Impl {
    // Declared in this order so the backend outlives the mesh, and the mesh the crowd and
    // the query that point at it.
    std::unique_ptr<NavBackend> backend{MakeDefaultNavBackend()};
    NavMeshBuilder builder{backend.get()};
    std::unique_ptr<NavBackendQuery> query{backend->MakeQuery()};
    std::unique_ptr<NavBackendCrowd> crowd{backend->MakeCrowd()};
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
    std::array<NavPolyRef, kMaxPath> path{};
    std::vector<NavPolyRef> polyScratch;

    uint64_t Signature() const;
    void Rebuild();
    void EnsureCurrent() {
        if (dirty) Rebuild();
    }
    void InitCrowd();
    void PlaceAll();
    bool Nearest(Vec3 source, float maxDistance, NavPolyRef* ref, Vec3* hit) const;
    bool NearestInIsland(Vec3 source, int island, NavPolyRef* ref, float* out);
    NavAgentParams AgentParams(const NavAgent& a) const;
    NavAgentParams ObstacleParams(const NavObstacle& o) const;
    int AddToCrowd(const float* pos, const NavAgentParams& params);
    bool Place(NavAgent* a);
    void Unplace(NavAgent* a);
    bool StartPath(NavAgent* a);
    void Halt(NavAgent* a, bool dropTarget);
    bool TargetInSight(int idx);
    void Aim(NavAgent* a, const float* pos, float maxSpeed);
    void Arrive(NavAgent* a, bool snap);
    void Prepare(NavAgent* a);
    void Finish(NavAgent* a, float dt);
    void PlaceObstacle(NavObstacle* o);
    void UnplaceObstacle(NavObstacle* o);
    void RefreshObstacles(float dt);
    void PinObstacles();
    void TrackHeadway(NavAgent* a, const float* pos, float radius, float dt);
    void YieldObstaclesAround(const float* pos, float radius);
    bool AgentOverlaps(const NavObstacle& o) const;
    void SetSuppressed(const GameObject& owner, bool suppressed);
};

// Moved or resized geometry is found by polling this value rather than by notification. The counts
// are hashed as well, so the two lists cannot run into each other. Rotation matters only through
// where TransformPoint puts a blocker's centre, in line with Rebuild, whose boxes stay
// axis-aligned.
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
    if (builder.Build(floorScratch, blockScratch) && query->Init(*builder.mesh(), kQueryNodes))
        InitCrowd();
    if (ready) PlaceAll();
    lastRebuildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void NavWorld::Impl::InitCrowd() {
    ready = crowd->Init(capacity, kMaxAgentRadius, *builder.mesh());
    if (!ready) return;
    for (int band = 0; band < kNavAvoidanceBands; ++band) crowd->SetObstacleAvoidanceParams(band, NavAvoidanceParams(band));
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

bool NavWorld::Impl::Nearest(Vec3 source, float maxDistance, NavPolyRef* ref, Vec3* hit) const {
    if (!ready || !(maxDistance >= 0.f)) return false;
    float center[3], nearest[3];
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    ToDt(source, center);
    NavPolyRef found = 0;
    if (!query->FindNearestPoly(center, ext, &found, nearest) || !found) return false;
    if (DistSqr(center, nearest) > maxDistance * maxDistance) return false;
    if (ref) *ref = found;
    if (hit) *hit = FromDt(nearest);
    return true;
}

// Nearest polygon point among the polygons of one island: those near the source first, all
// of the island when none of them is near.
bool NavWorld::Impl::NearestInIsland(Vec3 source, int island, NavPolyRef* ref, float* out) {
    if (!ready || island < 0) return false;
    float center[3];
    ToDt(source, center);
    NavPolyRef bestRef = 0;
    float best = 0.f;
    float bestPoint[3] = {};
    auto consider = [&](NavPolyRef r) {
        if (builder.IslandOf(r) != island) return;
        float closest[3];
        if (!query->ClosestPointOnPoly(r, center, closest)) return;
        const float d = DistSqr(center, closest);
        if (bestRef && d >= best) return;
        best = d;
        bestRef = r;
        Copy(bestPoint, closest);
    };
    const float ext[3] = {0.5f, 2.f, 0.5f};
    query->QueryPolygons(center, ext, &polyScratch);
    for (NavPolyRef r : polyScratch) consider(r);
    if (!bestRef)  // far from the island: look at all of it
        for (NavPolyRef r : builder.IslandPolys(island)) consider(r);
    if (!bestRef) return false;
    *ref = bestRef;
    Copy(out, bestPoint);
    return true;
}

NavAgentParams NavWorld::Impl::AgentParams(const NavAgent& a) const {
    NavAgentParams p{};
    p.radius = std::clamp(a.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.f);
    p.maxSpeed = std::max(a.speed, 0.f);
    p.collisionQueryRange = p.radius * 8.f;
    p.pathOptimizationRange = p.radius * 30.f;
    p.separationWeight = 0.f;  // separation off: it keeps agents short of shared goals
    p.updateFlags = kNavAnticipateTurns | kNavObstacleAvoidance | kNavOptimizeVisibility | kNavOptimizeTopology;
    p.obstacleAvoidanceType = static_cast<unsigned char>(NavAvoidanceBand(a.avoidancePriority()));
    p.queryFilterType = 0;
    return p;
}

// An obstacle is a crowd member that never steers; it is pinned back after every step.
NavAgentParams NavWorld::Impl::ObstacleParams(const NavObstacle& o) const {
    NavAgentParams p{};
    p.radius = std::clamp(o.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(o.height, 0.01f);
    p.collisionQueryRange = p.radius;
    p.pathOptimizationRange = p.radius;
    return p;
}

// The crowd slot, or -2 when the crowd was full and has been rebuilt larger with everyone
// placed again (the caller's member among them).
int NavWorld::Impl::AddToCrowd(const float* pos, const NavAgentParams& params) {
    const int idx = crowd->AddAgent(pos, params);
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
    NavPolyRef ref = 0;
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
    if (a->crowdIndex_ >= 0 && ready) crowd->RemoveAgent(a->crowdIndex_);
    a->crowdIndex_ = -1;
    a->onMesh_ = false;
}

// Plans the whole path to the destination (snapped into the agent's island) and gives it
// to the crowd.
bool NavWorld::Impl::StartPath(NavAgent* a) {
    const int idx = a->crowdIndex_;
    if (!crowd->IsActive(idx)) return false;
    const NavPolyRef start = crowd->FirstPoly(idx);
    a->island_ = builder.IslandOf(start);
    NavPolyRef end = 0;
    float target[3];
    if (!NearestInIsland(a->destination_, a->island_, &end, target)) return false;
    float pos[3];
    crowd->Position(idx, pos);
    const int count = query->FindPath(start, end, pos, target, path.data(), kMaxPath);
    if (count <= 0) return false;
    if (path[static_cast<size_t>(count - 1)] != end) {  // cut short: aim at the end of what was found
        end = path[static_cast<size_t>(count - 1)];
        float clamped[3];
        if (!query->ClosestPointOnPoly(end, target, clamped)) return false;
        Copy(target, clamped);
    }
    crowd->SetPath(idx, target, end, path.data(), count);
    a->destination_ = FromDt(target);
    a->targetRef_ = end;
    a->approaching_ = false;
    a->crowdHalted_ = false;
    a->remaining_ = Flat(pos, target);
    return true;
}

// Stands the agent still at once: without a target, or (halted) with a zero velocity while
// the destination is kept on our side.
void NavWorld::Impl::Halt(NavAgent* a, bool dropTarget) {
    const int idx = a->crowdIndex_;
    if (!crowd->HasSlot(idx)) return;
    if (dropTarget) {
        crowd->ResetMoveTarget(idx);
    } else {
        const float zero[3] = {0.f, 0.f, 0.f};
        crowd->RequestMoveVelocity(idx, zero);
    }
    crowd->StopAgent(idx);
    a->velocity_ = {};
    a->approaching_ = false;
}

// The straight path's next corner is the destination itself.
bool NavWorld::Impl::TargetInSight(int idx) {
    float verts[3 * 2];
    unsigned char flags[2];
    const int n = crowd->FindCorners(idx, verts, flags, 2);
    return n >= 1 && (flags[0] & kNavCornerEnd);
}

void NavWorld::Impl::Aim(NavAgent* a, const float* pos, float maxSpeed) {
    float vel[3] = {a->destination_.x - pos[0], 0.f, a->destination_.z - pos[2]};
    const float len = std::sqrt(vel[0] * vel[0] + vel[2] * vel[2]);
    if (len > 1e-5f) {
        const float k = maxSpeed / len;
        vel[0] *= k, vel[1] *= k, vel[2] *= k;
    } else {
        vel[0] = vel[1] = vel[2] = 0.f;
    }
    crowd->RequestMoveVelocity(a->crowdIndex_, vel);
}

void NavWorld::Impl::Arrive(NavAgent* a, bool snap) {
    if (snap) {
        float pos[3];
        ToDt(a->destination_, pos);
        crowd->PlaceOn(a->crowdIndex_, a->targetRef_, pos);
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
    const int idx = a->crowdIndex_;
    const NavAgentParams want = AgentParams(*a);
    const NavAgentParams have = crowd->AgentParams(idx);
    if (want.radius != have.radius || want.maxSpeed != have.maxSpeed ||
        want.maxAcceleration != have.maxAcceleration || want.height != have.height ||
        want.obstacleAvoidanceType != have.obstacleAvoidanceType)
        crowd->UpdateAgentParams(idx, want);

    if (a->pathPending_) {
        a->pathPending_ = false;
        if (a->hasPath_ && !StartPath(a)) a->hasPath_ = false;
    }
    if (!a->hasPath_) {
        if (crowd->HasTarget(idx)) Halt(a, true);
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
    float pos[3];
    crowd->Position(idx, pos);
    const NavAgentParams params = crowd->AgentParams(idx);
    const float d = Flat(pos, &a->destination_.x);
    const float approach = std::max(2.f * params.radius, 0.3f);  // the crowd brakes within 2 radii
    if (a->approaching_) {
        if (d > approach + 0.3f) {  // pushed away: back to the path
            if (!StartPath(a)) Arrive(a, false);
            return;
        }
        Aim(a, pos, params.maxSpeed);
    } else if (d <= approach && TargetInSight(idx)) {
        a->approaching_ = true;
        Aim(a, pos, params.maxSpeed);
    }
}

void NavWorld::Impl::Finish(NavAgent* a, float dt) {
    if (a->crowdIndex_ < 0) return;
    const int idx = a->crowdIndex_;
    const NavAgentParams params = crowd->AgentParams(idx);
    float pos[3];
    crowd->Position(idx, pos);
    if (a->hasPath_ && !a->stopped_ && a->approaching_) {
        // Several agents bound for one spot (everyone leaves by the same exit) can hold each
        // other off it for ever: an agent the crowd barely moved on its final approach steps
        // on through them.
        const float full = params.maxSpeed * dt;
        const float d = Flat(pos, &a->destination_.x);
        if (d > 1e-4f && Flat(pos, &a->placedAt_.x) < 0.5f * full) {
            const float t = std::min(1.f, 0.5f * full / d);
            const float next[3] = {pos[0] + (a->destination_.x - pos[0]) * t, pos[1],
                                   pos[2] + (a->destination_.z - pos[2]) * t};
            crowd->MoveAlongSurface(idx, next);
            crowd->Position(idx, pos);
        }
    }
    if (a->hasPath_ && !a->stopped_) {
        const float d = Flat(pos, &a->destination_.x);
        if (d <= std::max(a->stoppingDistance, 0.005f)) {
            Arrive(a, d <= 0.05f);
        } else if (a->approaching_ && d <= params.maxSpeed * dt + 1e-4f) {
            Arrive(a, true);  // the next step would reach it
        } else {
            float cornerVerts[3 * kMaxCorners];
            unsigned char cornerFlags[kMaxCorners];
            const int ncorners = a->approaching_ ? 0 : crowd->Corners(idx, cornerVerts, cornerFlags, kMaxCorners);
            if (a->approaching_ || ncorners == 0) {
                a->remaining_ = d;
            } else {
                float sum = Flat(pos, &cornerVerts[0]);
                for (int i = 1; i < ncorners; ++i) sum += Flat(&cornerVerts[(i - 1) * 3], &cornerVerts[i * 3]);
                if (!(cornerFlags[ncorners - 1] & kNavCornerEnd))
                    sum += Flat(&cornerVerts[(ncorners - 1) * 3], &a->destination_.x);
                a->remaining_ = sum;
            }
        }
        crowd->Position(idx, pos);  // an arrival may have set it on the destination
    }
    const bool moving = a->hasPath_ && !a->stopped_;
    TrackHeadway(a, pos, params.radius, moving ? dt : 0.f);
    float vel[3];
    crowd->Velocity(idx, vel);
    a->velocity_ = moving ? FromDt(vel) : Vec3{};
    Transform& t = a->transform();
    const Vec3 at = FromDt(pos);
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

// Unlike Place, this leaves the object where it is; only the crowd member stands on the snapped
// point.
void NavWorld::Impl::PlaceObstacle(NavObstacle* o) {
    o->crowdIndex_ = -1;
    Vec3 at;
    if (!Nearest(o->transform().position(), kPlaceDistance, nullptr, &at)) return;
    float pos[3];
    ToDt(at, pos);
    const int idx = AddToCrowd(pos, ObstacleParams(*o));
    // Covers the rebuilt crowd too, where PlaceAll has already stored slot and position.
    if (idx < 0) return;
    o->crowdIndex_ = idx;
    o->placedAt_ = at;
}

void NavWorld::Impl::UnplaceObstacle(NavObstacle* o) {
    if (o->crowdIndex_ >= 0 && ready) crowd->RemoveAgent(o->crowdIndex_);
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
void NavWorld::Impl::TrackHeadway(NavAgent* a, const float* pos, float radius, float dt) {
    if (dt <= 0.f || Flat(pos, &a->progressAt_.x) > kHeadway) {
        a->progressAt_ = FromDt(pos);
        a->stuckSeconds_ = 0.f;
        return;
    }
    a->stuckSeconds_ += dt;
    if (a->stuckSeconds_ < kStuckSeconds) return;
    a->stuckSeconds_ = 0.f;
    YieldObstaclesAround(pos, radius);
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
        float pos[3];
        ToDt(o->placedAt_, pos);
        crowd->Pin(o->crowdIndex_, pos);
    }
}

// An obstacle steps aside while an agent of the same object is enabled (the agent would
// otherwise steer around its own obstacle).
void NavWorld::Impl::SetSuppressed(const GameObject& owner, bool suppressed) {
    for (NavObstacle* o : obstacles) {
        if (&o->gameObject() != &owner) continue;
        // Lifting the suppression does not place the obstacle at once; RefreshObstacles does that
        // at the next step.
        o->suppressed_ = suppressed;
        if (suppressed) UnplaceObstacle(o);
    }
}

NavWorld::NavWorld() : impl_(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;

NavWorld& NavWorld::Instance() {
    // Created on first use and shared by all callers.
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
    if (dt > 0.f) w.crowd->Update(dt);
    w.PinObstacles();
    for (size_t i = 0; i < w.agents.size(); ++i) w.Finish(w.agents[i], std::max(dt, 0.f));
}

// May rebuild the mesh on the spot, which also snaps registered agents onto it. The result is
// written only on success.
bool NavWorld::SamplePosition(Vec3 source, float maxDistance, Vec3* hit) {
    if (!impl_->dirty && impl_->signature != impl_->Signature()) impl_->dirty = true;
    impl_->EnsureCurrent();
    Vec3 found;
    if (!impl_->Nearest(source, maxDistance, nullptr, &found)) return false;
    if (hit) *hit = found;
    return true;
}

// Brings the mesh up to date first, so the answer fits the current geometry.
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

void NavWorld::UseBackend(std::unique_ptr<NavBackend> backend) {
    if (!backend) return;
    Reset();
    Impl& w = *impl_;
    w.crowd.reset();
    w.query.reset();
    w.builder.SetBackend(backend.get());
    w.backend = std::move(backend);
    w.query = w.backend->MakeQuery();
    w.crowd = w.backend->MakeCrowd();
}

const char* NavWorld::BackendName() const { return impl_->backend->Name(); }

void NavWorld::AddAgent(NavAgent* agent) {
    Impl& w = *impl_;
    // Registering twice would give one agent two crowd slots.
    if (std::find(w.agents.begin(), w.agents.end(), agent) != w.agents.end()) return;
    w.agents.push_back(agent);
    agent->crowdIndex_ = -1;
    agent->onMesh_ = false;
    // Done before placing, so the object's own obstacle has left the crowd when the agent joins.
    w.SetSuppressed(agent->gameObject(), true);
    // With a rebuild due, placing now would be wasted: the rebuild places every registered agent.
    if (w.ready && !w.dirty) w.Place(agent);
}

void NavWorld::RemoveAgent(NavAgent* agent) {
    Impl& w = *impl_;
    const auto it = std::find(w.agents.begin(), w.agents.end(), agent);
    if (it == w.agents.end()) return;
    // Removed from the list first, so that the search below sees only the remaining agents.
    w.agents.erase(it);
    w.Unplace(agent);
    agent->approaching_ = agent->crowdHalted_ = false;
    // The obstacle returns only when the last agent of the same object is gone.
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
    // Set even for a surface already registered, so adding it again forces a rebuild.
    impl_->dirty = true;
}
void NavWorld::RemoveSurface(NavSurface* surface) {
    // An unknown pointer erases nothing and leaves the mesh valid.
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
    // True here means that placement is due, not that the agent already has a slot.
    if (w.dirty) return true;  // placed by the rebuild at the next step
    return w.ready && w.Place(agent);
}

bool NavWorld::WarpAgent(NavAgent* agent, Vec3 position) {
    Impl& w = *impl_;
    w.EnsureCurrent();
    // Nothing about the agent changes before this check, so a refused warp leaves its path and
    // position alone.
    Vec3 at;
    if (!w.Nearest(position, kPlaceDistance, nullptr, &at)) return false;
    // Set before Place, which starts from the object's position.
    agent->transform().setPosition(at);
    agent->hasPath_ = false;
    agent->pathPending_ = false;
    agent->velocity_ = {};
    agent->remaining_ = 0.f;
    // An unregistered agent is moved all the same, but gets no place in the crowd.
    if (std::find(w.agents.begin(), w.agents.end(), agent) != w.agents.end()) {
        w.Unplace(agent);
        w.Place(agent);
    }
    return true;
}

int NavWorld::RebuildCount() const { return impl_->rebuilds; }
// The time covers the whole rebuild, including placing the members and planning their paths again.
double NavWorld::LastRebuildMilliseconds() const { return impl_->lastRebuildMs; }

}  // namespace engine
