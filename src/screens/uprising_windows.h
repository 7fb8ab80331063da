#pragma once
// The windows that frame an uprising: the offer (level, countdown or state, prize, fight
// button), the victory prize (collected plain or with doubled gold after an advertisement),
// the prize finally granted, and the gold lost in a defeat. Everything shown is read from
// the uprising director when a window is about to open.
#include "framework/base_window.h"
#include "framework/msg_args.h"
#include "framework/view_bindings.h"
#include "screens/fight_reward_proxy.h"
#include "screens/window_bindings.h"

#include <memory>
#include <span>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace warden {

class FightStartWindow : public BaseWindowWrapper<FightStartWindow> {
public:
    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_FightStartWindow").
    static std::span<const ViewBinding> Bindings();
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    // By the director's fight state: countdown, "Fight!" or "Ready!" with the fight button.
    void RefreshState();
    void RefreshTime();

    void OnBtnFightClick();
    void OnBtnCloseClick() { CloseWindow(); }
    void OnShowEnemyTimeChange(MsgArgs) { RefreshTime(); }
    void OnEnemyFightStateChange(MsgArgs) { RefreshState(); }

    engine::Button* btnClose = nullptr;
    engine::Button* btnFight = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::GameObject* rewardGO = nullptr;
    std::unique_ptr<FightRewardProxy> rewardProxy;

private:
    WindowBindings bindings_;
};

class FightWinWindow : public BaseWindowWrapper<FightWinWindow> {
public:
    static constexpr const char* kDoublePlacement = "fight_double";

    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_FightWinWindow").
    static std::span<const ViewBinding> Bindings();
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnBtnOpenClick() { Collect(1); }
    void OnBtnADClick();
    // The back key collects the plain prize rather than dropping it.
    void OnBackKey() override { Collect(1); }

    engine::Button* btnAD = nullptr;
    engine::Button* btnOpen = nullptr;
    engine::GameObject* rewardGO = nullptr;
    std::unique_ptr<FightRewardProxy> rewardProxy;

private:
    // Pays the prize with the gold multiplier and shows what was granted. Once per opening:
    // an advertisement finishing after the prize was collected pays nothing more.
    void Collect(int multiplier);
    WindowBindings bindings_;
    bool collected_ = false;
};

class FightRewardWindow : public BaseWindowWrapper<FightRewardWindow> {
public:
    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_FightRewardWindow").
    static std::span<const ViewBinding> Bindings();
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnBtnCloseClick() { CloseWindow(); }

    engine::Button* btnClose = nullptr;
    engine::GameObject* rewardGO = nullptr;
    std::unique_ptr<FightRewardProxy> rewardProxy;

private:
    WindowBindings bindings_;
};

class FightFailedWindow : public BaseWindowWrapper<FightFailedWindow> {
public:
    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_FightFailedWindow").
    static std::span<const ViewBinding> Bindings();
    // The director keeps the text of the defeat it settled; SetData may replace it.
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // "-" and the gold lost.
    void SetData(const std::string& des);
    void OnBtnCloseClick() { CloseWindow(); }

    engine::Button* btnClose = nullptr;
    engine::Text* txtGold = nullptr;

private:
    WindowBindings bindings_;
};

}  // namespace warden
