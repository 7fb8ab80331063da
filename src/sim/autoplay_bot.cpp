#include "sim/autoplay_bot.h"

#include "actions/barrier_actions.h"
#include "actions/guard_actions.h"
#include "actions/room_actions.h"
#include "actions/uprising_actions.h"
#include "boot/game_state_mgr.h"
#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/ref_records.h"
#include "framework/window_mgr.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "scene/camera_view_mgr.h"
#include "scene/world_mgr.h"
#include "services/ad_manager.h"
#include "sim/play_rules.h"
#include "sim/widget_taps.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>
#include <optional>

namespace warden {
namespace {

using widget_taps::OpenWindowObject;
using widget_taps::RoomPanel;
using widget_taps::Shown;
using widget_taps::ShownButton;

// Windows that stay open under everything else while the game runs.
bool IsBaseWindow(std::string_view name) { return name == "MainWindow" || name == "LoadingWindow"; }

int WorldOf(const RoomInfo& room) { return room.roomData->refGenerator->WorldID; }

// A world can be reached with the arrows once every room of the worlds before it is unlocked.
bool WorldReachable(int worldID) {
    for (const auto& [world, rooms] : RoomMgr::Instance().RoomInfoDic()) {
        if (world >= worldID) break;
        for (const RoomInfo* r : rooms)
            if (!r->IsUnlocked()) return false;
    }
    return true;
}

// How long a panel button that could not be reached is left alone.
constexpr double kUnreachableSeconds = 30.0;
// How long a flow through the guard windows may take before it is dropped.
constexpr double kAssignSeconds = 20.0;
// Game seconds between two visits of the roster to level guards up.
constexpr double kRosterEverySeconds = 20.0;
// Looks at a window that offers no way on before the back key is pressed.
constexpr int kStuckLooks = 40;

}  // namespace

AutoplayBot* AutoplayBot::Create() { return Create(Options{}); }

AutoplayBot* AutoplayBot::Create(Options options) {
    engine::GameObject* go = engine::Scene::Current().CreateObject("Autoplay");
    go->setPersistent(true);
    auto* bot = go->AddComponent<AutoplayBot>();
    bot->SetOptions(options);
    engine::Log::Info("autoplay: the bot plays through the widgets");
    return bot;
}

void AutoplayBot::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    StepFightTaps(dt);
    if (pointer_.busy()) {
        pointer_.Step();
        if (!pointer_.busy()) {
            untilSettled_ = sceneTap_ ? 0.f : options_.settleSeconds;
            sceneTap_ = false;
        }
        return;
    }
    if (untilSettled_ > 0.f) {
        untilSettled_ -= dt;
        return;
    }
    if (TapDue() && !Busy() && TapAttacker()) return;
    untilDecide_ -= dt;
    if (untilDecide_ > 0.f) return;
    untilDecide_ = options_.decideSeconds;
    Decide();
}

bool AutoplayBot::Busy() const {
    // The camera flies to an attacked room on its own, taking no drags meanwhile.
    if (CameraViewMgr::HasInstance() && CameraViewMgr::Instance().IsStartFight()) return true;
    // An advertisement covers the screen until it has played.
    if (!AdManager::HasInstance()) return false;
    const AdManager& ads = AdManager::Instance();
    return ads.isRewardPlaying() || ads.isInterstitialPlaying();
}

void AutoplayBot::Decide() {
    if (!GameStateMgr::HasInstance() || GameStateMgr::Instance().curState != GameState::Main) return;
    if (!RoomMgr::HasInstance() || !WindowMgr::HasInstance() || Busy()) return;
    const double now = engine::Time::time();
    if (pendingAssign_.guard && now - pendingAssign_.since > kAssignSeconds) pendingAssign_ = {};

    // The window on top first.
    WindowMgr& wm = WindowMgr::Instance();
    std::string& top = topWindow_;
    top.clear();
    for (auto it = wm.openList.rbegin(); it != wm.openList.rend(); ++it)
        if (!IsBaseWindow(*it)) {
            top = *it;
            break;
        }
    std::erase_if(adTries_, [&wm](const AdTries& t) { return !wm.IsOpen(t.window); });
    if (!top.empty()) {
        if (HandleWindow(top, OpenWindowObject(top))) {
            stuckLooks_ = 0;
            return;
        }
        if (top != stuckWindow_) {
            stuckWindow_ = top;
            stuckLooks_ = 0;
        }
        if (++stuckLooks_ >= kStuckLooks) {
            // What a player does when a window offers no way on: the back key.
            engine::Log::Warning("autoplay: no button leads on from " + top + "; pressing back");
            wm.CloseTopWindow("MainWindow");
            stuckLooks_ = 0;
        }
        return;
    }
    stuckLooks_ = 0;
    pendingAssign_ = {};  // its windows are gone
    wantFight_ = wantChestSet_ = wantLevelUp_ = false;

    engine::GameObject* main = OpenWindowObject("MainWindow");
    if (!main) return;
    if (FollowStepButton(main) || TakeFlyingBonus(main) || AttackerOnScreen() || HandleUprising(main) || PostIdleGuards() ||
        VisitGuardRoster(main) || VisitSettings(main) || HandleBarriers() || FollowTutorialHint())
        return;
    BuyBest(main);
}

