/*
 * Places the active children of an object in rows of equal cells and then sets the object's height
 * to the rows used. Arrange takes the column count from ColumnsFor and turns a running index into
 * column and row. ScrollRect calls it before measuring its content, because the height may change
 * here.
 */
#include "engine/ui/layout.h"

#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ColumnsFor(float width) const {
    if (constraintCount > 0) return constraintCount;
    const float step = cellSize.x + spacing.x;
    if (step <= 0.f) return 1;
    // n cells need n * step - spacing.x, hence the added spacing: width 620, cells of 200 and gaps
    // of 10 give 630 / 210 = 3. The small term keeps float error from losing a column that just
    // fits, and the minimum of 1 keeps Arrange from dividing by zero.
    return std::max(1, static_cast<int>(std::floor((width - paddingLeft + spacing.x) / step + 1e-4f)));
}

void GridLayoutGroup::Arrange() {
    Arrange(UiLayout::SizeOf(gameObject(), UiLayout::DefaultScreen()));
}

void GridLayoutGroup::Arrange(Vec2 ownSize) {
    GameObject& go = gameObject();
    const int columns = ColumnsFor(ownSize.x);
    int index = 0;
    for (int i = 0; i < go.childCount(); ++i) {
        GameObject* c = go.child(i);
        if (c->destroyed() || !c->activeSelf()) continue;
        auto* rect = c->GetComponent<RectTransform>();
        if (!rect) continue;
        const int col = index % columns, row = index / columns;
        // Counted only for children that are placed, so skipped ones leave no empty cell.
        ++index;
        rect->anchorMin = rect->anchorMax = {0.f, 1.f};
        rect->sizeDelta = cellSize;
        const float left = paddingLeft + static_cast<float>(col) * (cellSize.x + spacing.x);
        const float top = paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y);
        // Converts the cell's top-left corner to the pivot's position, with y negative below the
        // top anchor. With no padding, cells of 200, gaps of 10 and a centred pivot, column 1 of
        // row 0 lands at (310, -100).
        rect->setAnchoredPosition({left + rect->pivot.x * cellSize.x, -top - (1.f - rect->pivot.y) * cellSize.y});
    }
    if (!fitHeight) return;
    auto* own = go.GetComponent<RectTransform>();
    if (!own || own->anchorMin.y != own->anchorMax.y) return;
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows, and no children give 0.
    const int rows = (index + columns - 1) / columns;
    own->sizeDelta.y =
        paddingTop + static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
}

void GridLayoutGroup::Load(const nlohmann::json& f) {
    using namespace json_fields;
    cellSize = V2(f, "cellSize", cellSize);
    spacing = V2(f, "spacing", spacing);
    constraintCount = Int(f, "constraintCount", constraintCount);
    paddingLeft = Float(f, "paddingLeft", paddingLeft);
    paddingTop = Float(f, "paddingTop", paddingTop);
    fitHeight = Bool(f, "fitHeight", fitHeight);
}

}  // namespace engine
