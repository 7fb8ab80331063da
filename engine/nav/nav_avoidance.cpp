/*
 * Turns a priority into a band, and a band into linearly interpolated avoidance settings.
 */
#include "engine/nav/nav_avoidance.h"

#include <algorithm>

namespace engine {

int NavAvoidanceBand(int priority) {
    // Multiplying first keeps the integer division meaningful: 50 gives 400 / 100 = 4, and 99
    // gives 7, the last band.
    return std::clamp(priority, 0, 99) * kNavAvoidanceBands / 100;
}

NavObstacleAvoidanceParams NavAvoidanceParams(int band) {
    // t runs from 0 to 1, taking horizTime from 0.5 to 3.
    const float t = static_cast<float>(std::clamp(band, 0, kNavAvoidanceBands - 1)) /
                    static_cast<float>(kNavAvoidanceBands - 1);
    NavObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 5.f - 4.f * t;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.25f + 1.f * t;
    p.weightToi = 0.25f + 3.75f * t;
    p.horizTime = 0.5f + 2.5f * t;
    p.gridSize = 33;
    p.adaptiveDivs = 5;  // 5 directions on 2 rings, refined 4 times: 44 samples an agent
    p.adaptiveRings = 2;
    p.adaptiveDepth = 4;
    return p;
}

}  // namespace engine