bool AutoplayBot::Tap(engine::GameObject* root, std::string_view path, std::string_view windowName) {
    if (!widget_taps::TapAt(root, path)) return false;
    ++counters_.taps;
    if (!windowName.empty()) CountWindowTap(windowName);
    return true;
}

void AutoplayBot::CountWindowTap(std::string_view windowName) {
    auto it = counters_.windowTaps.find(windowName);
    if (it == counters_.windowTaps.end()) it = counters_.windowTaps.emplace(std::string(windowName), 0).first;
    ++it->second;
}

bool AutoplayBot::FollowStepButton(engine::GameObject* main) {
    // The tutorial asks for one press of the step button; the bot then steps back to x1, where
    // one tap buys one level and the purchase rule's level counts hold.
    const bool teach = TeachMgr::Instance().CurTeachType() == TeachType::Mul;
    if (!teach && BattleMgr::Instance().UpgradeType() == UPGRADE_TYPE::X1) return false;
    return Tap(main, "Root/btnUpgradeType");
}

bool AutoplayBot::TakeFlyingBonus(engine::GameObject* main) {
    if (!options_.watchAds || !Shown(main, "Root/FlyReward")) return false;
    return Tap(main, "Root/FlyReward/Button");
}

bool AutoplayBot::HandleUprising(engine::GameObject* main) {
    if (!StartUprisingAction::Query() || !Shown(main, "Root/btnFight")) return false;
    // The attackers strike the top room first: its guard must be alive and up to the offered
    // level, or make way for the guard that holds the room best.
    RoomInfo* top = RoomMgr::Instance().GetCanFightFloor(nullptr);
    if (!top) return false;
    SoldierInfo* guard = top->UseSoldierInfo();
    const bool alive = guard && guard->fightState != FightState::Death;
    if (!alive || !play_rules::ExpectUprisingWin(*top, guard, options_.tapsPerSecond)) {
        SoldierInfo* best = play_rules::BestDefender(*top, options_.tapsPerSecond);
        if (best && best != guard && play_rules::ExpectUprisingWin(*top, best, options_.tapsPerSecond))
            return AssignGuard(best, top);
        return false;
    }
    if (!Tap(main, "Root/btnFight")) return false;
    wantFight_ = true;
    return true;
}

bool AutoplayBot::VisitSettings(engine::GameObject* main) {
    if (settingsVisited_ || engine::Time::time() < options_.settingsVisitAt) return false;
    if (EnemyMgr::Instance().FightState() == EnemyFightState::Attack) return false;
    if (!Tap(main, "Root/btnSetting")) return false;
    settingsVisited_ = true;
    helpRead_ = false;
    helpLooks_ = 0;
    return true;
}

bool AutoplayBot::PostIdleGuards() {
    if (EnemyMgr::Instance().FightState() == EnemyFightState::Attack) return false;
    for (SoldierInfo* g : SoldierMgr::Instance().SoldierUseInfoList()) {
        if (g->soldierState != SoldierState::Unlock) continue;
        RoomInfo* post = play_rules::GuardPost();
        return post && AssignGuard(g, post);
    }
    return false;
}

bool AutoplayBot::AssignGuard(SoldierInfo* guard, RoomInfo* room) {
    engine::GameObject* panel = RoomPanel(*room);
    if (!panel || unreachableUntil_[room] > engine::Time::time()) return false;
    const Reach reach = TapInScene(ShownButton(panel, "RoomView/btnManager"));
    if (reach == Reach::Unreachable) {
        unreachableUntil_[room] = engine::Time::time() + kUnreachableSeconds;
        return false;
    }
    if (reach == Reach::Tapped) pendingAssign_ = {guard, room, engine::Time::time()};
    return true;
}

bool AutoplayBot::VisitGuardRoster(engine::GameObject* main) {
    const double now = engine::Time::time();
    if (!RoomMgr::Instance().IsUnlcokSolider() || EnemyMgr::Instance().FightState() == EnemyFightState::Attack)
        return false;
    bool levelUp = false;
    for (SoldierInfo* g : SoldierMgr::Instance().SoldierUseInfoList()) levelUp = levelUp || PromoteGuardAction(g).Query();
    const bool levelVisit = levelUp && now - lastRosterVisit_ >= kRosterEverySeconds;
    const bool chestVisit = options_.watchAds && now - lastChestSet_ >= options_.chestEverySeconds;
    if (!levelVisit && !chestVisit) return false;
    if (!Tap(main, "Root/btnSoldier")) return false;
    lastRosterVisit_ = now;
    if (chestVisit) lastChestSet_ = now;
    wantLevelUp_ = levelVisit;
    wantChestSet_ = chestVisit;
    return true;
}

