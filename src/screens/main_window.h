#pragma once
// The screen that stays open over the prison for the whole game: the counting gold
// balance, the upgrade step, the uprising button with its countdown, the world arrows, the
// guards button, the boost countdown, the flying bonus, the gear that opens the settings and
// the line naming the next goal (the next room and its price, or the running barrier). It
// keeps no game state: it reads
// the managers, sends requests on the bus and refreshes itself when they announce changes.
// Its group is not 0, so closing group 0 (the camera moving to a fight) leaves it open.
#include "engine/core/math.h"
#include "framework/base_window.h"
#include "framework/msg_args.h"
#include "framework/view_bindings.h"
#include "screens/fly_reward_proxy.h"
#include "screens/next_goal.h"
#include "screens/time_panel_proxy.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Button;
class Image;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace warden {

class AnimText;
struct NextGoal;
enum class UPGRADE_TYPE : std::int32_t;

class MainWindow : public BaseWindowWrapper<MainWindow> {
public:
    // The step's name as its enumeration writes it ("X1", "X10", "X50", "MAX").
    static std::string_view UpgradeTypeName(UPGRADE_TYPE type);
    // The template paths InitCtrl binds (in "ui/Win_MainWindow").
    static std::span<const ViewBinding> Bindings();

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;
    void LateUpdate() override;
    // Destroyed while open (the game torn down): nothing stays registered on the bus.
    void OnDestroy() override;

    void OnBtnLeftClick();
    void OnBtnRightClick();
    void OnBtnFightClick();
    void OnBtnSoldierClick();
    void OnBtnUpgradeTypeClick();
    void OnBtnSettingClick();

    void OnGoldChange(MsgArgs);
    void OnWorldChange(MsgArgs);
    void OnUnlockNewRoom(MsgArgs);
    void OnUpgradeTypeChange(MsgArgs);
    void OnShowEnemyTimeChange(MsgArgs);
    void OnEnemyFightStateChange(MsgArgs);
    void OnTeachTypeChange(MsgArgs);

    void RefreshArrows();
    void RefreshSoldierBtn();
    void RefreshFight();
    void RefreshCountdown();
    void RefreshUpgradeText();
    void RefreshTeach();
    // The gold counter's number, unless coins are still on their way to it.
    void RefreshGold();
    void RefreshNextGoal();

    engine::Button* btnUpgradeType = nullptr;
    engine::Button* btnSoldier = nullptr;
    engine::Button* btnLeft = nullptr;
    engine::Button* btnRight = nullptr;
    engine::Button* btnFight = nullptr;
    engine::Text* txtFightDes = nullptr;
    engine::Text* txtFightTime = nullptr;
    engine::Text* txtUpgradeType = nullptr;
    AnimText* txtGold = nullptr;
    engine::GameObject* teachGO = nullptr;
    engine::Text* txtTeach = nullptr;
    engine::Button* btnSetting = nullptr;
    engine::GameObject* nextGoalGO = nullptr;
    engine::Image* imgGoalIcon = nullptr;
    engine::Text* txtGoal = nullptr;
    engine::GameObject* imgGoalCoin = nullptr;
    engine::Text* txtGoalPrice = nullptr;
    engine::Animator* animFight = nullptr;
    engine::GameObject* timePanelGO = nullptr;
    TimePanelProxy timePanelProxy;
    FlyRewardProxy flyRewardProxy;

private:
    struct Listener {
        engine::Button* button = nullptr;
        std::uint64_t id = 0;
    };
    void Listen(Listener& slot, engine::Button* button, void (MainWindow::*handler)());
    static void Unlisten(Listener& slot);
    // Small looping touches that make the screen feel alive; no allocation.
    void AnimateDecor();

    Listener leftListener_, rightListener_, fightListener_, soldierListener_, upgradeListener_, settingListener_;
    // Decorations driven from the state above (the arrow and the glow optional in templates).
    engine::GameObject* fightBadge_ = nullptr;
    engine::Transform* teachArrow_ = nullptr;
    engine::Vec3 teachArrowRest_{};
    engine::Transform* flyGlow_ = nullptr;
    // The flying bonus's object (its proxy binds below it) and where the coins land.
    engine::GameObject* flyRewardGO_ = nullptr;
    engine::RectTransform* coinTarget_ = nullptr;
    float decorTime_ = 0.f;
    // The counter waits for the first coin of a flight to land before it counts on.
    bool goldHeld_ = false;
    // Real seconds until the next-goal line is looked at again (a barrier counts down).
    float untilGoalRefresh_ = 0.f;
    std::string shownGoalIcon_;
    NextGoal nextGoal_;  // reused by every refresh, so its texts keep their buffers
};

}  // namespace warden
