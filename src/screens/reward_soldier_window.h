#pragma once
// The chest window: nine chests opened with keys, the best prize of the set (the ninth
// chest gives it), one icon per key in hand, a rewarded advertisement for three more keys
// when they run out, and "collect" once the keys are gone or every chest is open. All chest
// state lives in the roster; the window shows it and forwards taps.
#include "framework/base_window.h"
#include "framework/msg_args.h"
#include "framework/view_bindings.h"
#include "screens/reward_solider_view.h"
#include "screens/window_bindings.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace warden {

class RewardSoldierWindow : public BaseWindowWrapper<RewardSoldierWindow> {
public:
    static constexpr const char* kKeyPlacement = "add_key";

    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_RewardSoldierWindow").
    static std::span<const ViewBinding> Bindings();
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshBest();
    // Every chest closed again, one per position 0 ... 8.
    void RefreshChests();
    // Key icons, collect and advertisement buttons from the roster's keys and openings.
    void RefreshKeys();

    void OnBtnCollectClick() { CloseWindow(); }
    void OnBtnAdKeyClick();
    void OnOpenChest(MsgArgs args);
    void OnRefreshRewardChest(MsgArgs) { RefreshKeys(); }

    engine::GameObject* itemTemplate = nullptr;
    engine::RectTransform* parentTR = nullptr;
    engine::Button* btnAdKey = nullptr;
    engine::Image* imgBest = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Transform* keyTR = nullptr;
    std::vector<engine::GameObject*> keyList;
    std::vector<std::unique_ptr<RewardSoliderView>> itemProxyList;

private:
    WindowBindings bindings_;
};

}  // namespace warden
