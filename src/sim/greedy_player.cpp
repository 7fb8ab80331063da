/*
 * Turns each decision tick into a fixed round of actions: record unlocks, follow the tutorial,
 * look after guards, deal with an uprising, work on barriers, then spend gold. What to buy and
 * whom to post come from play_rules, asked afresh before each decision because every purchase or
 * posting changes the answer. Actions go straight to the models or out as Send messages. Only the
 * unlock records and the fraction of a tap still owed carry over from tick to tick.
 */
#include "sim/greedy_player.h"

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

// The purchase loop stops at 200 buys, so one tick stays bounded even with a great deal of gold.
void GreedyPlayer::Act(float dt) {
    RecordUnlocks();
    FollowStepButton();
    HandleGuards();
    HandleUprising(dt);
    HandleBarriers();
    // Spend while the best purchase is affordable.
    for (int i = 0; i < 200 && BuyBest(); ++i) {
    }
    // Recorded again so that rooms bought in this tick carry this tick's time and not the next
    // one's.
    RecordUnlocks();
}

void GreedyPlayer::FollowStepButton() {
    // The tutorial asks for one press of the step button; the player then returns to x1.
    if (TeachMgr::Instance().CurTeachType() == TeachType::Mul) {
        Send::SendMsg(SendType::TryChangeUpgradeType);
        Send::SendMsg(SendType::NextTeach);
    }
    while (BattleMgr::Instance().UpgradeType() != UPGRADE_TYPE::X1) Send::SendMsg(SendType::TryChangeUpgradeType);
}

// The barrier state is read afresh before each of the three steps, so a barrier that changes state
// at once can move on within the same pass. At most one advertisement is spent on a barrier per
// tick.
void GreedyPlayer::HandleBarriers() {
    for (const auto& [world, rooms] : RoomMgr::Instance().RoomInfoDic()) {
        for (RoomInfo* r : rooms) {
            if (r->State() != ROOM_STATE::UNLOCKING) continue;
            if (r->BarrierState() == BARRIER_STATE::LOCK) r->TryUnlockBarrier();
            if (options_.watchAds && r->BarrierState() == BARRIER_STATE::UNLOCKING && r->AdsCount() < 4 &&
                r->TsStart() > 60.0)
                r->TrySkipBarrier(true);
            if (r->BarrierState() == BARRIER_STATE::WAIT_OPEN) r->TryOpenBarrier();
        }
    }
}

void GreedyPlayer::HandleGuards() {
    if (WindowMgr::Instance().IsOpen("SoldierDataWindow")) WindowMgr::Instance().CloseWindow("SoldierDataWindow");
    for (SoldierInfo* g : SoldierMgr::Instance().SoldierUseInfoList())
        while (g->IsCanUpgrade() && g->TryUpgrade()) {
        }
    // Unassigned guards go to the highest unguarded unlocked room of the shown world, where
    // uprisings strike first.
    if (EnemyMgr::Instance().FightState() == EnemyFightState::Attack) return;
    for (SoldierInfo* g : SoldierMgr::Instance().SoldierUseInfoList()) {
        if (g->soldierState != SoldierState::Unlock) continue;
        // The post is looked up again for each guard because the previous one may just have filled
        // it. With rooms 4 and 6 free, the first idle guard gets 6 and the second gets 4.
        if (RoomInfo* post = play_rules::GuardPost()) post->AddSoldier(g);
    }
}

// Result windows are settled first, then an offered uprising is judged, and taps are given only
// while an attack runs. An offer that looks lost is simply left standing and judged again on the
// next tick.
void GreedyPlayer::HandleUprising(float dt) {
    EnemyMgr& em = EnemyMgr::Instance();
    WindowMgr& wm = WindowMgr::Instance();
    if (wm.IsOpen("FightWinWindow")) {
        Send::SendMsg(SendType::AddFightReward, 1);
        wm.CloseWindow("FightWinWindow");
    }
    if (wm.IsOpen("FightFailedWindow")) wm.CloseWindow("FightFailedWindow");
    if (em.FightState() == EnemyFightState::WaitAttack) {
        // The attackers strike the top room first: put the strongest living guard there, then
        // accept.
        RoomInfo* top = RoomMgr::Instance().GetCanFightFloor(nullptr);
        SoldierInfo* guard = top ? top->UseSoldierInfo() : nullptr;
        if (top && (!guard || guard->fightState == FightState::Death)) {
            SoldierInfo* strongest = play_rules::StrongestLivingGuard();
            if (strongest) top->AddSoldier(strongest);
            // Read again, since the posting above may have changed who holds the room.
            guard = top->UseSoldierInfo();
        }
        if (guard && guard->fightState != FightState::Death &&
            play_rules::ExpectUprisingWin(*top, *guard, options_.tapsPerSecond)) {
            const double gold = em.GetRewardGold();
            const int exp = em.DayEventBonusExpValue();
            const bool card = em.GetRewardCard();
            Send::SendMsg(SendType::HideFlyReward);
            Send::SendMsg(SendType::TryStartFight, gold, exp, card);
        }
        // Clears the leftover fraction so that a new fight starts with no taps owed.
        tapDebt_ = 0.f;
        return;
    }
    if (em.FightState() != EnemyFightState::Attack) return;
    tapDebt_ += options_.tapsPerSecond * dt;
    // Whole taps are paid out and the rest is kept, so the rate holds at any tick length. At 3
    // taps per second and 0.5 s ticks, 1.5 gives one tap and keeps 0.5, then 2.0 gives two.
    while (tapDebt_ >= 1.f) {
        tapDebt_ -= 1.f;
        // Asked before every tap because the previous one may have felled the last attacker. The
        // tap is used up either way.
        if (em.GetAliveEnemy()) Send::SendMsg(SendType::TapEnemy);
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
        if (!c.room->IsCanUnlock()) return false;
        c.room->TryUnlockRoom();
        return c.room->IsUnlocked();
    }
    for (int i = 0; i < c.levels; ++i) {
        // A run cut short still counts as progress if at least one level was bought. Stopping
        // after 4 of 10 returns true and the spending goes on; failing on the first returns false
        // and ends it.
        if (!c.room->IsCanUpgradeRoom() || !c.room->UpgradeRoom()) return i > 0;
    }
    return true;
}

}  // namespace warden
