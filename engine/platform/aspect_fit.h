#pragma once
// Window sizes that keep the game's portrait aspect: after the player resizes the window,
// the side they dragged (the one that changed more, relative to the aspect) is kept and the
// other follows, within the space the display offers.
namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// `now` is the size after the resize, `before` the size before it; `aspectW:aspectH` the
// shape to keep (9:16), `limit` the largest size available (0 in a field: no limit) and
// `minimum` the smallest allowed. The result has the aspect to within a pixel.
WindowSize FitAspect(WindowSize now, WindowSize before, int aspectW, int aspectH, WindowSize limit, WindowSize minimum);

}  // namespace engine
