/*
 * Checks how FitAspect corrects a resized window to 9:16, using a table of current and previous
 * sizes, display limits and a minimum.
 */
#include "engine/platform/aspect_fit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A zero limit means no display bound applies.
constexpr WindowSize kNoLimit{0, 0};
constexpr WindowSize kMin{270, 480};

struct Case {
    const char* what;
    WindowSize now, before, limit, expected;
};

TEST(FitAspect, KeepsTheDraggedSideAndFitsTheDisplay) {
    // The side that moved more, measured in aspect units, leads. For 700x1000 the width goes from
    // 60 to 77.8 units and the height from 60 to 62.5, so the width stays and the height becomes
    // 700 * 16 / 9 = 1244.
    const Case cases[] = {
        {"wider by dragging the side: height follows", {720, 960}, {540, 960}, kNoLimit, {720, 1280}},
        {"taller by dragging the bottom: width follows", {540, 1200}, {540, 960}, kNoLimit, {675, 1200}},
        {"both, width moved more (in aspect units)", {700, 1000}, {540, 960}, kNoLimit, {700, 1244}},
        {"both, height moved more", {560, 1300}, {540, 960}, kNoLimit, {731, 1300}},
        {"already portrait: unchanged", {360, 640}, {540, 960}, kNoLimit, {360, 640}},
        {"taller than the display: shrinks to its height", {900, 960}, {540, 960}, {1920, 1040}, {585, 1040}},
        {"wider than the display: shrinks to its width", {540, 1500}, {540, 960}, {800, 4000}, {800, 1422}},
        {"below the minimum: grows to it", {100, 900}, {540, 960}, kNoLimit, {270, 480}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitAspect(c.now, c.before, 9, 16, c.limit, kMin), c.expected) << c.what;
    }
}

// A zero aspect part gives no ratio to fit, so even a landscape size comes back unchanged.
TEST(FitAspect, ABrokenAspectLeavesTheSizeAlone) {
    EXPECT_EQ(FitAspect({800, 600}, {540, 960}, 0, 16, kNoLimit, kMin), (WindowSize{800, 600}));
}

}  // namespace
}  // namespace engine
