/*
 * Runs one chest from closed to opened and back to hidden. A tap only executes OpenChestAction;
 * the reveal happens when the window calls OpenChest with the prize. SetData prepares the chest
 * for a position, ClearData resets and hides it. CoDelay holds the pending coin burst, whose
 * callback uses this object, so it is stopped on reset and on destruction.
 */
#include "screens/reward_solider_view.h"

#include "actions/chest_actions.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/scene/game_object.h"
#include "framework/co_delegator.h"
#include "framework/particle_mgr.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "guards/soldier_mgr.h"

#include <string>

namespace warden {

std::span<const ViewBinding> RewardSoliderView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RewardSoliderView::imgIcon>("reward/imgIcon"),
        BindPath<&RewardSoliderView::txtCount>("reward/txt"),
        BindPath<&RewardSoliderView::txtKind_>("reward/txtKind"),
        BindPath<&RewardSoliderView::closedGO_>("closed"),
        BindPath<&RewardSoliderView::openedGO_>("opened"),
        BindPath<&RewardSoliderView::rewardGO_>("reward"),
    };
    return kBindings;
}

RewardSoliderView::RewardSoliderView(engine::GameObject& chest) : ItemGO(&chest) {
    // The button and the animator sit on the chest object itself; the widgets below it come from
    // the path table.
    btnChest = chest.GetComponent<engine::Button>();
    animatorChest = chest.GetComponent<engine::Animator>();
    Bind(this, &chest, "BG/Reward/Item", Bindings());
    if (btnChest) btnChest->AddListener([this] { OnBtnChestClick(); });
}

// The delayed callback captures this, so leaving it running would let it use a destroyed view.
RewardSoliderView::~RewardSoliderView() { StopDelay(); }

void RewardSoliderView::StopDelay() {
    if (CoDelay) CoDelegator::runner().Stop(CoDelay);
    // Emptying the handle makes a repeated call do nothing.
    CoDelay = {};
}

void RewardSoliderView::SetData(int index) {
    Index = index;
    if (btnChest) btnChest->interactable = true;
    isOpen = false;
    ShowOpen(false);
    Util::SetExpandActive(ItemGO, true);
}

void RewardSoliderView::ClearData() {
    StopDelay();
    Index = -1;
    if (btnChest) btnChest->interactable = true;
    if (animatorChest) animatorChest->SetTrigger("Idle");
    isOpen = false;
    ShowOpen(false);
    Util::SetExpandActive(ItemGO, false);
}

void RewardSoliderView::OnBtnChestClick() {
    const OpenChestAction open(Index, btnChest);
    if (!open.Query()) return;
    // The button is locked before the action runs, so the same chest does not take a second tap.
    // It stays locked until SetData or ClearData enables it again.
    if (btnChest) btnChest->interactable = false;
    open.Execute();
}

void RewardSoliderView::OpenChest(std::string_view iconName, std::string_view count) {
    // An empty name is logged and the old sprite removed, so a reused view does not show its
    // previous prize. The rest of the reveal still runs.
    if (iconName.empty()) {
        engine::Log::Error("IconName is null!");
        if (imgIcon) imgIcon->sprite = nullptr;
    } else {
        Util::SetSprite(imgIcon, iconName, "UI", false);
    }
    if (txtCount) txtCount->setText(std::string(count));
    // A guard's portrait with a number is experience for that guard; the ninth chest's prize
    // is the guard itself.
    const bool gold = iconName.find("Gold") != std::string_view::npos;
    // The label is hidden for gold, for a missing icon and for the last prize: with nine chests it
    // can show at OpenCount 8 but not at 9.
    Util::SetExpandActive(txtKind_, !iconName.empty() && !gold && SoldierMgr::Instance().OpenCount < SoldierMgr::CHEST_COUNT);
    isOpen = true;
    if (animatorChest) animatorChest->SetTrigger("Open");
    ShowOpen(true);
    if (rewardGO_) {
        // The prize grows from 40% to full size in 0.25 s. The start size is set on each reveal
        // because the previous one left the object at full size.
        rewardGO_->transform().setLocalScale({0.4f, 0.4f, 0.4f});
        engine::tween::Scale(rewardGO_->transform(), 1.f, 0.25f).SetEase(engine::Ease::OutQuad);
    }
    // Only one handle is kept, so a delay still running is stopped before it is overwritten;
    // otherwise StopDelay could no longer reach it.
    StopDelay();
    CoDelay = CoDelegator::Instance().Delay(kCoinDelay, [this, gold] {
        // The delay has fired, so the handle is emptied before anything else. It runs for each
        // prize, but only gold creates the particle.
        CoDelay = {};
        if (gold) ParticleMgr::Instance().CreateParticle(ParticleType::FX_getCoin2, ItemGO->transform().position());
    });
}

void RewardSoliderView::ShowOpen(bool open) {
    Util::SetExpandActive(closedGO_, !open);
    Util::SetExpandActive(openedGO_, open);
    Util::SetExpandActive(rewardGO_, open);
}

}  // namespace warden
