/*
 * Answers overlap and line queries on shapes reduced to a box or a segment with a radius. Capsule
 * tests find the squared distance from the core segment to the other shape and compare it with the
 * squared radius, or with the squared sum of two radii. Touching counts as a hit throughout. The
 * functions keep no state, so a ColliderShape is a snapshot that must be taken again once its
 * collider moves.
 */
#include "engine/physics/overlap.h"

#include "engine/physics/colliders.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Squared distance between segments p1q1 and p2q2 (the classic clamped solution).
float SegmentSegmentSqr(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s = 0.f, t = 0.f;
    constexpr float eps = 1e-12f;
    // Both segments are points, as with two spheres; this also keeps the divisions below away from
    // zero lengths.
    if (a <= eps && e <= eps) return r.SqrLength();
    if (a <= eps) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = Dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = Dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have no single best s, so 0 is taken and the clamping of t below
            // corrects it. For (0,0,0)-(2,0,0) and (3,1,0)-(5,1,0), t comes out as -1.5, is pinned
            // to 0, and s becomes 1: squared distance 2.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            // The s found above suited the unclamped t, so once t is pinned to an end, s is solved
            // again for that end point.
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrLength();
}

float PointBoxSqr(Vec3 p, Vec3 lo, Vec3 hi) {
    // The nearest box point is the clamped one; a point inside clamps to itself and gives 0.
    const Vec3 c{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
    return (p - c).SqrLength();
}

// The distance from a point moving along a segment to a box is convex in the segment's
// parameter, so a ternary search finds its minimum.
float SegmentBoxSqr(Vec3 a, Vec3 b, Vec3 lo, Vec3 hi) {
    float l = 0.f, r = 1.f;
    // Each pass keeps two thirds of the range, so 40 passes narrow it to about 1e-7 of the
    // segment. Equal values may drop either side, since a minimum lies between them.
    for (int i = 0; i < 40; ++i) {
        const float m1 = l + (r - l) / 3.f, m2 = r - (r - l) / 3.f;
        if (PointBoxSqr(a + (b - a) * m1, lo, hi) <= PointBoxSqr(a + (b - a) * m2, lo, hi))
            r = m2;
        else
            l = m1;
    }
    return PointBoxSqr(a + (b - a) * ((l + r) * 0.5f), lo, hi);
}

}  // namespace

ColliderShape ShapeOf(const Collider& collider) {
    ColliderShape s;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        s.box = true;
        box->WorldBounds(&s.a, &s.b);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        capsule->WorldSegment(&s.a, &s.b, &s.radius);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        s.a = s.b = sphere->WorldCenter();
        s.radius = sphere->WorldRadius();
    } else {
        // Any other collider type is tested as its bounding box.
        collider.WorldBounds(&s.a, &s.b);
        s.box = true;
    }
    return s;
}

bool Overlaps(const ColliderShape& s, const ColliderShape& t) {
    if (s.box && t.box)
        return s.a.x <= t.b.x && t.a.x <= s.b.x && s.a.y <= t.b.y && t.a.y <= s.b.y && s.a.z <= t.b.z &&
               t.a.z <= s.b.z;
    // The box pair is handled above, so the other shape here has a segment and a radius.
    if (s.box) return SegmentBoxSqr(t.a, t.b, s.a, s.b) <= t.radius * t.radius;
    if (t.box) return SegmentBoxSqr(s.a, s.b, t.a, t.b) <= s.radius * s.radius;
    const float r = s.radius + t.radius;
    return SegmentSegmentSqr(s.a, s.b, t.a, t.b) <= r * r;
}

bool LineHits(const ColliderShape& s, Vec3 p, Vec3 d) {
    if (s.box) {
        // Slab test on an unbounded line.
        float tmin = -1e30f, tmax = 1e30f;
        const float pv[3] = {p.x, p.y, p.z}, dv[3] = {d.x, d.y, d.z};
        const float lo[3] = {s.a.x, s.a.y, s.a.z}, hi[3] = {s.b.x, s.b.y, s.b.z};
        for (int i = 0; i < 3; ++i) {
            // A line parallel to this pair of faces never crosses them, so it must already lie
            // between them; dividing by the tiny component is avoided.
            if (std::fabs(dv[i]) < 1e-9f) {
                if (pv[i] < lo[i] || pv[i] > hi[i]) return false;
                continue;
            }
            float t1 = (lo[i] - pv[i]) / dv[i], t2 = (hi[i] - pv[i]) / dv[i];
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            // The line must be within all three slabs at once. With p (1,0,0) and d (-0.5,1,0), x
            // in 0..1 gives t 0..2 and y in 3..4 gives t 3..4: no shared t, so a miss.
            if (tmin > tmax) return false;
        }
        return true;
    }
    // A long segment stands in for the line; the scene is a few hundred units at most.
    constexpr float reach = 1e4f;
    // Normalizing makes reach a world distance whatever the length of d.
    const Vec3 dir = d.Normalized();
    return SegmentSegmentSqr(s.a, s.b, p - dir * reach, p + dir * reach) <= s.radius * s.radius;
}

}  // namespace engine
