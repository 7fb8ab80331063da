/*
 * Connects the scene's navigation components to the shared NavWorld: enabling one registers it
 * there, disabling one withdraws it, and Load reads its settings from the template. A NavAgent
 * mostly records wishes here, such as a destination, a pending path or a stop; NavWorld, as its
 * friend, acts on them in its next step and writes back velocity, remaining distance and arrival.
 */
#include "engine/nav/nav_components.h"

#include "engine/nav/nav_world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/json_fields.h"
#include "engine/scene/transform.h"

namespace engine {

namespace jf = json_fields;

void NavSurface::Load(const nlohmann::json& fields) {
    size = jf::V3(fields, "size", size);
}
void NavSurface::OnEnable() { NavWorld::Instance().AddSurface(this); }
void NavSurface::OnDisable() { NavWorld::Instance().RemoveSurface(this); }

void NavBlocker::Load(const nlohmann::json& fields) {
    center = jf::V3(fields, "center", center);
    size = jf::V3(fields, "size", size);
}
void NavBlocker::OnEnable() { NavWorld::Instance().AddBlocker(this); }
void NavBlocker::OnDisable() { NavWorld::Instance().RemoveBlocker(this); }

// Prepare picks the new value up at the next step, when it compares the agent's avoidance band
// with the one the crowd holds.
void NavAgent::setAvoidancePriority(int value) {
    avoidancePriority_ = value;
    if (isActiveAndEnabled()) NavWorld::Instance().AgentChanged(this);
}

bool NavAgent::SetDestination(Vec3 target) {
    // EnsurePlaced also agrees while a rebuild is due, so the agent may not have a crowd slot yet;
    // if placing it then fails, the next step drops the path.
    if (!isActiveAndEnabled() || !NavWorld::Instance().EnsurePlaced(this)) return false;
    // Kept as given until StartPath replaces it with the snapped point, so destination() may
    // change after the next step.
    destination_ = target;
    hasPath_ = true;
    pathPending_ = true;
    NavWorld::Instance().AgentChanged(this);
    return true;
}

void NavAgent::setStopped(bool value) {
    // Neither SetDestination nor ResetPath clears this, so a halted agent given a new target still
    // waits for its release.
    stopped_ = value;
    if (isActiveAndEnabled()) NavWorld::Instance().AgentChanged(this);
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    pathPending_ = false;
    velocity_ = {};
    if (isActiveAndEnabled()) NavWorld::Instance().AgentChanged(this);
}

float NavAgent::remainingDistance() const {
    if (!hasPath_) return 0.f;
    if (!pathPending_) return remaining_;
    Vec3 d = destination_ - transform().position();
    // Height is left out: from (0, 1, 0) to (3, 0, 4) the result is 5.
    d.y = 0.f;
    return d.Length();
}

bool NavAgent::Warp(Vec3 position) { return NavWorld::Instance().WarpAgent(this, position); }

void NavAgent::Load(const nlohmann::json& fields) {
    speed = jf::Float(fields, "speed", speed);
    acceleration = jf::Float(fields, "acceleration", acceleration);
    angularSpeed = jf::Float(fields, "angularSpeed", angularSpeed);
    radius = jf::Float(fields, "radius", radius);
    height = jf::Float(fields, "height", height);
    stoppingDistance = jf::Float(fields, "stoppingDistance", stoppingDistance);
    updateRotation = jf::Bool(fields, "updateRotation", updateRotation);
    avoidancePriority_ = jf::Int(fields, "avoidancePriority", avoidancePriority_);
}

void NavAgent::OnEnable() { NavWorld::Instance().AddAgent(this); }
void NavAgent::OnDisable() {
    // Must see the crowd slot to free it; it leaves the path alone, which is why the path is
    // cleared below, or the agent would set off again when re-enabled.
    NavWorld::Instance().RemoveAgent(this);
    hasPath_ = false;
    pathPending_ = false;
    velocity_ = {};
    remaining_ = 0.f;
}

void NavObstacle::Load(const nlohmann::json& fields) {
    radius = jf::Float(fields, "radius", radius);
    height = jf::Float(fields, "height", height);
}
void NavObstacle::OnEnable() { NavWorld::Instance().AddObstacle(this); }
void NavObstacle::OnDisable() { NavWorld::Instance().RemoveObstacle(this); }

void RegisterNavComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<NavSurface>("NavSurface");
    registry.Register<NavBlocker>("NavBlocker");
    registry.Register<NavAgent>("NavAgent");
    registry.Register<NavObstacle>("NavObstacle");
}

}  // namespace engine
