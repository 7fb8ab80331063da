/*
 * Presents one of two offers in a single shared window and pays it after an advertisement.
 * OpenWindow stores the offer in curRewardType and reward, and Fill turns it into visible widgets
 * before the window opens. Both reward buttons lead to the same click handler, so the kind of
 * payment is chosen from the stored type in OnRewardSuccess. The opening hooks grow the background
 * from nothing to full size.
 */
#include "screens/fly_reward_window.h"

#include "actions/bonus_actions.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/tool_mgr.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "services/ad_manager.h"
#include "screens/coin_flight_view.h"
#include "screens/text_if_changed.h"

namespace warden {

namespace {
constexpr float kBgScaleTime = 0.3f;

void ShowIf(engine::Component* widget, bool show) {
    if (widget) Util::SetExpandActive(&widget->gameObject(), show);
}
}  // namespace

void FlyRewardWindow::OpenWindow(FlyRewardType type, double reward) {
    FlyRewardWindow* window = Instance();
    if (!window) {
        // The manager has logged the missing template.
        return;
    }
    window->curRewardType = type;
    window->reward = reward;
    window->Fill();
    WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

std::span<const ViewBinding> FlyRewardWindow::Bindings() {
    // Static, because the returned span points into this table after the call has ended.
    static constexpr ViewBinding kBindings[] = {
        BindPath<&FlyRewardWindow::bg>("Root/BG"),
        BindPath<&FlyRewardWindow::btnClose>("Root/BG/btnClose"),
        BindPath<&FlyRewardWindow::txtTitle>("Root/BG/title"),
        BindPath<&FlyRewardWindow::imgIcon>("Root/BG/BG/Image_coin"),
        BindPath<&FlyRewardWindow::txtDesc>("Root/BG/Text (1)"),
        BindPath<&FlyRewardWindow::txtReward>("Root/BG/BG/txtCount"),
        BindPath<&FlyRewardWindow::btnCollect>("Root/BG/btnCollect"),
        BindPath<&FlyRewardWindow::btnBoost>("Root/BG/btnBoost"),
    };
    return kBindings;
}

void FlyRewardWindow::InitCtrl() {
    // Must come first: the button pointers tested below are null until the binding fills them.
    Bind(this, &gameObject(), "ui/Win_FlyRewardWindow", Bindings());
    if (btnClose) btnClose->AddListener([this] { OnBtnCloseClick(); });
    if (btnCollect) btnCollect->AddListener([this] { OnBtnRewardClick(); });
    if (btnBoost) btnBoost->AddListener([this] { OnBtnRewardClick(); });
}

void FlyRewardWindow::Fill() {
    const bool coin = curRewardType == FlyRewardType::Coin;
    // The window is reused, so each of these widgets is switched either way; otherwise a boost
    // shown after a coin offer would keep the collect button.
    ShowIf(txtReward, coin);
    ShowIf(btnCollect, coin);
    ShowIf(txtDesc, !coin);
    ShowIf(btnBoost, !coin);
    if (coin) {
        SetTextIfChanged(txtTitle, "Free Cash");
        SetTextIfChanged(txtReward, ToolMgr::ACNum(reward, false, 3));
        Util::SetSprite(imgIcon, "coin_34", "UI", false);
    } else {
        SetTextIfChanged(txtTitle, "Boost");
        SetTextIfChanged(txtDesc, "Double Income FOR 5 MIN!");
        Util::SetSprite(imgIcon, "energy", "UI", false);
    }
}

void FlyRewardWindow::OnPreOpen() {
    bgTween_.Kill();
    // Puts the background back to zero size for OnOpen to grow it to 1; a tween left running could
    // overwrite this scale.
    if (bg) bg->setLocalScale(engine::Vec3::Zero());
}

void FlyRewardWindow::OnOpen() {
    if (!bg) return;
    bgTween_ = engine::tween::Scale(*bg, 1.f, kBgScaleTime);
    bgTween_.SetUpdate(true);
}

void FlyRewardWindow::OnPreClose() { bgTween_.Kill(true); }

void FlyRewardWindow::OnBtnRewardClick() {
    // No failure action: an advertisement that is not watched to its end changes nothing.
    AdManager::Instance().ShowRewardAD(kPlacement, [this] { OnRewardSuccess(); }, nullptr);
}

void FlyRewardWindow::OnRewardSuccess() {
    if (curRewardType == FlyRewardType::Coin) {
        // The coins leave the window's coin for the counter as the gold lands.
        if (CoinFlightView* coins = CoinFlightView::Instance(); coins && imgIcon) coins->LaunchFrom(&imgIcon->gameObject());
        // Paid after the launch, because MainWindow::RefreshGold holds its counter only if coins
        // are already on their way when it runs.
        CollectFlyingBonusAction::Coins(reward).Execute();
    } else
        CollectFlyingBonusAction::Boost().Execute();
    CloseWindow();
}

}  // namespace warden
