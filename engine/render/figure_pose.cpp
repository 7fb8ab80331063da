#include "engine/render/figure_pose.h"

#include <algorithm>
#include <cmath>

namespace engine {

FigurePose PoseFor(std::string_view state, float t) {
    FigurePose pose;
    if (state == "Run" || state == "Walk" || state == "Move") {
        pose.lift = 0.06f * std::fabs(std::sin(t * 12.f));
        pose.angle = 5.f * std::sin(t * 12.f);
    } else if (state == "Attack" || state == "Fight" || state == "Hit") {
        pose.angle = 12.f * std::fabs(std::sin(t * 9.f));
    } else if (state == "Death" || state == "Die" || state == "Dead") {
        pose.angle = 90.f * std::min(1.f, t / 0.3f);
    }
    return pose;
}

}  // namespace engine
