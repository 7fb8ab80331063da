#pragma once
// Avoidance priority (0 most important .. 99 least) mapped onto the crowd's obstacle
// avoidance: the range is cut into eight bands, one parameter set each. Important bands hold
// their course (high weight on the desired velocity, short look-ahead, little fear of
// collisions); unimportant ones look further ahead and weigh collisions more, so when two
// agents meet the less important one gives way first and furthest.
#include "engine/nav/nav_backend.h"

namespace engine {

constexpr int kNavAvoidanceBands = 8;

int NavAvoidanceBand(int priority);
NavObstacleAvoidanceParams NavAvoidanceParams(int band);

}  // namespace engine
