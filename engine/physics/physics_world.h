#pragma once
// The colliders of the scene: overlap tests between triggers and colliders, reported once a
// frame, and pointer picking for taps on scene objects.
#include "engine/core/math.h"

#include <memory>

namespace engine {

class Collider;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    // Compares every enabled trigger with every enabled collider and reports the overlaps
    // that began or ended since the last call (the frame loop calls it after input).
    void ReportTriggers();

    // The top-most enabled collider under a pixel of a screen of `screenPx` pixels, seen by
    // the main camera: the one nearest the viewer (lowest world X, then highest Y), or none.
    // Triggers are not picked.
    Collider* Pick(Vec2 px, Vec2 screenPx) const;
    // The pointer went down / up over the scene (the interface did not take it). A release
    // over the collider picked at the press makes a tap on it.
    void PointerDown(Vec2 px, Vec2 screenPx);
    void PointerUp(Vec2 px, Vec2 screenPx);
    // The press became a drag: its release makes no tap.
    void PointerCancel();

    // Registration by the colliders.
    void Add(Collider* collider);
    void Remove(Collider* collider);
    // Drops every collider and pending overlap (tests, shutdown).
    void Reset();
    int ColliderCount() const;

    struct Impl;

private:
    PhysicsWorld();
    ~PhysicsWorld();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
