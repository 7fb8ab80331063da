#pragma once
// The uprising director: counts down, offers, starts, runs taps and room checks, settles
// victory and defeat, pays rewards, clears attackers, reacts to world changes.
#include "engine/routines/routine_runner.h"
#include "framework/msg_args.h"
#include "framework/singleton.h"
#include "uprising/enemy_info.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace warden {

class RefAttack;
class RoomInfo;

enum class EnemyFightState : std::int32_t { None = 0, Attack = 1, WaitAttack = 2 };

class EnemyMgr : public Singleton<EnemyMgr> {
public:
    static constexpr int TAP_TEACH = 4;
    static constexpr int TAP_DAMAGE = 30;
    static constexpr int FAILED_GOLD = 30;
    static constexpr int SUCCESS_GOLD = 30;
    static constexpr float CLEAR_DELAY = 1.5f;

    void Init();
    void Clear();
    void InitMsg();
    void ClearMsg();
    // The countdown to the next offer.
    void Update();

    EnemyFightState FightState() const { return fightState_; }
    void SetFightState(EnemyFightState state);  // posts EnemyFightStateChange
    int EnemyAttackLevel() const { return enemyAttackLevel_; }
    void SetEnemyAttackLevel(int level);  // saved
    int BeTapCount() const { return beTapCount_; }
    void SetBeTapCount(int count);  // above TAP_TEACH ignored; saved; posts EnemyBeTapCountChange
    // Set true (unsaved) by reading it and by every frame step; false (saved) on a world change.
    bool IsShowEnemy();
    void SetIsShowEnemy(bool value);

    const RefAttack* GetCurAttack() const;
    int GetTapDamage() const { return 3 * enemyAttackLevel_ + 27; }
    EnemyInfo* GetAliveEnemy();
    double GetRewardGold() const;
    int DayEventBonusExpValue() const;
    bool GetRewardCard() const;
    std::string GetShowEnemyTimeDes() const;
    bool IsShowTapTeach() const;
    int MidIndex() const { return static_cast<int>(UseEnemyInfoList.size()) / 2; }
    // A victory whose reward has not been collected yet (a victory pays once).
    bool RewardDue() const { return rewardDue_; }

    // An attacker freed by ClearData: out of the running uprising, into the free list.
    void ReturnToPool(EnemyInfo* enemy);

    // Handlers.
    void OnTryStartFight(MsgArgs args);
    void OnTapEnemy(MsgArgs);
    void OnEnemyDeath(MsgArgs);
    void OnEnemyHide(MsgArgs);
    void OnEnemyHideWin(MsgArgs);
    void OnAddFightReward(MsgArgs args);
    void OnWorldChange(MsgArgs);

    float showEnemyTime = 60.f;
    double RewardGold = 0.0;
    int RewardExp = 0;
    bool IsRewardCard = false;
    bool rewardDue_ = false;  // a victory whose reward has not been collected yet
    RoomInfo* fightFloor = nullptr;
    int fightWorldID_ = 0;  // the world of the running uprising's rooms
    float curCutDownTime = 0.f;
    float lastCutDownTime = 0.f;
    engine::RoutineHandle clearHandle;
    // Uprising rows by level, in table order.
    std::vector<std::pair<int, const RefAttack*>> attckDic;
    std::vector<std::unique_ptr<EnemyInfo>> EnemyInfoList;
    std::vector<EnemyInfo*> UseEnemyInfoList;
    std::vector<EnemyInfo*> WaitEnemyInfoList;
    // The text the defeat window shows ("-" and the gold lost), set when a defeat is settled.
    std::string lastDefeatText;

private:
    void StartFight();
    EnemyInfo* TakeEnemy();
    void CheckNext();
    void EnemyWin();
    void ShowWin();
    void ClearEnemy();
    void ScheduleClear();
    bool AllHiddenOrDead() const;

    EnemyFightState fightState_ = EnemyFightState::None;
    int enemyAttackLevel_ = 1;
    std::vector<EnemyInfo*> clearScratch_;  // ClearEnemy's copy of the list
    int beTapCount_ = 0;
    bool isShowEnemy_ = false;
    // The enemies a tap is damaging, noted before any of them is hit.
    std::vector<EnemyInfo*> tappedEnemies_;
};

}  // namespace warden
