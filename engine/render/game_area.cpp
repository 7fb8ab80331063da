#include "engine/render/game_area.h"

#include <algorithm>
#include <cmath>

namespace engine {

GameArea GameArea::Fit(Vec2 window, int aspectW, int aspectH) {
    const float ww = std::max(0.f, std::floor(window.x)), wh = std::max(0.f, std::floor(window.y));
    if (aspectW <= 0 || aspectH <= 0 || ww <= 0.f || wh <= 0.f) return {0.f, 0.f, ww, wh};
    // The side that limits keeps the window's length; the other follows the shape.
    float w = std::round(wh * static_cast<float>(aspectW) / static_cast<float>(aspectH));
    float h = wh;
    if (w > ww) {
        w = ww;
        h = std::min(wh, std::round(ww * static_cast<float>(aspectH) / static_cast<float>(aspectW)));
    }
    w = std::max(1.f, w);
    h = std::max(1.f, h);
    return {std::floor((ww - w) * 0.5f), std::floor((wh - h) * 0.5f), w, h};
}

}  // namespace engine
