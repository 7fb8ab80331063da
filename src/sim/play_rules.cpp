/*
 * Ranks purchases by how soon they pay back and plays the offered uprising out frame by frame.
 * BestPurchase runs each candidate through one scoring lambda and keeps the lowest score.
 * ForecastFight carries the uprising side: ExpectUprisingWin and BestDefender both call it with
 * the tap rate cut by the same share and judge the outcome with the same test, so they agree on
 * which guards hold a room. Gold, hit points and the offered level are read afresh on each call,
 * so an answer holds only until the models change.
 */
#include "sim/play_rules.h"

#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "fight/headless_fight.h"
#include "framework/ref_records.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>
#include <array>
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
    // The floor keeps the division below defined without income: being 1 gold short then counts as
    // a billion seconds, which pushes purchases out of reach far back.
    const double income = std::max(RoomMgr::Instance().GetPerSecond(), 1e-9);
    std::optional<Purchase> best;
    auto consider = [&](Purchase c, double gain) {
        // The negated comparison refuses a NaN gain as well as one of zero or less.
        if (!(gain > 0.0) || !std::isfinite(c.cost) || c.cost <= 0.0) return;
        // With 100 gold, an income of 10, a cost of 300 and a gain of 20, the wait is 20 seconds
        // and the payback 15, so the score is 35.
        const double wait = std::max(0.0, (c.cost - gold) / income);
        c.score = wait + c.cost / gain;
        // A tie keeps the earlier candidate, so a milestone that is also the next level (24 to 25)
        // may be weighed twice without effect.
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
            // Level 30 gives 50, and so does level 25: a room on a milestone aims for the next
            // one. The check above keeps this sum within int.
            const int toMilestone = (n / kMilestone + 1) * kMilestone;
            for (int target : {n + 1, toMilestone})
                consider(Purchase{r, false, target - n, d.EconomyMutipleUpgradeCost(n, target), 0.0},
                         IncomeAt(d, target) - IncomeAt(d, n));
        }
        // One room per world is offered for unlocking: when it is not allowed or not buyable,
        // later rooms are not tried in its place.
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

namespace {

// Frames of the forecast: as fine as the simulator's step.
constexpr float kForecastStep = 0.1f;
// A fight not over by then is not worth starting.
constexpr float kForecastSeconds = 90.f;
// The margin of an expected win: it still comes with a quarter fewer taps (a finger's rhythm
// varies), and with a guard a fifth of its hit points to spare.
constexpr float kTapShare = 0.75f;
constexpr float kHpSpare = 0.2f;

// Without a guard hpLeft is 0 even in a won fight, so the spare is asked for only when there is a
// guard.
bool Sure(const FightForecast& f, const SoldierInfo* guard) { return f.won && (!guard || f.hpLeft >= kHpSpare); }

int UnlockedRoomsFrom(const RoomInfo& room) {
    const int top = room.roomData->refGenerator->Index;
    int n = 0;
    for (const RoomInfo* r : RoomMgr::Instance().CurrentRoomInfoList())
        if (r->IsUnlocked() && r->roomData->refGenerator->Index <= top) ++n;
    return n;
}

}  // namespace

