#include "engine/platform/aspect_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

int HeightFor(int width, int aspectW, int aspectH) {
    return static_cast<int>(std::lround(static_cast<double>(width) * aspectH / aspectW));
}

int WidthFor(int height, int aspectW, int aspectH) {
    return static_cast<int>(std::lround(static_cast<double>(height) * aspectW / aspectH));
}

}  // namespace

WindowSize FitAspect(WindowSize now, WindowSize before, int aspectW, int aspectH, WindowSize limit, WindowSize minimum) {
    if (aspectW <= 0 || aspectH <= 0) return now;
    // Compare the two changes in the same units: a width change scaled to height.
    const long widthChange = static_cast<long>(std::abs(now.width - before.width)) * aspectH;
    const long heightChange = static_cast<long>(std::abs(now.height - before.height)) * aspectW;
    WindowSize out = now;
    if (widthChange >= heightChange)
        out.height = HeightFor(out.width, aspectW, aspectH);
    else
        out.width = WidthFor(out.height, aspectW, aspectH);
    // Too large for the display: shrink to the side that limits.
    if (limit.height > 0 && out.height > limit.height) {
        out.height = limit.height;
        out.width = WidthFor(out.height, aspectW, aspectH);
    }
    if (limit.width > 0 && out.width > limit.width) {
        out.width = limit.width;
        out.height = HeightFor(out.width, aspectW, aspectH);
    }
    // Too small: grow to the minimum (which itself has the aspect).
    if (out.width < minimum.width || out.height < minimum.height) {
        out.width = std::max(minimum.width, WidthFor(minimum.height, aspectW, aspectH));
        out.height = HeightFor(out.width, aspectW, aspectH);
    }
    return out;
}

}  // namespace engine
