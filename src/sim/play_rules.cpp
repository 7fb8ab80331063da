#include "sim/play_rules.h"

#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "framework/ref_records.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace warden::play_rules {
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

std::optional<Purchase> BestPurchase(const std::function<bool(const RoomInfo&)>& roomAllowed) {
    const double gold = CurrencyMgr::Instance().Gold();
    const double income = std::max(RoomMgr::Instance().GetPerSecond(), 1e-9);
    std::optional<Purchase> best;
    auto consider = [&](Purchase c, double gain) {
        if (!(gain > 0.0) || !std::isfinite(c.cost) || c.cost <= 0.0) return;
        const double wait = std::max(0.0, (c.cost - gold) / income);
        c.score = wait + c.cost / gain;
        if (!best || c.score < best->score) best = c;
    };
    for (const auto& entry : RoomMgr::Instance().RoomInfoDic()) {
        const std::vector<RoomInfo*>& rooms = entry.second;
        for (RoomInfo* r : rooms) {
            if (!r->IsUnlocked() || (roomAllowed && !roomAllowed(*r))) continue;
            RoomData& d = *r->roomData;
            const int n = d.GetUpgradeTime();
            // A level count at the top of its range (a damaged save) has no next level.
            if (n > INT_MAX - kMilestone) continue;
            const int toMilestone = (n / kMilestone + 1) * kMilestone;
            for (int target : {n + 1, toMilestone})
                consider(Purchase{r, false, target - n, d.EconomyMutipleUpgradeCost(n, target), 0.0},
                         IncomeAt(d, target) - IncomeAt(d, n));
        }
        RoomInfo* next = NextRoomOf(rooms);
        if (next && (!roomAllowed || roomAllowed(*next))) {
            const bool buyable = next->State() == ROOM_STATE::CLOSE ||
                                 (next->State() == ROOM_STATE::LOCK && !next->IsBarrier());
            if (buyable)
                consider(Purchase{next, true, 0, next->roomData->UnlockRoomCost(), 0.0}, IncomeAt(*next->roomData, 1));
        }
    }
    return best;
}

RoomInfo* GuardPost() {
    auto& rooms = RoomMgr::Instance().CurrentRoomInfoList();
    for (auto it = rooms.rbegin(); it != rooms.rend(); ++it)
        if ((*it)->IsUnlocked() && !(*it)->UseSoldierInfo()) return *it;
    return nullptr;
}

SoldierInfo* StrongestLivingGuard() {
    SoldierInfo* strongest = nullptr;
    for (SoldierInfo* g : SoldierMgr::Instance().SoldierUseInfoList()) {
        if (g->fightState == FightState::Death) continue;
        if (!strongest || static_cast<double>(g->OriginHP) * g->Control >
                              static_cast<double>(strongest->OriginHP) * strongest->Control)
            strongest = g;
    }
    return strongest;
}

bool ExpectUprisingWin(const RoomInfo& room, const SoldierInfo& guard, float tapsPerSecond) {
    // The attackers of the offered level (the same numbers the director will set up).
    EnemyInfo probe;
    probe.SetAttribute();
    const int count = EnemyMgr::Instance().EnemyAttackLevel() % 5 == 0 ? 1 : 3;
    const double taps = static_cast<double>(tapsPerSecond) * room.GetTapDamage();
    // Taps hit every attacker; the guard's strikes fall on one at a time.
    const double killSeconds = count * static_cast<double>(probe.originBlood) / (count * taps + guard.Control);
    const double incoming = count * static_cast<double>(probe.damage) / probe.AtkTime;
    const double surviveSeconds = incoming > 0 ? guard.HP() / incoming : 1e9;
    return killSeconds < 0.8 * surviveSeconds;
}

}  // namespace warden::play_rules
