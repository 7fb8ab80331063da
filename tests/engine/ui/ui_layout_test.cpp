// Where widgets end up: rects from anchors, pivots, stretch and scale, and the mapping of
// screen-space canvases onto screens of other shapes.
#include "engine/ui/ui_layout.h"

#include "tests/engine/ui/ui_test_support.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::UiLayout;
using engine::Vec2;

// Each test starts from the fixture's emptied scene and 540x960 screen, so canvases made by one
// test cannot reach the next.
class UiLayoutTest : public ui_test::UiFixture {
protected:
    // The screen is fixed here at 540x960, whatever UiInput holds, which gives a 1080x1920 canvas;
    // the result is in canvas units with y up. A failed lookup marks the test as failed but does
    // not stop it.
    static Rect CanvasRect(engine::GameObject& go) {
        engine::UiNode node;
        EXPECT_TRUE(UiLayout::NodeOf(go, {540.f, 960.f}, node));
        return node.rect;
    }
};

// Checks the four fields one by one without aborting, so one failing case reports all its wrong
// edges and sizes.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

struct RectCase {
    const char* what;
    // On each axis the size is the distance between the anchors plus sizeDelta: equal anchors make
    // sizeDelta the size itself, and a negative value insets a stretched rect.
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, pos;
    Rect expected;  // in a 1080x1920 canvas
};

TEST_F(UiLayoutTest, AnchorsPivotsAndStretchPlaceTheRect) {
    // Top-left row: the anchor lies at (0, 1920), pos takes the pivot to (10, 1910), and a pivot
    // on the top edge puts the lower edge at 1910 - 100 = 1810. Inset row: the width is 1080 - 40
    // = 1040, and the central pivot shares the 40 out as 20 on either side.
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935, 100, 50}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {20, -30}, {510, 905, 100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -10}, {10, 1810, 200, 100}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {200, 100}, {0, 0}, {880, 0, 200, 100}},
        {"full stretch with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 1040, 1900}},
        {"top bar stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 160}, {0, 0}, {0, 1760, 1080, 160}},
        {"stretched, pivot shifts the offset", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {5, 7}, {5, 7, 1080, 1920}},
    };
    engine::Canvas* canvas = MakeCanvas("Canvas");
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* go = MakeWidget(canvas->gameObject(), "w", c.pos, c.sizeDelta);
        auto* r = go->GetComponent<RectTransform>();
        // The anchors change after MakeWidget has set the position, so the table holds only if
        // that position stays an offset from the current anchors.
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        ExpectRect(CanvasRect(*go), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
}

TEST_F(UiLayoutTest, NestedRectsFollowTheirParentAndItsScale) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::GameObject* panel = MakeWidget(canvas->gameObject(), "Panel", {0, 0}, {400, 200});
    engine::GameObject* child = MakeWidget(*panel, "Child", {0, 0}, {0, 0});
    auto* cr = child->GetComponent<RectTransform>();
    cr->anchorMin = {0.5f, 0.f};
    cr->anchorMax = {1.f, 1.f};  // the right half of the panel
    // The panel spans x 340 to 740 and y 860 to 1060, so its right half starts at 540 and is 200
    // wide.
    ExpectRect(CanvasRect(*child), 540, 860, 200, 200);

    // Halving the panel about its centre pulls the child in with it.
    panel->transform().setLocalScale({0.5f, 0.5f, 1.f});
    ExpectRect(CanvasRect(*panel), 440, 910, 200, 100);
    ExpectRect(CanvasRect(*child), 540, 910, 100, 100);

    // A plain object without a rect passes its parent's rect through, offset by its position.
    engine::GameObject* plain = engine::Scene::Current().CreateObject("Plain", &panel->transform());
    plain->transform().setLocalPosition({10.f, 0.f, 0.f});
    engine::GameObject* leaf = MakeWidget(*plain, "Leaf", {0, 0}, {20, 20});
    // The panel's scale halves both offset and size: the centre is at 540 + 5 = 545 and the side
    // is 10, hence x = 540 and y = 960 - 5 = 955.
    ExpectRect(CanvasRect(*leaf), 540, 955, 10, 10);
}

