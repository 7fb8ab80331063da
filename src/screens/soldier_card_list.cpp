/*
 * Fills a scrolling grid with one card per owned guard, reusing the cards it has already cloned.
 * Bind has to come first, since it finds the template that Fill clones and the content the clones
 * go into. The owner can then turn the count returned by Fill into a height with RowHeight and
 * hand it to SetContentHeight.
 */
#include "screens/soldier_card_list.h"

#include "engine/scene/prefab.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "guards/soldier_mgr.h"

#include <string>

namespace warden {

std::span<const ViewBinding> SoldierCardList::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&SoldierCardList::SR>(""),
        BindPath<&SoldierCardList::contentRT>("Content"),
        BindPath<&SoldierCardList::layoutGroup>("Content"),
        BindPath<&SoldierCardList::itemTemplate>("Content/SoldierItem"),
    };
    return kBindings;
}

void SoldierCardList::Bind(engine::GameObject& window, std::string_view scrollPath) {
    warden::Bind(this, FindPath(&window, scrollPath), scrollPath, Bindings());
    Util::SetExpandActive(itemTemplate, false);
}

int SoldierCardList::Fill(RoomInfo* room) {
    const std::vector<SoldierInfo*>& guards = SoldierMgr::Instance().GetSoldierUseList();
    const size_t n = guards.size();
    // Card i shows guard i, and a clone is made only when the index reaches the end of the pool.
    // With 5 cards and 7 guards two are cloned; with 3 guards, cards 3 and 4 are cleared below.
    for (size_t i = 0; i < n; ++i) {
        if (i == itemProxyList.size()) {
            if (!itemTemplate || !contentRT) break;
            engine::GameObject* card = engine::Prefab::Clone(*itemTemplate, &contentRT->transform());
            itemProxyList.push_back(std::make_unique<ChooseSoldierItemView>(*card));
        }
        itemProxyList[i]->SetData(guards[i], room, false);
    }
    for (size_t i = n; i < itemProxyList.size(); ++i) itemProxyList[i]->ClearData();
    return static_cast<int>(n);
}

void SoldierCardList::RefreshShown() {
    for (auto& card : itemProxyList)
        if (card->ItemGO->activeSelf()) card->Refresh();
}

float SoldierCardList::RowHeight() const { return layoutGroup ? layoutGroup->cellSize.y + layoutGroup->spacing.y : 0.f; }

void SoldierCardList::SetContentHeight(float height) {
    if (contentRT) contentRT->sizeDelta = {kContentWidth, height};
    if (SR) SR->SetNormalizedPosition({0.f, 1.f});
}

}  // namespace warden
