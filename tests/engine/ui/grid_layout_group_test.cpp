// Grid layouts: cells left to right then top to bottom, inactive children skipped, and
// the height grown to the rows.
#include "engine/ui/layout.h"
#include "engine/ui/ui_layout.h"

#include "tests/engine/ui/ui_test_support.h"

namespace {

using engine::Vec2;

// Lays out five cells in a 700-unit-wide panel and compares where they land with positions worked
// out by hand. SetUp builds the panel, grid and cells afresh for each test; a test may then change
// settings, calls Arrange itself and reads the result through CellTopLeft. Positions count from
// the panel's own top-left corner, so the expected values come from padding, cell size and
// spacing, not from where the panel sits.
class GridLayoutGroupTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas* canvas = MakeCanvas("Canvas");
        panel = MakeWidget(canvas->gameObject(), "Grid", {0, 0}, {700, 100});
        auto* r = panel->GetComponent<engine::RectTransform>();
        r->pivot = {0.5f, 1.f};
        grid = panel->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {200, 100};
        grid->spacing = {20, 10};
        grid->paddingLeft = 10;
        grid->paddingTop = 5;
        // No expectation uses this position or size, so a cell that Arrange left alone would fail
        // the checks.
        for (int i = 0; i < 5; ++i) cells[i] = MakeWidget(*panel, "Cell", {999, 999}, {1, 1});
    }
    // Top-left corner of a cell relative to the grid's top-left corner.
    Vec2 CellTopLeft(int i) {
        engine::UiNode g, c;
        EXPECT_TRUE(engine::UiLayout::NodeOf(*panel, {540, 960}, g));
        EXPECT_TRUE(engine::UiLayout::NodeOf(*cells[i], {540, 960}, c));
        EXPECT_FLOAT_EQ(c.rect.width, 200.f);
        EXPECT_FLOAT_EQ(c.rect.height, 100.f);
        // Rects have y pointing up from the bottom edge, so a top edge is y plus height; grid top
        // minus cell top grows downwards, like paddingTop.
        return {c.rect.x - g.rect.x, (g.rect.y + g.rect.height) - (c.rect.y + c.rect.height)};
    }
    engine::GameObject* panel = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
    engine::GameObject* cells[5] = {};
};

TEST_F(GridLayoutGroupTest, FillsRowsOfAsManyCellsAsFit) {
    // (700 - 10 + 20) / 220 = 3 columns.
    grid->Arrange();
    EXPECT_EQ(CellTopLeft(0), (Vec2{10, 5}));
    EXPECT_EQ(CellTopLeft(2), (Vec2{450, 5}));
    EXPECT_EQ(CellTopLeft(3), (Vec2{10, 115}));
    EXPECT_EQ(CellTopLeft(4), (Vec2{230, 115}));
    // The panel starts 100 high and must grow to 5 + 200 + 10 = 215.
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::RectTransform>()->sizeDelta.y, 5 + 2 * 100 + 10);
}

TEST_F(GridLayoutGroupTest, FixedColumnsAndInactiveChildrenAreSkipped) {
    grid->constraintCount = 2;
    // The four remaining cells close the gap: cell 2 takes the second column, at 10 + 220 = 230.
    cells[1]->SetActive(false);
    cells[0]->GetComponent<engine::RectTransform>()->pivot = {0.f, 0.f};  // pivots are kept
    grid->Arrange();
    EXPECT_EQ(CellTopLeft(0), (Vec2{10, 5}));
    EXPECT_EQ(CellTopLeft(2), (Vec2{230, 5}));
    EXPECT_EQ(CellTopLeft(3), (Vec2{10, 115}));
    EXPECT_EQ(CellTopLeft(4), (Vec2{230, 115}));

    // With fitting off the height stays at 50, although the two rows need 215.
    grid->fitHeight = false;
    panel->GetComponent<engine::RectTransform>()->sizeDelta.y = 50;
    grid->Arrange();
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::RectTransform>()->sizeDelta.y, 50.f);
}

}  // namespace
