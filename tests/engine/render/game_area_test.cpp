// The game's area in a window of any shape: the largest centred 9:16 rectangle, and the
// mapping of window pixels into it.
#include "engine/render/game_area.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Each row lists the window size, then the area as x, y, width and height. The side that does not
// fill the window is rounded to the nearest pixel and the offset is rounded down: 700 * 9 / 16 =
// 393.75 gives 394, and (1024 - 711) / 2 = 156.5 gives 156.
TEST(GameArea, TheLargestCentredRectangleOfTheShape) {
    struct Case {
        const char* what;
        Vec2 window;
        GameArea expected;
    } const cases[] = {
        {"the shape itself", {540, 960}, {0, 0, 540, 960}},
        {"tall and narrow: bars above and below", {400, 1024}, {0, 156, 400, 711}},
        {"wider than the shape: bars at the sides", {800, 700}, {203, 0, 394, 700}},
        {"landscape", {1600, 900}, {547, 0, 506, 900}},
        {"very narrow", {300, 1200}, {0, 333, 300, 533}},
        {"fractional sizes are cut to whole pixels", {540.7f, 960.9f}, {0, 0, 540, 960}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameArea::Fit(c.window, 9, 16), c.expected) << c.what;
    EXPECT_EQ(GameArea::Fit({800, 700}, 0, 0), (GameArea{0, 0, 800, 700})) << "no shape: the whole window";
    EXPECT_EQ(GameArea::Fit({0, 700}, 9, 16), (GameArea{0, 0, 0, 700})) << "a closed window stays empty";
}

TEST(GameArea, WindowPixelsMapIntoTheAreaAndBack) {
    // The area starts at x = 547 and is 506 wide, so it ends at 1053: 800 maps to 253, while 540
    // and 1060 fall in the bars on either side.
    const GameArea area = GameArea::Fit({1600, 900}, 9, 16);
    EXPECT_EQ(area.ToGame({547, 0}), (Vec2{0, 0}));
    EXPECT_EQ(area.ToGame({800, 450}), (Vec2{253, 450}));
    EXPECT_EQ(area.ToWindow(area.ToGame({1000, 10})), (Vec2{1000, 10}));
    EXPECT_TRUE(area.Contains({547, 899}));
    EXPECT_FALSE(area.Contains({540, 450})) << "in the bar";
    EXPECT_FALSE(area.Contains({1060, 450}));
}

}  // namespace
}  // namespace engine