TEST_F(UiLayoutTest, ScreenSpaceCanvasKeepsTheWholeReferenceVisible) {
    struct Case {
        Vec2 screen;
        float ppu;
        Vec2 canvas;
    } cases[] = {
        {{540, 960}, 0.5f, {1080, 1920}},  // the game's window: exact fit
        {{1080, 1920}, 1.f, {1080, 1920}},
        {{1000, 960}, 0.5f, {2000, 1920}},  // wider: more canvas across
        {{540, 1200}, 0.5f, {1080, 2400}},  // taller: more canvas up
    };
    for (const Case& c : cases) {
        float ppu = 0.f;
        // The smaller of the two screen-to-reference ratios wins: 1000x960 gives min(0.93, 0.5) =
        // 0.5, so the canvas is 1000 / 0.5 = 2000 across.
        const Vec2 size = engine::Canvas::CanvasSizeFor({1080, 1920}, c.screen, ppu);
        EXPECT_FLOAT_EQ(ppu, c.ppu);
        EXPECT_FLOAT_EQ(size.x, c.canvas.x);
        EXPECT_FLOAT_EQ(size.y, c.canvas.y);
    }
}

TEST_F(UiLayoutTest, ScreenRectIsInPixelsFromTheTopLeft) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::GameObject* bar = MakeWidget(canvas->gameObject(), "Bar", {0, 0}, {0, 200});
    auto* r = bar->GetComponent<RectTransform>();
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1.f};
    Rect px;
    ASSERT_TRUE(engine::UiInput::Instance().ScreenRect(*r, px));
    // 200 canvas units at 0.5 pixels each make 100 pixels, and the canvas top at y = 1920 becomes
    // pixel row 0.
    ExpectRect(px, 0, 0, 540, 100);

    // A wider window keeps the bar across the top, full width.
    engine::UiInput::Instance().SetScreenSize({1000, 960});
    ASSERT_TRUE(engine::UiInput::Instance().ScreenRect(*r, px));
    ExpectRect(px, 0, 0, 1000, 100);

    // ScreenRect has to refuse both an inactive widget and a rect with no canvas above it.
    bar->SetActive(false);
    EXPECT_FALSE(engine::UiInput::Instance().ScreenRect(*r, px));
    engine::GameObject* loose = engine::Scene::Current().CreateObject("Loose");
    EXPECT_FALSE(engine::UiInput::Instance().ScreenRect(*loose->AddComponent<RectTransform>(), px));
}

TEST_F(UiLayoutTest, CanvasesAreOrderedWorldFirstThenBySortingOrderThenTree) {
    engine::Canvas* tips = MakeCanvas("Tips", 2);
    engine::Canvas* normalA = MakeCanvas("NormalA", 0);
    // The high sorting order shows that world space comes first whatever its number.
    engine::Canvas* world = MakeCanvas("World", 50);
    world->mode = engine::CanvasMode::WorldSpace;
    engine::Canvas* normalB = MakeCanvas("NormalB", 0);
    engine::Canvas* nested = engine::Scene::Current()
                                 .CreateObject("Nested", &normalA->gameObject().transform())
                                 ->AddComponent<engine::Canvas>();
    std::vector<engine::Canvas*> order;
    engine::Canvas::CollectInDrawOrder(order);
    // NormalA and NormalB tie at 0, so the tree decides: Nested precedes NormalB although it was
    // created later, because it sits under NormalA.
    EXPECT_EQ(order, (std::vector<engine::Canvas*>{world, normalA, nested, normalB, tips}));

    normalB->gameObject().SetActive(false);
    // The same vector is passed again, so the call has to replace its contents, not append to
    // them.
    engine::Canvas::CollectInDrawOrder(order);
    EXPECT_EQ(order, (std::vector<engine::Canvas*>{world, normalA, nested, tips}));
}

}  // namespace