bool AutoplayBot::HandleBarriers() {
    for (RoomInfo* r : RoomMgr::Instance().CurrentRoomInfoList()) {
        if (r->State() != ROOM_STATE::UNLOCKING || unreachableUntil_[r] > engine::Time::time()) continue;
        const char* path = nullptr;
        if (BuyBarrierAction(*r).Query())
            path = "BarrierView/btnUnlock";
        else if (options_.watchAds && SkipBarrierAction(*r).Query() && r->TsStart() > 60.0)
            path = "BarrierView/Progress/btnAD";
        else if (OpenBarrierAction(*r).Query())
            path = "BarrierView/Open/button";
        engine::GameObject* panel = RoomPanel(*r);
        if (!path || !panel) continue;
        const Reach reach = TapInScene(ShownButton(panel, path));
        if (reach != Reach::Unreachable) return true;
        unreachableUntil_[r] = engine::Time::time() + kUnreachableSeconds;
    }
    return false;
}

bool AutoplayBot::FollowTutorialHint() {
    // The hints point at room 1001's upgrade button (ten, then a hundred levels) and at the
    // unlock button of rooms 1001 and 1002; they show only while the action is affordable.
    if (WorldMgr::Instance().WorldID() != 1) return false;
    const TeachType step = TeachMgr::Instance().CurTeachType();
    RoomInfo* first = RoomMgr::Instance().GetRoomInfoFormID(1, 1);
    if (!first) return false;
    if (const int goal = TeachMgr::UpgradeGoal(step); goal > 0) {
        const int levels = goal - first->roomData->GetUpgradeTime();
        if (levels <= 0 || !UpgradeRoomAction(*first).Query()) return false;
        return BuyOnPanel(first, false, levels);
    }
    if (step == TeachType::Unlock1 || step == TeachType::Unlock2) {
        for (int position : {1, 2}) {
            RoomInfo* r = RoomMgr::Instance().GetRoomInfoFormID(1, position);
            if (r && r->State() == ROOM_STATE::LOCK && UnlockRoomAction(*r).Query()) return BuyOnPanel(r, true, 0);
        }
    }
    return false;
}

bool AutoplayBot::BuyBest(engine::GameObject* main) {
    const double now = engine::Time::time();
    if (RoomInfo* room = goal_.room) {
        const bool valid = goal_.unlock ? UnlockRoomAction(*room).Query().ok() : UpgradeRoomAction(*room).Query().ok();
        if (valid && scrollTarget_) return BuyOnPanel(room, goal_.unlock, goal_.levels);
        goal_ = {};
    }
    const int shown = WorldMgr::Instance().WorldID();
    auto allowed = [&](const RoomInfo& r) {
        const auto it = unreachableUntil_.find(&r);
        return WorldReachable(WorldOf(r)) && (it == unreachableUntil_.end() || it->second <= now);
    };
    std::optional<play_rules::Purchase> best = play_rules::BestPurchase(allowed);
    if (!best || best->cost > CurrencyMgr::Instance().Gold()) return false;
    const int world = WorldOf(*best->room);
    if (world != shown) {
        // Going to another world resets the camera and leaves this one's offers behind: only
        // for an offer clearly better than the best one here.
        const std::optional<play_rules::Purchase> here =
            play_rules::BestPurchase([&](const RoomInfo& r) { return WorldOf(r) == shown && allowed(r); });
        if (here && here->score <= 2.0 * best->score) {
            best = here;
        } else {
            // The arrows move one world at a time, and are hidden while an uprising is fought.
            if (EnemyMgr::Instance().FightState() == EnemyFightState::Attack) return false;
            if (!Tap(main, world > shown ? "Root/btnRight" : "Root/btnLeft")) return false;
            untilSettled_ = options_.settleSeconds;
            return true;
        }
        if (best->cost > CurrencyMgr::Instance().Gold()) return false;
    }
    return BuyOnPanel(best->room, best->unlock, best->levels);
}

bool AutoplayBot::BuyOnPanel(RoomInfo* room, bool unlock, int levels) {
    // A room of a world that has just slid in may have no view yet.
    engine::GameObject* panel = RoomPanel(*room);
    if (!panel) return false;
    const Reach reach = TapInScene(ShownButton(panel, unlock ? "LockView" : "RoomView/btnUpgrade"));
    goal_ = reach == Reach::Scrolling ? Goal{room, unlock, levels} : Goal{};
    if (reach == Reach::Unreachable) {
        unreachableUntil_[room] = engine::Time::time() + kUnreachableSeconds;
        return false;
    }
    if (reach == Reach::Scrolling) return true;
    ++counters_.purchases;
    // The first tap bought one step; the rest of the levels while the button takes taps.
    const int more = std::min(levels, options_.maxUpgradeTaps) - 1;
    for (int i = 0; !unlock && i < more; ++i) {
        if (!Tap(panel, "RoomView/btnUpgrade")) break;
        ++counters_.purchases;
    }
    return true;
}

}  // namespace warden
