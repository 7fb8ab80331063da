#pragma once
// Shape tests shared by the trigger reports and the pointer picking. Every collider reduces
// to a capsule (a sphere is a capsule of zero length) or an axis-aligned box.
#include "engine/core/math.h"

namespace engine {

class Collider;

struct ColliderShape {
    bool box = false;
    Vec3 a{}, b{};  // capsule segment, or the box's min and max corners
    float radius = 0.f;
};

ColliderShape ShapeOf(const Collider& collider);
bool Overlaps(const ColliderShape& s, const ColliderShape& t);
// Whether the line p + d t (all t) passes through the shape.
bool LineHits(const ColliderShape& s, Vec3 p, Vec3 d);

}  // namespace engine
