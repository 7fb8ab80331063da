#pragma once
// The panel on a room (its template's "WorldChange/RoomUI"). Three faces follow the room's
// state: the room face (name, production bar, income, upgrade button with price and step,
// level and stars, guard button, boost label, fight mark), the lock face (buying the room)
// and the barrier face (the timed barrier before the room). The panel only displays: every
// button runs the room's action (the barrier skip after the advertisement), the buttons' look
// follows the actions' queries, and the model's messages come back through the room view
// manager. Texts are rewritten only when their values change.
#include "engine/core/math.h"
#include "framework/view_bindings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace warden {

class RoomInfo;

class RoomUI {
public:
    // Tips a panel shows at once. Upgrade taps come at most once a frame (60 a second) and a
    // level tip shows for 1.2 s; a room pays out at most once a second; revenue tips are rare.
    static constexpr std::size_t kLevelTipsAtOnce = 72;
    static constexpr std::size_t kGoldTipsAtOnce = 2;
    static constexpr std::size_t kProfitTipsAtOnce = 4;

    explicit RoomUI(engine::GameObject* itemGO);
    // The paths the constructor binds below the panel (a room template's "WorldChange/RoomUI").
    static std::span<const ViewBinding> Bindings();
    ~RoomUI();
    RoomUI(const RoomUI&) = delete;
    RoomUI& operator=(const RoomUI&) = delete;

    // Barrier duration as hours and minutes: 5400 -> "1h30m", 7200 -> "2h", 45 -> "".
    static std::string BarrierDurationText(int seconds);
    // "{0}:{1:D2}:{2:D2}" of the hours, minutes and seconds of a span (negative: zero).
    static std::string CountdownText(double seconds);
    // The way to the next x25 milestone: levels past the last one out of 25 ("12/25") and
    // the matching fill; "MAX" and a full bar once every milestone is behind the room.
    static std::string MilestoneText(int level);
    static float MilestoneFill(int level);

    void SetData(RoomInfo* roomInfo);
    void ClearData() {}
    void RefreshState();
    void RefreshBoost();
    void RefreshRoom();
    void OnRoomProductTimeChange() { RefreshRoomProgress(); }
    void OnUpgradeRoomLevel();
    void OnUpgradePriceChange() { RefreshRoomUpgrade(); }
    void RefreshUpgradeButton();
    void RefreshLockView();
    void RefreshBarrierState();
    void RefreshBarrierLock();
    void RefreshBarrierUnlocking();
    void RefreshTeach();
    void RefreshRoomProgress();
    void RefreshRoomUpgrade();
    void SetFightFillColor(bool isFight);
    void ShowAddGoldTip(std::string_view des);
    void ShowUpgradeTip(int addLevel, float boostMul);

    void OnBtnUpgradeClick();
    void OnBtnUnlockClick();
    void OnBtnBarrierUnlockClick();
    void OnBtnBarrierADClick();
    void OnBtnBarrierOpenClick();

    RoomInfo* roomInfo = nullptr;
    double goldPerSecond = 0.0;

    engine::GameObject* ItemGO = nullptr;
    engine::GameObject* roomView = nullptr;
    engine::GameObject* lockView = nullptr;
    engine::GameObject* barrierView = nullptr;
    engine::GameObject* barrierUnlockGO = nullptr;
    engine::GameObject* barrierProgressGO = nullptr;
    engine::GameObject* barrierOpenGO = nullptr;
    engine::Button* btnUnlock = nullptr;
    engine::Button* btnBarrierUnlock = nullptr;
    engine::Text* txtMul = nullptr;
    engine::Transform* addGoldTR = nullptr;
    engine::Transform* addProfitTR = nullptr;
    engine::Transform* addLevelTR = nullptr;
    engine::Transform* effectTR = nullptr;
    engine::Text* txtRoomName = nullptr;
    engine::Text* txtUpgradeProcess = nullptr;
    engine::Text* txtCoinValue = nullptr;
    engine::Text* txtUpgradePrice = nullptr;
    engine::Text* txtUpgradeTime = nullptr;
    engine::Image* imgIcomeFill = nullptr;
    engine::GameObject* imgFight = nullptr;
    engine::Image* processUpgrade = nullptr;
    // Under the level: the way to the next milestone.
    engine::Text* txtMilestone = nullptr;
    engine::Image* imgMilestone = nullptr;
    engine::GameObject* btnManagerGO = nullptr;
    engine::Button* btnManager = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Image* imgUpgrade = nullptr;
    std::vector<engine::GameObject*> starList;
    engine::GameObject* fillEffectGO = nullptr;
    engine::GameObject* teachUpgradeGO = nullptr;
    // The line beside the tutorial hand on the upgrade and the unlock button.
    engine::Text* txtTeachUpgrade = nullptr;
    engine::Text* txtTeachUnlock = nullptr;
    // Under the guard seat: "GUARD", or the room that brings guards.
    engine::Text* txtGuard = nullptr;
    engine::Image* imgLock = nullptr;
    engine::Text* txtPriceUnlock = nullptr;
    // The room's name on the lock and barrier faces.
    engine::Text* txtLockTitle = nullptr;
    engine::Text* txtBarrierName = nullptr;
    engine::GameObject* teachUnlockGO = nullptr;
    engine::Text* txtBarrierUnlockGold = nullptr;
    engine::Text* txtBarrierUnlockTime = nullptr;
    engine::Button* btnBarrierAD = nullptr;
    engine::Text* txtBarrierAD = nullptr;
    engine::Text* txtBarrierProgressAD = nullptr;
    engine::Text* txtBarrierProgressTime = nullptr;
    engine::Image* imgBarrierProgressFill = nullptr;
    engine::Button* btnBarrierOpen = nullptr;

private:
    // What the texts and pictures show now, so that unchanged values are not rewritten.
    struct Shown {
        double price = -2.0;
        int step = -1;
        int level = -1;
        int upgradeLook = -1;  // 1 affordable, 0 not
        int lockLook = -1;
        double unlockPrice = -2.0;
        double barrierPrice = -2.0;
        int barrierTime = -1;
        std::int64_t timeLeft = -1;
        std::int64_t adWait = -2;  // -1: "Watch ads"
        int adDes = -1;            // 1: "-30m", 0: "Finish"
        int milestoneLevel = -1;
    };
    void Listen(engine::Button* button, void (RoomUI::*handler)());
    static void ReserveTips(engine::Transform* anchor, std::size_t count);
    // Sets the "btnCost" or "btnNone" picture when the look changes.
    static void SetCostLook(engine::Image* image, bool affordable, int& shown);
    engine::GameObject* ShowTip(const char* name, engine::Transform* anchor, std::string_view text);

    struct Listener {
        engine::Button* button;
        std::uint64_t id;
    };
    std::vector<Listener> listeners_;
    // The level stars, one child a star.
    engine::GameObject* starsGO_ = nullptr;
    // Expires when the panel's scene object is freed (the scene may go first at shutdown).
    std::weak_ptr<const void> alive_;
    Shown shown_;
    // While Upgrade is held, each purchase's level tip takes the place of the one before
    // instead of piling up on it.
    bool holdPurchase_ = false;
    engine::GameObject* lastLevelTip_ = nullptr;
    // The income text's own colour, back when the boost ends.
    engine::Color incomeColor_{1.f, 1.f, 1.f, 1.f};
};

}  // namespace warden
