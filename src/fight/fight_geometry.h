#pragma once
// Turning figures on the floor: yaw 0 faces +Z, yaw 90 faces +X.
#include "engine/core/math.h"

#include <cmath>

namespace warden::fight_geometry {

// The yaw (degrees) that turns a figure at `from` to face `to` across the floor.
inline float YawToward(engine::Vec3 from, engine::Vec3 to) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    if (dx * dx + dz * dz < 1e-8f) return 0.f;
    return std::atan2(dx, dz) * engine::kRad2Deg;
}

// Whether two points stand at the same place on the floor.
inline bool SamePlace(engine::Vec3 a, engine::Vec3 b, float tolerance = 1e-4f) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz <= tolerance * tolerance;
}

}  // namespace warden::fight_geometry
