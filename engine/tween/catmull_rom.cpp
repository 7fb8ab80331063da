/*
 * Samples a smooth curve that passes through the given points; with fewer than two there is no
 * segment, and the input is copied as it is.
 */
#include "engine/tween/catmull_rom.h"

#include <algorithm>

namespace engine {

namespace {
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}
}  // namespace

void SampleCatmullRom(const std::vector<Vec3>& points, int samplesPerSegment, std::vector<Vec3>& out) {
    out.clear();
    const size_t n = points.size();
    if (n < 2) {
        out.insert(out.end(), points.begin(), points.end());
        return;
    }
    const int samples = std::max(1, samplesPerSegment);
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vec3 p1 = points[i];
        const Vec3 p2 = points[i + 1];
        // The end segments lack an outer neighbour, so one is made by mirroring: a path starting
        // 0, 3 gets -3 in front.
        const Vec3 p0 = i > 0 ? points[i - 1] : p1 * 2.f - p2;
        const Vec3 p3 = i + 2 < n ? points[i + 2] : p2 * 2.f - p1;
        out.push_back(p1);
        // Starts at 1 because t = 0 is p1, already added; 3 points with 4 samples per segment give
        // 9.
        for (int s = 1; s < samples; ++s)
            out.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / static_cast<float>(samples)));
    }
    out.push_back(points.back());
}

}  // namespace engine
