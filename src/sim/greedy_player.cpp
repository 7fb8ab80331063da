#include "sim/greedy_player.h"

#include "actions/barrier_actions.h"
#include "actions/chest_actions.h"
#include "actions/guard_actions.h"
#include "actions/room_actions.h"
#include "actions/uprising_actions.h"
#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/core/clock.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "framework/window_mgr.h"
#include "guards/soldier_mgr.h"
#include "scene/world_mgr.h"
#include "sim/play_rules.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

#include <optional>

namespace warden {

// The first call only takes stock: rooms already unlocked get time 0 and stay out of unlockOrder_.
// Later calls stamp new rooms with the current game time, and a room already in the map is never
// stamped again.
void GreedyPlayer::RecordUnlocks() {
    for (const auto& [world, rooms] : RoomMgr::Instance().RoomInfoDic()) {
        for (RoomInfo* r : rooms) {
            if (!r->IsUnlocked()) continue;
            const int id = r->roomData->refGenerator->GeneratorID;
            if (unlockSeconds_.count(id)) continue;
            unlockSeconds_[id] = initialised_ ? engine::Time::time() : 0.0;
            if (initialised_) unlockOrder_.push_back(id);
        }
    }
    initialised_ = true;
}

void GreedyPlayer::Act(float dt) {
    RecordUnlocks();
    FollowStepButton();
    OpenChests();
    HandleGuards();
    HandleUprising(dt);
    HandleBarriers();
    // Spend while the best purchase is affordable.
    for (int i = 0; i < 200 && BuyBest(); ++i) {
    }
    RecordUnlocks();
}

void GreedyPlayer::FollowStepButton() {
    // The tutorial asks for one press of the step button; the player then returns to x1.
    const ChangeUpgradeStepAction step;
    if (TeachMgr::Instance().CurTeachType() == TeachType::Mul) step.Execute();
    while (BattleMgr::Instance().UpgradeType() != UPGRADE_TYPE::X1) step.Execute();
}

void GreedyPlayer::HandleBarriers() {
    for (const auto& [world, rooms] : RoomMgr::Instance().RoomInfoDic()) {
        for (RoomInfo* r : rooms) {
            if (r->State() != ROOM_STATE::UNLOCKING) continue;
            if (const BuyBarrierAction buy(*r); buy.Query()) buy.Execute();
            // The advertisement skips half an hour; the last minute is left to run.
            if (const SkipBarrierAction skip(*r); options_.watchAds && skip.Query() && r->TsStart() > 60.0) skip.Execute();
            if (const OpenBarrierAction open(*r); open.Query()) open.Execute();
        }
    }
}

void GreedyPlayer::HandleGuards() {
    if (WindowMgr::Instance().IsOpen("SoldierDataWindow")) WindowMgr::Instance().CloseWindow("SoldierDataWindow");
    for (SoldierInfo* g : SoldierMgr::Instance().SoldierUseInfoList())
        while (PromoteGuardAction(g).Execute()) {
        }
    // Unassigned guards go to the highest unguarded unlocked room of the shown world, where
    // uprisings strike first.
    if (EnemyMgr::Instance().FightState() == EnemyFightState::Attack) return;
    for (SoldierInfo* g : SoldierMgr::Instance().SoldierUseInfoList()) {
        if (g->soldierState != SoldierState::Unlock) continue;
        if (RoomInfo* post = play_rules::GuardPost()) PostGuardAction(g, *post).Execute();
    }
}

void GreedyPlayer::HandleUprising(float dt) {
    EnemyMgr& em = EnemyMgr::Instance();
    WindowMgr& wm = WindowMgr::Instance();
    if (wm.IsOpen("FightWinWindow")) {
        // Collecting also hands out the card of a boss uprising; the doubled prize costs an
        // advertisement.
        CollectFightRewardAction(options_.watchAds ? 2 : 1).Execute();
        wm.CloseWindow("FightWinWindow");
    }
    if (wm.IsOpen("FightFailedWindow")) wm.CloseWindow("FightFailedWindow");
    if (em.FightState() == EnemyFightState::WaitAttack) {
        tapDebt_ = 0.f;
        if (RoomInfo* top = RoomMgr::Instance().GetCanFightFloor(nullptr); top && DefendTopRoom(*top))
            StartUprisingAction::Offered().Execute();
        return;
    }
    if (em.FightState() != EnemyFightState::Attack) return;
    tapDebt_ += options_.tapsPerSecond * dt;
    while (tapDebt_ >= 1.f) {
        tapDebt_ -= 1.f;
        if (em.GetAliveEnemy()) Send::SendMsg(SendType::TapEnemy);
    }
}

bool GreedyPlayer::DefendTopRoom(RoomInfo& top) {
    // The attackers strike the top room first: when its guard is not up to the offered level,
    // the guard that holds it best takes the post (the one it leaves is posted elsewhere on
    // the next tick). With no living guard at all, taps alone may still do.
    const float taps = options_.tapsPerSecond;
    SoldierInfo* guard = top.UseSoldierInfo();
    if (guard && guard->fightState == FightState::Death) guard = nullptr;
    if (guard && play_rules::ExpectUprisingWin(top, guard, taps)) return true;
    SoldierInfo* best = play_rules::BestDefender(top, taps);
    if (best && best != guard) {
        PostGuardAction(best, top).Execute();
        guard = best;
    }
    return play_rules::ExpectUprisingWin(top, guard, taps);
}

void GreedyPlayer::OpenChests() {
    // A chest set starts with the "add_soldier" advertisement and opens nine chests, the
    // "add_key" advertisement refilling the three keys whenever they run out.
    if (!options_.watchAds || !RoomMgr::Instance().IsUnlcokSolider()) return;
    if (EnemyMgr::Instance().FightState() == EnemyFightState::Attack) return;
    const double now = engine::Time::time();
    if (now - lastChestSet_ < options_.chestEverySeconds) return;
    lastChestSet_ = now;
    NewChestSetAction().Execute();
    for (int chest = 0; chest < SoldierMgr::CHEST_COUNT; ++chest) {
        if (OpenChestAction(chest).Query().refusal == Refusal::NoKeys) RefillKeysAction().Execute();
        OpenChestAction(chest).Execute();
    }
}

// If the best purchase is too dear, nothing cheaper is bought in its place: the gold is saved, as
// the score already counts the wait. False ends the spending loop in Act.
bool GreedyPlayer::BuyBest() {
    const std::optional<play_rules::Purchase> best = play_rules::BestPurchase();
    if (!best || best->cost > CurrencyMgr::Instance().Gold()) return false;
    return Execute(*best);
}

void GreedyPlayer::EnsureShownWorld(int worldID) {
    WorldMgr& wm = WorldMgr::Instance();
    if (wm.WorldID() == worldID) return;
    if (EnemyMgr::Instance().FightState() == EnemyFightState::Attack) return;
    // Moves the view step by step toward the wanted world, up while the shown ID is lower and down
    // while it is higher, and gives up after eight steps.
    for (int guard = 0; guard < 8 && wm.WorldID() != worldID; ++guard) wm.TryCreateView(false, wm.WorldID() < worldID);
}

bool GreedyPlayer::Execute(const play_rules::Purchase& c) {
    EnsureShownWorld(c.room->roomData->refGenerator->WorldID);
    if (c.unlock) {
        const UnlockRoomAction unlock(*c.room);
        return unlock.Query() && unlock.Execute();
    }
    const UpgradeRoomAction upgrade(*c.room);
    for (int i = 0; i < c.levels; ++i) {
        if (!upgrade.Query() || !upgrade.Execute()) return i > 0;
    }
    return true;
}

}  // namespace warden
