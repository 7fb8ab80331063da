/*
 * Turns game events into sounds and music. One message table drives both registering and
 * unregistering, and two static observers cover button clicks and window changes; the handlers
 * pick a clip and pass it to the sound player, if there is one. OnSingletonAwake sets up the
 * hooks, Start preloads the clips and picks the first music, and OnDestroy undoes the hooks. Apart
 * from the registration flag, the only state kept is the list of rooms whose barrier chime has
 * sounded.
 */
#include "screens/sound_director.h"

#include "economy/room_enums.h"
#include "economy/room_info.h"
#include "engine/ui/button.h"
#include "framework/base_window.h"
#include "framework/send.h"
#include "framework/sound_mgr.h"
#include "framework/window_mgr.h"
#include "guards/soldier_info.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>

namespace warden {

namespace clips = sound_clips;

// Each row pairs a SendType with its handler. InitMsg and ClearMsg expand the same table, so a row
// added here is both registered and removed; the handler also needs a declaration in the class.
#define WARDEN_SOUND_DIRECTOR_MSGS(X)                       \
    X(GoldChange, OnGoldChange)                             \
    X(CreateAddGoldTip, OnCreateAddGoldTip)                 \
    X(UpgradeRoomLevel, OnUpgradeRoomLevel)                 \
    X(ShowUpgradeTip, OnShowUpgradeTip)                     \
    X(UnlockNewRoom, OnUnlockNewRoom)                       \
    X(BarrierStateChange, OnBarrierStateChange)             \
    X(SpeedBoostOpen, OnSpeedBoostOpen)                     \
    X(ShowFlyReward, OnShowFlyReward)                       \
    X(EnemyFightStateChange, OnEnemyFightStateChange)       \
    X(InitEnemyView, OnInitEnemyView)                       \
    X(CreateEnemyDamageTip, OnCreateEnemyDamageTip)         \
    X(CreateSoldierDamageTip, OnCreateSoldierDamageTip)     \
    X(CreateTapTip, OnCreateTapTip)                         \
    X(SoldierDeath, OnSoldierDeath)                         \
    X(RefreshSoldierReliveTime, OnRefreshSoldierReliveTime) \
    X(SoldierWin, OnSoldierWin)                             \
    X(HideEnemyWinAnim, OnHideEnemyWinAnim)                 \
    X(OpenChest, OnOpenChest)

namespace {
// The sound player lives beside the director on the start-up object; a director on its own
// (a bare test scene) stays silent rather than create one.
SoundMgr* Player() { return SoundMgr::HasInstance() ? &SoundMgr::Instance() : nullptr; }
}  // namespace

void SoundDirector::OnSingletonAwake() {
    // Space for 64 rooms up front, not a limit; the vector still grows beyond that.
    barriersDone_.reserve(64);
    InitMsg();
    engine::Button::SetClickObserver(&SoundDirector::OnButtonClick);
    WindowMgr::showObserver = &SoundDirector::OnWindowShown;
}

void SoundDirector::Start() {
    SoundMgr* player = Player();
    if (!player) return;
    for (std::string_view clip : clips::kEffects) player->Preload(clip);
    player->Preload(clips::kMusicUprising);
    // The fight may already be in Attack when this runs, after the message that switches the music
    // has gone by, so the state is read directly. Any other state starts the calm loop.
    const bool fighting = EnemyMgr::HasInstance() && EnemyMgr::Instance().FightState() == EnemyFightState::Attack;
    player->PlayMusic(fighting ? clips::kMusicUprising : clips::kMusicCalm);
}

void SoundDirector::OnDestroy() {
    // Unregistering is skipped if the bus no longer exists. The two observers are cleared
    // regardless, since they are global and would otherwise outlive the director.
    if (registered_ && Send::HasInstance()) ClearMsg();
    registered_ = false;
    engine::Button::SetClickObserver(nullptr);
    WindowMgr::showObserver = nullptr;
    SingletonBehavior<SoundDirector>::OnDestroy();
}

void SoundDirector::InitMsg() {
#define X(id, fn) Send::RegisterMsg(SendType::id, BroadcastCallBack::Bind<&SoundDirector::fn>(this));
    WARDEN_SOUND_DIRECTOR_MSGS(X)
#undef X
    registered_ = true;
}

void SoundDirector::ClearMsg() {
#define X(id, fn) Send::UnregisterMsg(SendType::id, BroadcastCallBack::Bind<&SoundDirector::fn>(this));
    WARDEN_SOUND_DIRECTOR_MSGS(X)
#undef X
}

void SoundDirector::Play(std::string_view clip) {
    if (SoundMgr* player = Player()) player->PlaySound(clip);
}

void SoundDirector::OnButtonClick(engine::Button&) {
    // The observer is a static function with no object behind it, so it checks that a director
    // exists before playing.
    if (HasInstance()) Play(clips::kTap);
}

void SoundDirector::OnWindowShown(BaseWindow& window, bool opened) {
    if (!HasInstance()) return;
    // Pop-up windows whoosh in and out; the refusal tip buzzes; the screens of the game's
    // states (loading, main) come and go silently.
    switch (window.windowInfo()->windowType) {
        case WindowType::Modal:
            Play(opened ? clips::kWindowOpen : clips::kWindowClose);
            break;
        case WindowType::Tips:
            if (opened) Play(clips::kNoCash);
            break;
        default:
            break;
    }
}

void SoundDirector::OnGoldChange(MsgArgs args) {
    // Only a gain during a click counts: an amount of 0 or -50 stops here, and so does +50 outside
    // a click, while +50 inside one goes on to play a coin sound.
    if (Arg<double>(args, 0) <= 0.0 || !engine::Button::InClick()) return;
    const bool offline = WindowMgr::HasInstance() && WindowMgr::Instance().IsOpen("OfflineWindow");
    Play(offline ? clips::kCoinsOffline : clips::kCoinsCollect);
}

void SoundDirector::OnCreateAddGoldTip(MsgArgs) { Play(clips::kCoinTick); }

void SoundDirector::OnUpgradeRoomLevel(MsgArgs) { Play(clips::kPurchase); }

// The bonus ratio is above 0 when the purchase crossed a milestone (every 25 levels).
void SoundDirector::OnShowUpgradeTip(MsgArgs args) {
    if (Arg<float>(args, 2) > 0.f) Play(clips::kMilestone);
}

void SoundDirector::OnUnlockNewRoom(MsgArgs) { Play(clips::kUnlock); }

void SoundDirector::OnBarrierStateChange(MsgArgs args) {
    const RoomInfo* room = Arg<RoomInfo*>(args, 0);
    if (!room) return;
    // The list holds the rooms that have already chimed. The first WAIT_OPEN adds the room and
    // plays kBarrierDone, and a second one finds it and stays silent. Any other state removes the
    // room, so its next countdown can chime again.
    const auto known = std::find(barriersDone_.begin(), barriersDone_.end(), room);
    if (room->BarrierState() != BARRIER_STATE::WAIT_OPEN) {
        if (known != barriersDone_.end()) barriersDone_.erase(known);
        if (room->BarrierState() == BARRIER_STATE::UNLOCKING) Play(clips::kBarrierStart);
        return;
    }
    if (known != barriersDone_.end()) return;
    barriersDone_.push_back(room);
    Play(clips::kBarrierDone);
}

void SoundDirector::OnSpeedBoostOpen(MsgArgs args) { Play(Arg<bool>(args, 0) ? clips::kBoostOn : clips::kBoostOff); }

void SoundDirector::OnShowFlyReward(MsgArgs) { Play(clips::kBonusAppear); }

void SoundDirector::OnEnemyFightStateChange(MsgArgs args) {
    SoundMgr* player = Player();
    if (!player) return;
    switch (Arg<EnemyFightState>(args, 0)) {
        // An offer plays one effect and leaves the current music running; only Attack and None
        // switch the track.
        case EnemyFightState::WaitAttack:
            player->PlaySound(clips::kUprisingOffer);
            break;
        case EnemyFightState::Attack:
            player->PlayMusic(clips::kMusicUprising);
            break;
        case EnemyFightState::None:
            player->PlayMusic(clips::kMusicCalm);
            break;
    }
}

void SoundDirector::OnInitEnemyView(MsgArgs) { Play(clips::kAlarm); }

// The tip names the side that is hurt and the clip the side that strikes, so an enemy's damage tip
// pairs with the guard's clip.
void SoundDirector::OnCreateEnemyDamageTip(MsgArgs) { Play(clips::kGuardHit); }

void SoundDirector::OnCreateSoldierDamageTip(MsgArgs) { Play(clips::kAttackerHit); }

void SoundDirector::OnCreateTapTip(MsgArgs) { Play(clips::kTapHit); }

void SoundDirector::OnSoldierDeath(MsgArgs) { Play(clips::kGuardDeath); }

// Posted every second while a guard lies dead and once more as it stands up again.
void SoundDirector::OnRefreshSoldierReliveTime(MsgArgs args) {
    const SoldierInfo* guard = Arg<SoldierInfo*>(args, 0);
    // The posts made each second arrive while fightState is still Death and are skipped; only the
    // last one, with another state, plays the clip.
    if (guard && guard->fightState != FightState::Death) Play(clips::kGuardRevive);
}

void SoundDirector::OnSoldierWin(MsgArgs) { Play(clips::kVictory); }

void SoundDirector::OnHideEnemyWinAnim(MsgArgs) { Play(clips::kDefeat); }

void SoundDirector::OnOpenChest(MsgArgs) { Play(clips::kChestOpen); }

#undef WARDEN_SOUND_DIRECTOR_MSGS

}  // namespace warden
