#pragma once
// How an animator state moves a figure on screen: a figure that runs bobs and waddles, one
// that attacks lunges, one that dies tips over and lies down. The renderer turns every
// drawable of the figure about the animator object's position by `angle` and lifts it by
// `lift`.
#include <string_view>

namespace engine {

struct FigurePose {
    float lift = 0.f;   // world units toward the top of the screen
    float angle = 0.f;  // degrees, clockwise on screen
};

FigurePose PoseFor(std::string_view state, float stateTime);

}  // namespace engine
