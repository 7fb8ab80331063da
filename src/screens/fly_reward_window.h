#pragma once
// The window the flying bonus opens: free gold (five minutes of income) or the income
// boost, each paid only after a rewarded advertisement ("fly") was watched to its end.
// Closing it grants nothing.
#include "framework/base_window.h"
#include "framework/view_bindings.h"
#include "screens/fly_reward_type.h"

#include <span>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace warden {

class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
public:
    static constexpr const char* kPlacement = "fly";

    // Fills the window for the offer and opens it.
    static void OpenWindow(FlyRewardType type, double reward);

    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_FlyRewardWindow").
    static std::span<const ViewBinding> Bindings();
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;

    void OnBtnCloseClick() { CloseWindow(); }
    void OnBtnRewardClick();
    // The advertisement was watched: pay the offer, then close.
    void OnRewardSuccess();

    engine::Transform* bg = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtReward = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Button* btnBoost = nullptr;
    double reward = 0.0;
    FlyRewardType curRewardType = FlyRewardType::Coin;

private:
    void Fill();
    engine::TweenHandle bgTween_;
};

}  // namespace warden
