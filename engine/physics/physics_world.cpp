// Placeholder: keeps the registrations; overlap reports and picking arrive with the
// physics world proper.
#include "engine/physics/physics_world.h"

#include "engine/physics/colliders.h"

#include <algorithm>
#include <vector>

namespace engine {

struct PhysicsWorld::Impl {
    std::vector<Collider*> colliders;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}
void PhysicsWorld::ReportTriggers() {}
Collider* PhysicsWorld::Pick(Vec2, Vec2) const { return nullptr; }
void PhysicsWorld::PointerDown(Vec2, Vec2) {}
void PhysicsWorld::PointerUp(Vec2, Vec2) {}
void PhysicsWorld::PointerCancel() {}
void PhysicsWorld::Add(Collider* collider) {
    if (std::find(impl_->colliders.begin(), impl_->colliders.end(), collider) == impl_->colliders.end())
        impl_->colliders.push_back(collider);
}
void PhysicsWorld::Remove(Collider* collider) { std::erase(impl_->colliders, collider); }
void PhysicsWorld::Reset() { impl_->colliders.clear(); }
int PhysicsWorld::ColliderCount() const { return static_cast<int>(impl_->colliders.size()); }

}  // namespace engine
