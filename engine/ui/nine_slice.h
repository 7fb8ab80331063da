#pragma once
// Where the nine pieces of a sliced image land on the screen: the pixel edges of its three
// columns and three rows. Every edge is rounded to a pixel once and shared by the pieces on
// both sides of it, so neighbouring pieces abut at any scale (rounding each piece's position
// and size on its own opens one-pixel gaps between them).
#include "engine/ui/rect_transform.h"

namespace engine {

struct NineSliceGrid {
    int x[4];  // left edge, end of the left column, start of the right column, right edge
    int y[4];  // top edge, end of the top row, start of the bottom row, bottom edge
};

// `dst`: the image on the screen, in pixels (x right, y down). Borders: the corner sizes on
// the screen, in pixels; a pair wider (taller) than the image shrinks in proportion to fit.
NineSliceGrid SliceGrid(const Rect& dst, float left, float right, float top, float bottom);

}  // namespace engine
