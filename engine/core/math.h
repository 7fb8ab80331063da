/*
 * Plain value types for positions, colours and rotations, with arithmetic that returns new values
 * and mostly inline bodies. Vectors feed the rotation type, whose longer operations are defined
 * out of line, and the degree-radian constants serve its Euler conversions. Comparisons with ==
 * are exact on each component, so computed vectors are better compared with NearlyEqual.
 */
#pragma once
// Small vector, colour and rotation types shared by the scene, the widgets and the game.
#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.f, y = 0.f;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr Vec2 Zero() { return {0.f, 0.f}; }
    static constexpr Vec2 One() { return {1.f, 1.f}; }
};

struct Vec3 {
    float x = 0.f, y = 0.f, z = 0.f;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when lengths are only compared; the limit must then be squared too,
    // for example 25 for a distance of 5.
    float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        const float l = Length();
        // A vector of length 1e-6 or less has no usable direction and gives zero, which also
        // avoids dividing by zero. Callers can't count on a unit result.
        return l > 1e-6f ? *this / l : Vec3{};
    }
    static constexpr Vec3 Zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vec3 One() { return {1.f, 1.f, 1.f}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // t is not clamped: 0 gives a, 1 gives about b, and 1.5 goes half the distance past b.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Tests each axis separately, so the accepted region is a box, not a sphere: points that differ by
// eps on all three axes still match. NaN in either vector gives false.
inline bool NearlyEqual(Vec3 a, Vec3 b, float eps = 1e-4f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

// Starts as opaque white, and three-value construction keeps alpha at 1.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
};

// Rotation as a unit quaternion. Euler angles are in degrees, applied Z, then X, then Y
// (the usual game-engine convention).
struct Quat {
    // The defaults are the identity rotation, with w at 1; an all-zero quaternion would be no
    // rotation at all.
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;
    static Quat Identity() { return {}; }
    static Quat Euler(Vec3 degrees);
    Vec3 EulerAngles() const;
    // a * b turns by b first, then by a, so swapping the factors usually changes the result.
    Quat operator*(const Quat& o) const;
    Vec3 Rotate(Vec3 v) const;
    // Negating the vector part inverts only a unit quaternion; there is no division by the squared
    // length.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    // Compares components, so q and -q count as different although they describe the same
    // rotation.
    bool operator==(const Quat&) const = default;
};

constexpr float kDeg2Rad = 3.14159265358979323846f / 180.f;
constexpr float kRad2Deg = 180.f / 3.14159265358979323846f;

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

}  // namespace engine
