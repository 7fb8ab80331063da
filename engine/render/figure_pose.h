#pragma once
// How an animator state moves a figure on screen: a figure that walks bobs and waddles, one
// that attacks lunges, one that dies tips over and lies down, one that cowers squats and
// trembles. The renderer turns every drawable of the figure about the animator object's
// position (its feet) by `angle`, squashes it toward the feet by `scaleY` and lifts it by
// `lift`. Angles are drawn for a figure facing right (positive leans it forward); a figure
// drawn mirrored should have the angle mirrored too.
#include <string_view>

namespace engine {

struct FigurePose {
    float lift = 0.f;    // world units toward the top of the screen (negative: lower)
    float angle = 0.f;   // degrees, clockwise on screen
    float scaleY = 1.f;  // height factor about the feet (1: as drawn)
};

// The pose of a figure `stateTime` seconds into animator state `state`; states without a
// motion of their own (and unknown ones) give the neutral pose.
FigurePose PoseFor(std::string_view state, float stateTime);

}  // namespace engine
