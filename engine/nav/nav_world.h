#pragma once
// The navigation world of the scene: one mesh built from the enabled NavSurface
// rectangles minus the NavBlocker boxes (grown by the agent radius), and one crowd that
// steers the enabled agents around each other and around the enabled obstacles. The frame
// loop steps it before Update; a change of surfaces or blockers (a room built, moved or
// hidden) rebuilds the mesh at the next step and puts every agent back on it.
#include "engine/core/math.h"

#include <memory>

namespace engine {

class NavAgent;
class NavBackend;
class NavObstacle;
class NavSurface;
class NavBlocker;

class NavWorld {
public:
    static NavWorld& Instance();

    // Rebuilds the mesh if needed, then moves the agents by `dt` seconds and writes their
    // positions (and headings) back to their objects.
    void Step(float dt);

    // The mesh point nearest `source` within `maxDistance`; false when there is none.
    bool SamplePosition(Vec3 source, float maxDistance, Vec3* hit);
    bool HasMesh();
    // Forces a rebuild at the next step (surfaces and blockers call it when switched).
    void MarkDirty();
    // Drops the mesh, the crowd and every registration (tests, shutdown).
    void Reset();
    // Resets, then navigates with `backend` from now on (the first of NavBackends() until then).
    void UseBackend(std::unique_ptr<NavBackend> backend);
    const char* BackendName() const;

    // Registration by the components.
    void AddAgent(NavAgent* agent);
    void RemoveAgent(NavAgent* agent);
    void AddObstacle(NavObstacle* obstacle);
    void RemoveObstacle(NavObstacle* obstacle);
    void AgentChanged(NavAgent* agent);  // destination, halt or priority set
    int AgentCount() const;
    void AddSurface(NavSurface* surface);
    void RemoveSurface(NavSurface* surface);
    void AddBlocker(NavBlocker* blocker);
    void RemoveBlocker(NavBlocker* blocker);
    // Puts an enabled agent on the mesh now if it is not yet; false when there is no mesh
    // near it (or no mesh yet: then it is placed at the next step).
    bool EnsurePlaced(NavAgent* agent);
    // Moves the agent's object to the mesh point nearest `position` (within 2 units) and
    // drops its path; false when there is no mesh near.
    bool WarpAgent(NavAgent* agent, Vec3 position);
    // How often the mesh was built (tests and benchmarks), and the last build's wall time.
    int RebuildCount() const;
    double LastRebuildMilliseconds() const;

    struct Impl;

private:
    NavWorld();
    ~NavWorld();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
