#include "engine/ui/nine_slice.h"

#include <cmath>

namespace engine {
namespace {

int Edge(float v) {
    return static_cast<int>(std::floor(v + 0.5f));
}

// The four edges along one axis from `start` over `length` with borders `a` and `b`.
void Edges(float start, float length, float a, float b, int out[4]) {
    if (a + b > length && a + b > 0.f) {
        const float k = length / (a + b);
        a *= k;
        b *= k;
    }
    const float end = start + length;
    out[0] = Edge(start);
    out[3] = Edge(end);
    out[1] = Edge(start + a);
    out[2] = Edge(end - b);
    // Float error must not cross the edges over one another.
    if (out[1] > out[3]) out[1] = out[3];
    if (out[2] < out[1]) out[2] = out[1];
}

}  // namespace

NineSliceGrid SliceGrid(const Rect& dst, float left, float right, float top, float bottom) {
    NineSliceGrid grid{};
    Edges(dst.x, dst.width, left, right, grid.x);
    Edges(dst.y, dst.height, top, bottom, grid.y);
    return grid;
}

}  // namespace engine
