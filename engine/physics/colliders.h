#pragma once
// Colliders of scene objects, trigger volumes and taps on colliders.
//   {"type": "SphereCollider", "center": [..], "radius": 0.5, "isTrigger": false}
//   {"type": "CapsuleCollider", "center": [..], "radius": 0.3, "height": 1.6, "direction": 1}
//   {"type": "BoxCollider", "center": [..], "size": [x, y, z], "isTrigger": true}
// Shapes are in the object's frame: the centre is offset by the object's world position and
// scaled by its world scale (rotation is ignored, so boxes stay axis-aligned).
//
// A trigger reports every collider (trigger or not, on any object except its own figure: the
// trigger's object, its ancestors and its descendants) that starts or stops overlapping it to
// the components of the trigger's object that implement TriggerListener. Reports come once a
// frame, from PhysicsWorld::ReportTriggers, in the order the overlaps were found; a collider
// that is disabled or whose object is hidden leaves at the next report.
//
// A press and a release that both land on the same collider (the top-most enabled one under
// the pointer, see PhysicsWorld::Pick) reach the components of that collider's object that
// implement ColliderTapListener.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{};

    // World-space bounds of the shape (axis-aligned).
    virtual void WorldBounds(Vec3* min, Vec3* max) const = 0;
    // Whether a world point lies inside the shape.
    virtual bool Contains(Vec3 world) const = 0;
    Vec3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void LoadCommon(const nlohmann::json& fields);
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    void WorldBounds(Vec3* min, Vec3* max) const override;
    bool Contains(Vec3 world) const override;
    float WorldRadius() const;
    void Load(const nlohmann::json& fields) override;
};

// A capsule standing along one axis (0 X, 1 Y, 2 Z); height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;
    void WorldBounds(Vec3* min, Vec3* max) const override;
    bool Contains(Vec3 world) const override;
    // The segment between the caps' centres and the world radius.
    void WorldSegment(Vec3* a, Vec3* b, float* worldRadius) const;
    void Load(const nlohmann::json& fields) override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1.f, 1.f, 1.f};
    void WorldBounds(Vec3* min, Vec3* max) const override;
    bool Contains(Vec3 world) const override;
    void Load(const nlohmann::json& fields) override;
};

// Implemented by components that want the reports of a trigger on their object.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

// Implemented by components that want taps on a collider of their object.
class ColliderTapListener {
public:
    virtual ~ColliderTapListener() = default;
    virtual void OnColliderTap() = 0;
};

void RegisterPhysicsComponents();

}  // namespace engine
