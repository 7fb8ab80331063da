// The pixel grid of a sliced image: its outline stays where the image is, its corners keep
// their size wherever it lands, and corners too big for it shrink to fit.
#include "engine/ui/nine_slice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::NineSliceGrid;
using engine::Rect;
using engine::SliceGrid;

int Rounded(float v) {
    return static_cast<int>(std::floor(v + 0.5f));
}

TEST(NineSliceGrid, KeepsTheOutlineAndTheCornersAtEveryScaleAndOffset) {
    for (float scale : {0.5f, 0.75f, 1.f, 1.33f}) {
        for (float offset : {0.f, 0.25f, 0.5f, 0.7f}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " offset " << offset);
            // A 120 x 60 canvas-unit panel with 24-unit corners, at a fractional place.
            const Rect dst{(37.f + offset) * scale, (11.f + offset) * scale, 120.f * scale, 60.f * scale};
            const float border = 24.f * scale;
            const NineSliceGrid g = SliceGrid(dst, border, border, border, border);
            EXPECT_EQ(g.x[0], Rounded(dst.x));
            EXPECT_EQ(g.x[3], Rounded(dst.x + dst.width));
            EXPECT_EQ(g.y[0], Rounded(dst.y));
            EXPECT_EQ(g.y[3], Rounded(dst.y + dst.height));
            for (int i : {0, 2}) {
                EXPECT_NEAR(g.x[i + 1] - g.x[i], border, 1.f);
                EXPECT_NEAR(g.y[i + 1] - g.y[i], border, 1.f);
            }
        }
    }
}

TEST(NineSliceGrid, CornersWiderThanTheImageShrinkInProportion) {
    const NineSliceGrid g = SliceGrid({10.f, 20.f, 10.f, 40.f}, 12.f, 8.f, 30.f, 30.f);
    EXPECT_EQ(g.x[1] - g.x[0], 6);
    EXPECT_EQ(g.x[2], g.x[1]);  // no middle column left
    EXPECT_EQ(g.x[3] - g.x[2], 4);
    EXPECT_EQ(g.y[1] - g.y[0], 20);
    EXPECT_EQ(g.y[3] - g.y[2], 20);
}

}  // namespace
