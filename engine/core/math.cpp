/*
 * Builds, combines and applies rotations held as quaternions. Euler and EulerAngles convert
 * between degrees and quaternions and must keep the same Y-X-Z order, while the product and Rotate
 * assume that the right-hand factor acts first.
 */
#include "engine/core/math.h"

namespace engine {

Quat Quat::Euler(Vec3 d) {
    // q = qy * qx * qz (Z applied first, then X, then Y)
    const float hx = d.x * kDeg2Rad * 0.5f, hy = d.y * kDeg2Rad * 0.5f, hz = d.z * kDeg2Rad * 0.5f;
    const Quat qx{std::sin(hx), 0.f, 0.f, std::cos(hx)};
    const Quat qy{0.f, std::sin(hy), 0.f, std::cos(hy)};
    const Quat qz{0.f, 0.f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler() for the Y-X-Z order.
    const float sinx = 2.f * (w * x - y * z);
    float ex;
    // Rounding can push the sine slightly past 1, where asin gives NaN, so the pitch is pinned to
    // 90 degrees with the sine's sign.
    if (std::fabs(sinx) >= 1.f)
        ex = std::copysign(90.f, sinx);
    else
        ex = std::asin(sinx) * kRad2Deg;
    const float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y)) * kRad2Deg;
    const float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z)) * kRad2Deg;
    // Moves negative angles up by a full turn: -30 becomes 330.
    auto wrap = [](float a) { return a < 0.f ? a + 360.f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
    // v' = q v q^-1, expanded
    const Vec3 u{x, y, z};
    const float s = w;
    auto dot = [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    return u * (2.f * dot(u, v)) + v * (s * s - dot(u, u)) + cross(u, v) * (2.f * s);
}

}  // namespace engine
