#include "screens/fly_lanes.h"

#include <algorithm>
#include <cmath>

namespace warden::fly_lanes {

namespace {

constexpr float kEpsilon = 0.01f;

// Inside the heights that `r` forbids to a centre: its span grown by `half` on both sides.
bool Forbidden(float y, const engine::Rect& r, float half) {
    return y > r.y - half + kEpsilon && y < r.y + r.height + half - kEpsilon;
}

bool Free(float y, float half, const std::vector<engine::Rect>& blocked, float lo, float hi) {
    if (y < lo - kEpsilon || y > hi + kEpsilon) return false;
    for (const engine::Rect& r : blocked)
        if (Forbidden(y, r, half)) return false;
    return true;
}

}  // namespace

bool ClearY(float current, float want, float half, const std::vector<engine::Rect>& blocked, float minY, float maxY,
            float& out) {
    const float lo = minY + half, hi = maxY - half;
    if (lo > hi) return false;
    const float here = std::clamp(current, lo, hi);
    if (Free(here, half, blocked, lo, hi)) {
        // The lane around `here`: from the nearest blocked edge above to the nearest below.
        float top = lo, bottom = hi;
        for (const engine::Rect& r : blocked) {
            const float start = r.y - half, end = r.y + r.height + half;
            if (end <= here + kEpsilon) top = std::max(top, end);
            if (start >= here - kEpsilon) bottom = std::min(bottom, start);
        }
        out = std::clamp(want, top, bottom);
        return true;
    }
    // The lane closed: the nearest free height, among the band's ends and the blocked edges.
    bool found = false;
    float best = 0.f;
    auto consider = [&](float y) {
        if (!Free(y, half, blocked, lo, hi)) return;
        if (!found || std::fabs(y - current) < std::fabs(best - current)) best = y;
        found = true;
    };
    consider(lo);
    consider(hi);
    for (const engine::Rect& r : blocked) {
        consider(r.y - half);
        consider(r.y + r.height + half);
    }
    if (found) out = best;
    return found;
}

bool Overlaps(const engine::Rect& r, const std::vector<engine::Rect>& blocked) {
    for (const engine::Rect& b : blocked)
        if (r.x < b.x + b.width && b.x < r.x + r.width && r.y < b.y + b.height && b.y < r.y + r.height) return true;
    return false;
}

}  // namespace warden::fly_lanes
