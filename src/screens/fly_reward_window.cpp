#include "screens/fly_reward_window.h"

#include "economy/currency_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/send.h"
#include "framework/tool_mgr.h"
#include "framework/util.h"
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

void FlyRewardWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    if (engine::GameObject* go = Util::GetChildControl(root, "Root/BG")) bg = &go->transform();
    btnClose = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
    txtTitle = Util::GetChildControl<engine::Text>(root, "Root/BG/title");
    imgIcon = Util::GetChildControl<engine::Image>(root, "Root/BG/BG/Image_coin");
    txtDesc = Util::GetChildControl<engine::Text>(root, "Root/BG/Text (1)");
    txtReward = Util::GetChildControl<engine::Text>(root, "Root/BG/BG/txtCount");
    btnCollect = Util::GetChildControl<engine::Button>(root, "Root/BG/btnCollect");
    btnBoost = Util::GetChildControl<engine::Button>(root, "Root/BG/btnBoost");
    if (btnClose) btnClose->AddListener([this] { OnBtnCloseClick(); });
    if (btnCollect) btnCollect->AddListener([this] { OnBtnRewardClick(); });
    if (btnBoost) btnBoost->AddListener([this] { OnBtnRewardClick(); });
}

void FlyRewardWindow::Fill() {
    const bool coin = curRewardType == FlyRewardType::Coin;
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
        CurrencyMgr::Instance().AddCoin(reward);
    } else
        Send::SendMsg(SendType::OpenBoost);
    CloseWindow();
}

}  // namespace warden
