#pragma once
// Chooses what the player hears: one component beside the sound player that listens on the
// bus, to every button click and to every window, and names the clip for each event. Music:
// the calm loop, and the uprising loop from the moment an uprising starts until it is
// settled (won, lost or broken off by a world change).
//
// Gold that arrives while a button's listeners run was collected by the player (offline
// earnings, the flying bonus, a victory reward, a chest); gold from production arrives in the
// frame step and ticks only where its tip rises over a room.
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class Button;
}

namespace warden {

class BaseWindow;
class RoomInfo;

namespace sound_clips {
inline constexpr std::string_view kTap = "tap";
inline constexpr std::string_view kPurchase = "purchase";
inline constexpr std::string_view kMilestone = "milestone";
inline constexpr std::string_view kUnlock = "unlock";
inline constexpr std::string_view kBarrierStart = "barrier_start";
inline constexpr std::string_view kBarrierDone = "barrier_done";
inline constexpr std::string_view kCoinTick = "coin_tick";
inline constexpr std::string_view kCoinsCollect = "coins_collect";
inline constexpr std::string_view kCoinsOffline = "coins_offline";
inline constexpr std::string_view kBoostOn = "boost_on";
inline constexpr std::string_view kBoostOff = "boost_off";
inline constexpr std::string_view kBonusAppear = "bonus_appear";
inline constexpr std::string_view kUprisingOffer = "uprising_offer";
inline constexpr std::string_view kAlarm = "alarm";
inline constexpr std::string_view kGuardHit = "guard_hit";
inline constexpr std::string_view kAttackerHit = "attacker_hit";
inline constexpr std::string_view kTapHit = "tap_hit";
inline constexpr std::string_view kGuardDeath = "guard_death";
inline constexpr std::string_view kGuardRevive = "guard_revive";
inline constexpr std::string_view kVictory = "victory";
inline constexpr std::string_view kDefeat = "defeat";
inline constexpr std::string_view kChestOpen = "chest_open";
inline constexpr std::string_view kWindowOpen = "window_open";
inline constexpr std::string_view kWindowClose = "window_close";
inline constexpr std::string_view kNoCash = "no_cash";
inline constexpr std::array<std::string_view, 25> kEffects = {
    kTap,          kPurchase,     kMilestone,   kUnlock,     kBarrierStart, kBarrierDone,   kCoinTick,
    kCoinsCollect, kCoinsOffline, kBoostOn,     kBoostOff,   kBonusAppear,  kUprisingOffer, kAlarm,
    kGuardHit,     kAttackerHit,  kTapHit,      kGuardDeath, kGuardRevive,  kVictory,       kDefeat,
    kChestOpen,    kWindowOpen,   kWindowClose, kNoCash};

inline constexpr std::string_view kMusicCalm = "music_calm";
inline constexpr std::string_view kMusicUprising = "music_uprising";
}  // namespace sound_clips

class SoundDirector : public SingletonBehavior<SoundDirector> {
public:
    void Start() override;
    void OnDestroy() override;

    // Handlers.
    void OnGoldChange(MsgArgs args);
    void OnCreateAddGoldTip(MsgArgs);
    void OnUpgradeRoomLevel(MsgArgs);
    void OnShowUpgradeTip(MsgArgs args);
    void OnUnlockNewRoom(MsgArgs);
    void OnBarrierStateChange(MsgArgs args);
    void OnSpeedBoostOpen(MsgArgs args);
    void OnShowFlyReward(MsgArgs);
    void OnEnemyFightStateChange(MsgArgs args);
    void OnInitEnemyView(MsgArgs);
    void OnCreateEnemyDamageTip(MsgArgs);
    void OnCreateSoldierDamageTip(MsgArgs);
    void OnCreateTapTip(MsgArgs);
    void OnSoldierDeath(MsgArgs);
    void OnRefreshSoldierReliveTime(MsgArgs args);
    void OnSoldierWin(MsgArgs);
    void OnHideEnemyWinAnim(MsgArgs);
    void OnOpenChest(MsgArgs);

protected:
    void OnSingletonAwake() override;

private:
    static void OnButtonClick(engine::Button& button);
    static void OnWindowShown(BaseWindow& window, bool opened);
    static void Play(std::string_view clip);
    void InitMsg();
    void ClearMsg();
    bool registered_ = false;
    // Rooms whose barrier has finished its countdown and waits to be opened (a skip after the
    // end posts the same state again; the chime sounds once).
    std::vector<const RoomInfo*> barriersDone_;
};

}  // namespace warden