FightForecast ForecastFight(const RoomInfo& room, const SoldierInfo* guard, float tapsPerSecond) {
    const EnemyMgr& director = EnemyMgr::Instance();
    // The attackers of the offered level (the same numbers the director will set up).
    EnemyInfo probe;
    probe.SetAttribute();
    // Level 10 brings one attacker, level 11 three. Slots beyond the count stay at 0.
    const int count = director.EnemyAttackLevel() % 5 == 0 ? 1 : 3;
    std::array<long long, 3> blood{};
    for (int i = 0; i < count; ++i) blood[i] = probe.originBlood;
    auto alive = [&] {
        int n = 0;
        for (int i = 0; i < count; ++i) n += blood[i] > 0 ? 1 : 0;
        return n;
    };

    const HeadlessFight::Timing timing;
    const float tapBoost = guard ? guard->GetSkillAttribute(SoldierAbillity::DAMGETAP_BOOST) : 0.f;
    // The fraction is dropped: a boost of 0.25 on 10 damage gives 12.
    const long long tap = static_cast<int>((1.f + tapBoost) * static_cast<float>(director.GetTapDamage()));
    const float heal = guard ? guard->GetSkillAttribute(SoldierAbillity::HEAL_BLOOAD) : 0.f;
    const float reduce = guard ? guard->GetSkillAttribute(SoldierAbillity::DECREASE_DAMAGE) : 0.f;
    const long long hit = static_cast<int>((1.f - reduce) * static_cast<float>(probe.damage));
    // At least 1, since the final share divides by it. The fight starts from the current HP, so a
    // wounded guard begins below a full share.
    const long long origin = guard ? std::max(guard->OriginHP, 1) : 1;
    long long hp = guard ? guard->HP() : 0;
    // Without a guard the attackers are gone once through the last room.
    const float escape = timing.walkToExit * static_cast<float>(UnlockedRoomsFrom(room));

    FightForecast out;
    const float tapEvery = tapsPerSecond > 0.f ? 1.f / tapsPerSecond : 0.f;
    float nextTap = 1.f, guardClock = 0.f, strikeClock = 0.f;
    const int frames = static_cast<int>(kForecastSeconds / kForecastStep);
    for (int frame = 1; frame <= frames; ++frame) {
        const float t = static_cast<float>(frame) * kForecastStep;
        out.seconds = t;
        // The tapEvery test matters at a rate of 0, where nextTap would never move past t. Above
        // 10 taps a second, several fall in one frame.
        for (; tapEvery > 0.f && nextTap <= t; nextTap += tapEvery)
            for (int i = 0; i < count; ++i)
                if (blood[i] > 0) blood[i] -= tap;
        if (alive() == 0) {
            out.won = true;
            break;
        }
        if (!guard) {
            if (t >= escape) break;
            continue;
        }
        // Taps already fall during the walk; the guard and strike clocks start only after it.
        if (t < timing.walkToGuard) continue;
        guardClock += kForecastStep;
        if (guardClock >= 1.f) {
            guardClock = 0.f;
            // Healing comes before the blow and stops at origin: 0.5 with a Control of 50 restores
            // up to 25.
            if (heal > 0.f) hp = std::min(origin, hp + static_cast<int>(heal * static_cast<float>(guard->Control)));
            for (int i = 0; i < count; ++i)
                if (blood[i] > 0) {
                    blood[i] -= guard->Control;
                    break;
                }
            if (alive() == 0) {
                out.won = true;
                break;
            }
        }
        strikeClock += kForecastStep;
        if (strikeClock >= probe.AtkTime) {
            // Keeping the remainder holds the average pace when AtkTime is not a whole number of
            // frames. Attackers felled earlier in this frame deal no damage.
            strikeClock -= probe.AtkTime;
            hp -= alive() * hit;
            if (hp <= 0) break;
        }
    }
    // The last strike may take hp below 0, hence the clamp. When time runs out, won stays false
    // though the share may be high.
    out.hpLeft = guard ? static_cast<float>(std::max(hp, 0LL)) / static_cast<float>(origin) : 0.f;
    return out;
}

bool ExpectUprisingWin(const RoomInfo& room, const SoldierInfo* guard, float tapsPerSecond) {
    return Sure(ForecastFight(room, guard, tapsPerSecond * kTapShare), guard);
}

SoldierInfo* BestDefender(const RoomInfo& room, float tapsPerSecond) {
    SoldierInfo* best = nullptr;
    bool bestSure = false;
    FightForecast bestF;
    // A sure win beats any other outcome. Sure wins compare by time, then by hit points left;
    // among the rest a narrow win beats a loss, then the larger share decides. Equal guards keep
    // the earlier one.
    auto better = [&](bool sure, const FightForecast& f) {
        if (!best) return true;
        if (sure != bestSure) return sure;
        if (sure) return f.seconds < bestF.seconds || (f.seconds == bestF.seconds && f.hpLeft > bestF.hpLeft);
        if (f.won != bestF.won) return f.won;
        return f.hpLeft > bestF.hpLeft;
    };
    for (SoldierInfo* g : SoldierMgr::Instance().SoldierUseInfoList()) {
        if (g->fightState == FightState::Death) continue;
        const FightForecast f = ForecastFight(room, g, tapsPerSecond * kTapShare);
        const bool sure = Sure(f, g);
        if (!better(sure, f)) continue;
        best = g;
        bestSure = sure;
        bestF = f;
    }
    return best;
}

}  // namespace warden::play_rules
