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
    // Whether `c` shows at the pixel, whatever stands in front of it.
    bool UnderPointer(const Collider& c, Vec2 px, Vec2 screenPx) const;
    // The pointer went down / up over the scene (the interface did not take it). The press
    // picks the collider; the release makes a tap on it when it is still over that collider
    // (whoever stands in front of it now) or where the finger went down (the figure walked on
    // under a finger that stayed put).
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
