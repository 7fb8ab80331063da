#pragma once
// The scrolling grid of guard cards shared by the roster and the room's guard list: the
// card template (hidden) is cloned on demand, cards are rebound on every rebuild and never
// destroyed, and the content is sized by the owning window.
#include <memory>
#include <string_view>
#include <vector>

#include "framework/view_bindings.h"
#include "screens/choose_soldier_item_view.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace warden {

class RoomInfo;

class SoldierCardList {
public:
    // The template paths it binds below the scroll object ("" is the scroll itself).
    static std::span<const ViewBinding> Bindings();
    // The width the content is given in both list windows.
    static constexpr float kContentWidth = 50.f;

    // Finds the scroll view at `scrollPath` below `window`, its "Content" and the card
    // template "Content/SoldierItem", which is hidden.
    void Bind(engine::GameObject& window, std::string_view scrollPath);
    bool bound() const { return SR != nullptr; }

    // Shows the owned guards in the roster's sort order, for `room` (none for the roster);
    // cards beyond the list are cleared. Returns the number of guards shown.
    int Fill(RoomInfo* room);
    // Refreshes every card that is shown.
    void RefreshShown();
    // Cell height plus vertical spacing of the grid.
    float RowHeight() const;
    // Gives the content its height and moves the view to its top.
    void SetContentHeight(float height);

    engine::ScrollRect* SR = nullptr;
    engine::RectTransform* contentRT = nullptr;
    engine::GridLayoutGroup* layoutGroup = nullptr;
    engine::GameObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<ChooseSoldierItemView>> itemProxyList;
};

}  // namespace warden
