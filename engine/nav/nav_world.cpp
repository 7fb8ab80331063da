// Placeholder steering: agents walk straight to their destination at their speed. The
// Recast/Detour world replaces this file.
#include "engine/nav/nav_world.h"

#include "engine/nav/nav_components.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <vector>

namespace engine {

struct NavWorld::Impl {
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
};

NavWorld::NavWorld() : impl_(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;

NavWorld& NavWorld::Instance() {
    static NavWorld world;
    return world;
}

void NavWorld::Step(float dt) {
    for (NavAgent* a : impl_->agents) {
        a->pathPending_ = false;
        if (!a->hasPath_ || a->stopped_) {
            a->velocity_ = {};
            continue;
        }
        Transform& t = a->transform();
        Vec3 d = a->destination_ - t.position();
        d.y = 0.f;
        const float len = d.Length();
        const float stepLen = a->speed * dt;
        if (len <= stepLen) {
            t.setPosition({a->destination_.x, t.position().y, a->destination_.z});
            a->velocity_ = {};
        } else {
            a->velocity_ = d * (a->speed / len);
            t.setPosition(t.position() + d * (stepLen / len));
        }
    }
}

bool NavWorld::SamplePosition(Vec3 source, float, Vec3* hit) {
    if (hit) *hit = source;
    return true;
}
bool NavWorld::HasMesh() { return true; }
void NavWorld::MarkDirty() {}
void NavWorld::Reset() {
    impl_->agents.clear();
    impl_->obstacles.clear();
}

void NavWorld::AddAgent(NavAgent* agent) {
    if (std::find(impl_->agents.begin(), impl_->agents.end(), agent) == impl_->agents.end())
        impl_->agents.push_back(agent);
    agent->onMesh_ = true;
}
void NavWorld::RemoveAgent(NavAgent* agent) {
    std::erase(impl_->agents, agent);
    agent->onMesh_ = false;
}
void NavWorld::AddObstacle(NavObstacle* obstacle) {
    if (std::find(impl_->obstacles.begin(), impl_->obstacles.end(), obstacle) == impl_->obstacles.end())
        impl_->obstacles.push_back(obstacle);
}
void NavWorld::RemoveObstacle(NavObstacle* obstacle) { std::erase(impl_->obstacles, obstacle); }
void NavWorld::AgentChanged(NavAgent*) {}
int NavWorld::AgentCount() const { return static_cast<int>(impl_->agents.size()); }

}  // namespace engine
