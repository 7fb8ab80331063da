#pragma once
// Catmull-Rom curves as polylines, for path tweens.
#include "engine/core/math.h"

#include <vector>

namespace engine {

// Samples the curve through `points`: `samplesPerSegment` samples per segment, the first of
// each being the segment's start point, then the last point, so the polyline passes
// exactly through every point. The ends are extended by mirroring their neighbours.
// Fewer than two points give the points themselves. Writes into `out` (cleared first;
// no allocation when its capacity suffices: (n - 1) * samplesPerSegment + 1).
void SampleCatmullRom(const std::vector<Vec3>& points, int samplesPerSegment, std::vector<Vec3>& out);

}  // namespace engine
