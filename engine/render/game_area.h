#pragma once
// The part of a window the game is drawn in: the largest rectangle of the game's shape
// centred in the window, with bars on the two sides it does not reach. Whatever size the
// player gives the window (portrait, landscape, maximised, full screen), the whole game
// shows, and pointer positions are mapped from the window into the game's own pixels
// (origin at the area's top-left corner, y down) so that taps land where things are drawn.
#include "engine/core/math.h"

namespace engine {

struct GameArea {
    // In window pixels, whole numbers.
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    // The area of shape aspectW:aspectH in a window of `window` pixels; a non-positive
    // aspect fills the whole window.
    static GameArea Fit(Vec2 window, int aspectW, int aspectH);

    Vec2 size() const { return {width, height}; }
    // Window pixel to game pixel and back.
    Vec2 ToGame(Vec2 windowPx) const { return {windowPx.x - x, windowPx.y - y}; }
    Vec2 ToWindow(Vec2 gamePx) const { return {gamePx.x + x, gamePx.y + y}; }
    bool Contains(Vec2 windowPx) const {
        return windowPx.x >= x && windowPx.y >= y && windowPx.x <= x + width && windowPx.y <= y + height;
    }
    bool operator==(const GameArea&) const = default;
};

}  // namespace engine
