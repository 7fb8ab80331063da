/*
 * Draws the roster's chests, keys and best prize, and keeps no chest state of its own. OnPreOpen
 * redraws everything; InitMsg then ties clicks and roster messages to the handlers until ClearMsg
 * drops them. An OpenChest message refreshes the keys and passes the prize to the view with the
 * matching index. The chest views are cloned from a template on first need and reused afterwards.
 */
#include "screens/reward_soldier_window.h"

#include "actions/chest_actions.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/send.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "guards/soldier_mgr.h"
#include "services/ad_manager.h"

#include <string>

namespace warden {

std::span<const ViewBinding> RewardSoldierWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RewardSoldierWindow::itemTemplate>("BG/Reward/Item"),
        BindPath<&RewardSoldierWindow::parentTR>("BG/Reward"),
        BindPath<&RewardSoldierWindow::btnAdKey>("BG/btnAD"),
        BindPath<&RewardSoldierWindow::imgBest>("BG/chest/imgBest"),
        BindPath<&RewardSoldierWindow::btnCollect>("BG/btnCollect"),
        BindPath<&RewardSoldierWindow::keyTR>("BG/last"),
    };
    return kBindings;
}

void RewardSoldierWindow::InitCtrl() {
    Bind(this, &gameObject(), "ui/Win_RewardSoldierWindow", Bindings());
    // The template serves only as the source for clones, so it is hidden to keep it from appearing
    // as an extra chest.
    Util::SetExpandActive(itemTemplate, false);
    if (keyTR) {
        // The icons are stored in child order, which RefreshKeys relies on to light them from the
        // first one on.
        for (int i = 0; i < keyTR->childCount(); ++i) keyList.push_back(&keyTR->GetChild(i)->gameObject());
    }
}

void RewardSoldierWindow::OnPreOpen() {
    RefreshBest();
    RefreshChests();
    RefreshKeys();
}

void RewardSoldierWindow::InitMsg() {
    // Everything is registered through bindings_, so the single Clear in ClearMsg removes it all.
    // A handler added outside it would need its own removal.
    bindings_.OnClick(btnCollect, [this] { OnBtnCollectClick(); });
    bindings_.OnClick(btnAdKey, [this] { OnBtnAdKeyClick(); });
    bindings_.OnMsg<&RewardSoldierWindow::OnOpenChest>(SendType::OpenChest, this);
    bindings_.OnMsg<&RewardSoldierWindow::OnRefreshRewardChest>(SendType::RefreshRewardChest, this);
}

void RewardSoldierWindow::ClearMsg() { bindings_.Clear(); }

void RewardSoldierWindow::RefreshBest() {
    const SoldierInfo* best = SoldierMgr::Instance().BestReward.soldierInfo;
    if (best) Util::SetSprite(imgBest, "head_" + best->GetIconName(), "UI", false);
}

void RewardSoldierWindow::RefreshChests() {
    // Clearing first stops coin bursts still pending from the previous set and hides each view;
    // SetData then shows it again, closed, at its position.
    for (auto& chest : itemProxyList) chest->ClearData();
    for (int i = 0; i < SoldierMgr::CHEST_COUNT; ++i) {
        // A clone is made only when the list has no view for position i, so the first run creates
        // nine and later runs none. Without a template or parent the loop ends early, before the
        // access below could go past the end.
        if (static_cast<size_t>(i) == itemProxyList.size()) {
            if (!itemTemplate || !parentTR) break;
            engine::GameObject* chest = engine::Prefab::Clone(*itemTemplate, &parentTR->transform());
            itemProxyList.push_back(std::make_unique<RewardSoliderView>(*chest));
        }
        itemProxyList[static_cast<size_t>(i)]->SetData(i);
    }
    for (size_t i = SoldierMgr::CHEST_COUNT; i < itemProxyList.size(); ++i) itemProxyList[i]->ClearData();
}

void RewardSoldierWindow::RefreshKeys() {
    const SoldierMgr& roster = SoldierMgr::Instance();
    const int k = roster.KeyCount;
    Util::SetExpandActive(keyTR ? &keyTR->gameObject() : nullptr, k > 0);
    // With 2 keys, icons 0 and 1 are shown and the rest hidden; with more keys than icons, all of
    // them are shown.
    for (size_t i = 0; i < keyList.size(); ++i) Util::SetExpandActive(keyList[i], static_cast<int>(i) < k);
    // Collect once no chest can be opened; the keys' advertisement while keys are what is missing.
    Util::SetExpandActive(btnCollect ? &btnCollect->gameObject() : nullptr, !OpenChestAction(0).Query().ok());
    Util::SetExpandActive(btnAdKey ? &btnAdKey->gameObject() : nullptr, RefillKeysAction().Query().ok());
}

void RewardSoldierWindow::OnBtnAdKeyClick() {
    // The callback captures nothing from the window, so it does not depend on the window still
    // being open when the advertisement ends.
    AdManager::Instance().ShowRewardAD(kKeyPlacement, [] { RefillKeysAction().Execute(); });
}

void RewardSoldierWindow::OnOpenChest(MsgArgs args) {
    RefreshKeys();
    // The arguments are read by position and type: a 32-bit index, the icon name, then the count
    // as text. The sender has to keep this order.
    const int index = Arg<std::int32_t>(args, 0);
    const std::string iconName = Arg<std::string>(args, 1);
    const std::string count = Arg<std::string>(args, 2);
    for (auto& chest : itemProxyList) {
        // Cleared views have Index -1 and so never match a chest position.
        if (chest->Index == index) {
            chest->OpenChest(iconName, count);
            break;
        }
    }
}

}  // namespace warden
