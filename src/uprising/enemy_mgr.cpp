// The director's start-up, saved values, countdown and queries. The course of an uprising
// (start, taps, room checks, victory, defeat, clearing) is in enemy_mgr_fight.cpp.
#include "uprising/enemy_mgr.h"

#include "economy/room_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/dotnet_format.h"
#include "engine/core/log.h"
#include "framework/float_to_int.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/save_keys.h"
#include "framework/send.h"
#include "uprising/enemy_info.h"

#include <algorithm>
#include <cmath>

namespace warden {

// Loads the table and the saved values first and registers the handlers last, so a message can't
// reach a director that is only half set up. attckDic keeps plain pointers to rows held by
// RefAttack::cacheMap, so that map must be filled before this call and its rows must outlive the
// director's use of them.
void EnemyMgr::Init() {
    // Rows keyed by their Level, in file order; a later row with the same Level replaces the
    // earlier one in place.
    std::vector<const RefAttack*> rows;
    rows.reserve(RefAttack::cacheMap.size());
    for (const auto& [id, ref] : RefAttack::cacheMap) rows.push_back(ref.get());
    // The map's own order need not be file order, and GetCurAttack depends on the order kept here.
    std::stable_sort(rows.begin(), rows.end(), [](const RefAttack* a, const RefAttack* b) { return a->line < b->line; });
    attckDic.clear();
    for (const RefAttack* row : rows) {
        auto it = std::find_if(attckDic.begin(), attckDic.end(), [&](const auto& e) { return e.first == row->Level; });
        if (it != attckDic.end())
            it->second = row;
        else
            attckDic.emplace_back(row->Level, row);
    }
    if (attckDic.empty()) engine::Log::Error("attack table is empty, uprisings use level strength only");
    beTapCount_ = LocalSave::GetInt(save_keys::ENEMY_BE_TAP_COUNT_KEY, 0);
    isShowEnemy_ = LocalSave::GetBool(save_keys::IS_SHOW_ENEMY_KEY, false);
    enemyAttackLevel_ = LocalSave::GetInt(save_keys::ENEMY_ATTACK_LEVEL_KEY, 1);
    // Only the value in memory is corrected; the saved one stays as it is until the next
    // SetEnemyAttackLevel.
    if (enemyAttackLevel_ < 1) {
        engine::Log::Warning("ENEMY_ATTACK_LEVEL " + std::to_string(enemyAttackLevel_) + " invalid, reads as 1");
        enemyAttackLevel_ = 1;
    }
    InitMsg();
}

void EnemyMgr::Clear() { ClearMsg(); }

// InitMsg and ClearMsg both expand this one list, so a handler added here is registered and
// unregistered alike.
#define WARDEN_ENEMY_MSGS(X)                \
    X(TryStartFight, OnTryStartFight)       \
    X(TapEnemy, OnTapEnemy)                 \
    X(EnemyDeath, OnEnemyDeath)             \
    X(EnemyHide, OnEnemyHide)               \
    X(EnemyHideWin, OnEnemyHideWin)         \
    X(AddFightReward, OnAddFightReward)     \
    X(WorldChange, OnWorldChange)

void EnemyMgr::InitMsg() {
#define X(id, fn) Send::RegisterMsg(SendType::id, BroadcastCallBack::Bind<&EnemyMgr::fn>(this));
    WARDEN_ENEMY_MSGS(X)
#undef X
}

void EnemyMgr::ClearMsg() {
#define X(id, fn) Send::UnregisterMsg(SendType::id, BroadcastCallBack::Bind<&EnemyMgr::fn>(this));
    WARDEN_ENEMY_MSGS(X)
#undef X
}
#undef WARDEN_ENEMY_MSGS

// Time runs only in state None; an offer or a fight holds the countdown.
void EnemyMgr::Update() {
    isShowEnemy_ = true;
    if (fightState_ != EnemyFightState::None) return;
    curCutDownTime += engine::Time::deltaTime();
    if (curCutDownTime - lastCutDownTime >= 1.f) {
        // Takes the actual time, not the whole second: with 0.4 s frames the message goes out near
        // 1.2 and 2.4.
        lastCutDownTime = curCutDownTime;
        Send::SendMsg(SendType::ShowEnemyTimeChange);
    }
    if (curCutDownTime >= showEnemyTime) {
        // Zeroed before the state changes, so listeners already see a full countdown, and the next
        // one starts afresh once the state is None again.
        curCutDownTime = 0.f;
        lastCutDownTime = 0.f;
        SetFightState(EnemyFightState::WaitAttack);
    }
}

// --- saved and posted values ----------------------------------------------------------------

void EnemyMgr::SetFightState(EnemyFightState state) {
    // Stored before posting, so a listener that asks FightState gets the new state.
    fightState_ = state;
    Send::SendMsg(SendType::EnemyFightStateChange, state);
}

void EnemyMgr::SetEnemyAttackLevel(int level) {
    enemyAttackLevel_ = level;
    LocalSave::SetInt(save_keys::ENEMY_ATTACK_LEVEL_KEY, level);
}

void EnemyMgr::SetBeTapCount(int count) {
    // OnTapEnemy passes the count plus one on every tap; once 4 is stored, 5 is dropped here
    // without a save or a message.
    if (count > TAP_TEACH) return;
    beTapCount_ = count;
    LocalSave::SetInt(save_keys::ENEMY_BE_TAP_COUNT_KEY, count);
    Send::SendMsg(SendType::EnemyBeTapCountChange, 0);
}

bool EnemyMgr::IsShowEnemy() {
    isShowEnemy_ = true;
    return isShowEnemy_;
}

void EnemyMgr::SetIsShowEnemy(bool value) {
    isShowEnemy_ = value;
    LocalSave::SetBool(save_keys::IS_SHOW_ENEMY_KEY, value);
    Send::SendMsg(SendType::IsShowEnemyChange);
}

// --- queries ------------------------------------------------------------------------------

const RefAttack* EnemyMgr::GetCurAttack() const {
    if (attckDic.empty()) return nullptr;
    // A row serves levels up to its own: with rows 5 and 10, level 7 takes row 10, and level 12
    // falls through to the last row. This needs the rows to rise by Level.
    for (const auto& [level, row] : attckDic) {
        if (level >= enemyAttackLevel_) return row;
    }
    return attckDic.back().second;
}

// Reorders the shared list itself, highest Index first, so don't call it while looping over
// UseEnemyInfoList. A hidden attacker still counts as alive.
EnemyInfo* EnemyMgr::GetAliveEnemy() {
    std::sort(UseEnemyInfoList.begin(), UseEnemyInfoList.end(),
              [](const EnemyInfo* a, const EnemyInfo* b) { return a->Index > b->Index; });
    for (EnemyInfo* e : UseEnemyInfoList) {
        if (e->State != EnemyState::Death) return e;
    }
    return nullptr;
}

double EnemyMgr::GetRewardGold() const { return RoomMgr::Instance().GetSecondRewardGold(static_cast<float>(SUCCESS_GOLD)); }

// With a bonus of 1, level 1 gives 50; level 5 adds the boss term, 293.6 + 181.2, floored to 474.
// OnEnemyDeath raises the level, so reading this after a victory gives the next uprising's value.
int EnemyMgr::DayEventBonusExpValue() const {
    const RefAttack* attack = GetCurAttack();
    const float B = attack != nullptr ? attack->ExpBonus : 1.f;
    const float L = static_cast<float>(enemyAttackLevel_);
    const float f = enemyAttackLevel_ % 5 == 0 ? 1.f : 0.f;
    return FloorToInt((std::pow(L, 1.1f) * 50.f + std::pow(L, 1.8f) * f * 10.f) * B);
}

bool EnemyMgr::GetRewardCard() const { return RoomMgr::Instance().IsRewardSoldier() && enemyAttackLevel_ % 5 == 0; }

std::string EnemyMgr::GetShowEnemyTimeDes() const { return engine::FormatNumber(showEnemyTime - curCutDownTime, "00:00"); }

bool EnemyMgr::IsShowTapTeach() const { return fightState_ == EnemyFightState::Attack && beTapCount_ < TAP_TEACH; }

void EnemyMgr::ReturnToPool(EnemyInfo* enemy) {
    UseEnemyInfoList.erase(std::remove(UseEnemyInfoList.begin(), UseEnemyInfoList.end(), enemy), UseEnemyInfoList.end());
    // A second entry would let TakeEnemy hand the same attacker out twice. EnemyInfoList keeps
    // ownership throughout.
    if (std::find(WaitEnemyInfoList.begin(), WaitEnemyInfoList.end(), enemy) == WaitEnemyInfoList.end())
        WaitEnemyInfoList.push_back(enemy);
}

}  // namespace warden
