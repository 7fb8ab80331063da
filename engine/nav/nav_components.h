#pragma once
// Navigation on the floor of the scene: the X-Z plane, with Y up (a yaw turns a figure
// about Y). Templates declare where figures may walk and what blocks them:
//   {"type": "NavSurface", "size": [x, y, z]}   a walkable rectangle centred on the object,
//                                              size.x along X, size.z along Z (y: ignored)
//   {"type": "NavBlocker", "center": [..], "size": [x, y, z]}   a box nobody walks through
//   {"type": "NavAgent", "speed": 3.5, "acceleration": 8, "angularSpeed": 720,
//    "radius": 0.22, "height": 1, "stoppingDistance": 0, "avoidancePriority": 50}
//   {"type": "NavObstacle", "radius": 0.25, "height": 1}
// NavWorld (nav_world.h) builds the mesh from the enabled surfaces and blockers of the active
// scene and steers the enabled agents; agents and obstacles are switched on and off like any
// component. Disjoint surfaces are disjoint islands: an agent never leaves its own.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class NavSurface : public Component {
public:
    Vec3 size{1.f, 0.f, 1.f};

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

class NavBlocker : public Component {
public:
    Vec3 center{};  // local offset of the box's centre
    Vec3 size{1.f, 1.f, 1.f};

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.f;
    float angularSpeed = 720.f;  // degrees per second the figure turns toward its heading
    float radius = 0.22f;
    float height = 1.f;
    float stoppingDistance = 0.f;
    bool updateRotation = true;  // the agent turns its object to face where it walks

    // Higher numbers give way to lower ones (0 is the most important, 99 the least).
    int avoidancePriority() const { return avoidancePriority_; }
    void setAvoidancePriority(int value);

    // Walks to the point of the agent's own island of the mesh nearest `target` (the path is
    // planned at the next step); false (and no walk) when the agent is not on the mesh.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    // A halted agent keeps its path and stands still until released.
    bool isStopped() const { return stopped_; }
    void setStopped(bool value);
    void ResetPath();
    // Distance left along the path (0 with no path; the straight distance while pending).
    // On arrival the agent stands on its destination, hasPath() turns false and this reads 0.
    float remainingDistance() const;
    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return hasPath_; }
    Vec3 velocity() const { return velocity_; }
    // Moves the agent (and its object) to the mesh point nearest `position`.
    bool Warp(Vec3 position);
    bool isOnNavMesh() const { return onMesh_; }

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    int avoidancePriority_ = 50;
    Vec3 destination_{};
    Vec3 velocity_{};
    bool stopped_ = false;
    bool pathPending_ = false;
    bool hasPath_ = false;
    bool onMesh_ = false;
    int crowdIndex_ = -1;  // slot in the crowd, -1 while not placed
    // Steering state kept by NavWorld.
    Vec3 placedAt_{};             // where the world last put the object (moved elsewhere: a teleport)
    unsigned int targetRef_ = 0;  // mesh polygon of the snapped destination
    int island_ = -1;
    float remaining_ = 0.f;
    bool approaching_ = false;    // the destination is in sight: walking straight at it
    bool crowdHalted_ = false;    // the crowd holds the agent still (halted)
    Vec3 progressAt_{};           // where the agent last made headway along its walk
    float stuckSeconds_ = 0.f;    // walking without headway since then
};

// Stands still and makes agents steer around it. It never seals a way: an agent that makes no
// headway beside it walks through while it yields for a moment.
class NavObstacle : public Component {
public:
    float radius = 0.25f;
    float height = 1.f;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    int crowdIndex_ = -1;
    Vec3 placedAt_{};
    bool suppressed_ = false;  // an agent of the same object is enabled: that one counts
    float yieldSeconds_ = 0.f; // out of the crowd for this long, letting a stuck agent through
};

void RegisterNavComponents();

}  // namespace engine
