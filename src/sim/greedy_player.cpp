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
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace warden {
namespace {

constexpr int kMilestone = 25;

double IncomeAt(const RoomData& d, int levels) {
    const double base = d.refGenerator->BaseIncome;
    return base * levels * static_cast<float>(RoomData::GeneratorBonusMutiple(levels));
}

// The first room of a world that is not unlocked yet: the one the player can see and buy.
RoomInfo* NextRoomOf(const std::vector<RoomInfo*>& rooms) {
    for (RoomInfo* r : rooms)
        if (!r->IsUnlocked()) return r;
    return nullptr;
}

}  // namespace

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
    if (TeachMgr::Instance().CurTeachType() == TeachType::Mul) {
        Send::SendMsg(SendType::TryChangeUpgradeType);
        Send::SendMsg(SendType::NextTeach);
    }
    while (BattleMgr::Instance().UpgradeType() != UPGRADE_TYPE::X1) Send::SendMsg(SendType::TryChangeUpgradeType);
}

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
    auto& rooms = RoomMgr::Instance().CurrentRoomInfoList();
    for (SoldierInfo* g : SoldierMgr::Instance().SoldierUseInfoList()) {
        if (g->soldierState != SoldierState::Unlock) continue;
        for (auto it = rooms.rbegin(); it != rooms.rend(); ++it) {
            if ((*it)->IsUnlocked() && !(*it)->UseSoldierInfo()) {
                (*it)->AddSoldier(g);
                break;
            }
        }
    }
}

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
            SoldierInfo* strongest = nullptr;
            for (SoldierInfo* g : SoldierMgr::Instance().SoldierUseInfoList()) {
                if (g->fightState == FightState::Death) continue;
                if (!strongest || static_cast<double>(g->OriginHP) * g->Control >
                                      static_cast<double>(strongest->OriginHP) * strongest->Control)
                    strongest = g;
            }
            if (strongest) top->AddSoldier(strongest);
            guard = top->UseSoldierInfo();
        }
        if (guard && guard->fightState != FightState::Death && ExpectWin(*top, *guard)) {
            const double gold = em.GetRewardGold();
            const int exp = em.DayEventBonusExpValue();
            const bool card = em.GetRewardCard();
            Send::SendMsg(SendType::HideFlyReward);
            Send::SendMsg(SendType::TryStartFight, gold, exp, card);
        }
        tapDebt_ = 0.f;
        return;
    }
    if (em.FightState() != EnemyFightState::Attack) return;
    tapDebt_ += options_.tapsPerSecond * dt;
    while (tapDebt_ >= 1.f) {
        tapDebt_ -= 1.f;
        if (em.GetAliveEnemy()) Send::SendMsg(SendType::TapEnemy);
    }
}

bool GreedyPlayer::ExpectWin(const RoomInfo& room, const SoldierInfo& guard) const {
    // The attackers of the offered level (the same numbers the director will set up).
    EnemyInfo probe;
    probe.SetAttribute();
    const int count = EnemyMgr::Instance().EnemyAttackLevel() % 5 == 0 ? 1 : 3;
    const double taps = static_cast<double>(options_.tapsPerSecond) * room.GetTapDamage();
    // Taps hit every attacker; the guard's strikes fall on one at a time.
    const double killSeconds = count * static_cast<double>(probe.originBlood) / (count * taps + guard.Control);
    const double incoming = count * static_cast<double>(probe.damage) / probe.AtkTime;
    const double surviveSeconds = incoming > 0 ? guard.HP() / incoming : 1e9;
    return killSeconds < 0.8 * surviveSeconds;
}

bool GreedyPlayer::BuyBest() {
    const double gold = CurrencyMgr::Instance().Gold();
    const double income = std::max(RoomMgr::Instance().GetPerSecond(), 1e-9);
    Candidate best;
    best.score = std::numeric_limits<double>::infinity();
    auto consider = [&](const Candidate& c, double gain) {
        if (!(gain > 0.0) || !std::isfinite(c.cost) || c.cost <= 0.0) return;
        const double wait = std::max(0.0, (c.cost - gold) / income);
        const double score = wait + c.cost / gain;
        if (score < best.score) {
            best = c;
            best.score = score;
        }
    };
    for (const auto& [world, rooms] : RoomMgr::Instance().RoomInfoDic()) {
        for (RoomInfo* r : rooms) {
            RoomData& d = *r->roomData;
            if (r->IsUnlocked()) {
                const int n = d.GetUpgradeTime();
                const int toMilestone = (n / kMilestone + 1) * kMilestone;
                for (int target : {n + 1, toMilestone}) {
                    Candidate c{r, false, target - n, d.EconomyMutipleUpgradeCost(n, target), 0.0};
                    consider(c, IncomeAt(d, target) - IncomeAt(d, n));
                }
            }
        }
        if (RoomInfo* next = NextRoomOf(rooms)) {
            const bool buyable = next->State() == ROOM_STATE::CLOSE ||
                                 (next->State() == ROOM_STATE::LOCK && !next->IsBarrier());
            if (buyable) consider(Candidate{next, true, 0, next->roomData->UnlockRoomCost(), 0.0}, IncomeAt(*next->roomData, 1));
        }
    }
    if (!best.room || best.cost > gold) return false;
    return Execute(best);
}

void GreedyPlayer::EnsureShownWorld(int worldID) {
    WorldMgr& wm = WorldMgr::Instance();
    if (wm.WorldID() == worldID) return;
    if (EnemyMgr::Instance().FightState() == EnemyFightState::Attack) return;
    for (int guard = 0; guard < 8 && wm.WorldID() != worldID; ++guard) wm.TryCreateView(false, wm.WorldID() < worldID);
}

bool GreedyPlayer::Execute(const Candidate& c) {
    EnsureShownWorld(c.room->roomData->refGenerator->WorldID);
    if (c.unlock) {
        if (!c.room->IsCanUnlock()) return false;
        c.room->TryUnlockRoom();
        return c.room->IsUnlocked();
    }
    for (int i = 0; i < c.levels; ++i) {
        if (!c.room->IsCanUpgradeRoom() || !c.room->UpgradeRoom()) return i > 0;
    }
    return true;
}

}  // namespace warden
