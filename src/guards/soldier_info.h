#pragma once
// One guard: owned or not, level, experience, death time and post (all saved), the derived
// hit points, attack power and abilities, and the guard's side of a fight.
#include "engine/core/random.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/soldier_enums.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace warden {

class RoomInfo;

enum class SoldierState : std::int32_t { Lock = 0, Unlock = 1, Use = 2 };
enum class FightState : std::int32_t { Idle = 0, Run = 1, Attack = 2, Death = 3, MoveBack = 4 };

class SoldierInfo {
public:
    static constexpr int UNLOCK_SKILL_LEVEL_1 = 20;
    static constexpr int UNLOCK_SKILL_LEVEL_2 = 40;
    // A stored level above this reads as this: the highest MaxLevel is 130, and past its
    // MaxLevel a guard only gains uprising experience, millions per level.
    static constexpr int MAX_SAVED_LEVEL = 999;

    // Loads the saved fields, settles a death that is already over, binds the guard to its
    // saved room (or clears a post whose room no longer exists), computes the attributes.
    explicit SoldierInfo(const RefSoldier& ref);
    SoldierInfo(const SoldierInfo&) = delete;
    SoldierInfo& operator=(const SoldierInfo&) = delete;

    // Per frame: revival tick, then fight tick (nothing for a guard not owned).
    void Update();
    // Assign to a room (called only by RoomInfo::AddSoldier) / release from it.
    void Use(RoomInfo* room);
    void Unused();
    // The current world's rooms were built anew: bind again to the room of the saved post.
    void WorldChangeCheck();
    // One level up when the experience suffices.
    bool TryUpgrade();
    void AddExp(int n);
    // An attacker heads for this guard.
    void SetRun();
    // One attack of the fight tick: heal (ability) and ask the view to strike.
    void ATK();
    // A hit taken from an attacker.
    void BeATK(int damage);
    float GetSkillAttribute(SoldierAbillity ability) const;
    static int GuardianNexLevelExpTier(int level, int tier);
    static int GuardianHpValue(int level, float r, int star);
    static int GuardianControlValue(int level, int c, int star);
    // Experience from offline seconds, never past the next level; the new total, or 0.
    int GainExpOffline(int seconds);
    // Experience a chest gives this guard (random within ±15 %).
    int ChestBonusExpValue(engine::RandomStream& random = engine::Random::Shared()) const;
    void RefillBlood();  // HP = OriginHP, loseHP = 1

    std::string GetSoldierName() const;
    std::string GetIconName() const;
    std::string GetPos() const;
    // The same text added to the end of `out` (nothing when not posted).
    void AppendPos(std::string& out) const;
    float GetExpFill() const;
    bool IsCanUpgrade() const { return SoldierExp() >= upgradeExp; }
    std::string GetAbility1Des() const;
    std::string GetAbility2Des() const;
    // Whole seconds until revival while dead (death time + 90 - now).
    std::int64_t GetReliveSeconds() const;

    // Saved fields (setters write at once).
    int SoldierLevel() const { return soldierLevel_; }
    void SetSoldierLevel(int v);
    int SoldierExp() const { return soldierExp_; }
    void SetSoldierExp(int v);  // posts SoldierInfoExpChange
    std::int64_t SoldierDeathTime() const { return soldierDeathTime_; }
    void SetSoldierDeathTime(std::int64_t v);
    int SaveWorldID() const { return saveWorldID_; }
    int SaveRoomID() const { return saveRoomID_; }
    void SetSavePost(int worldID, int roomID);
    bool IsSoldierUnlock() const { return isSoldierUnlock_; }
    void SetIsSoldierUnlock(bool v);
    int HP() const { return hp_; }
    void SetHP(int v);  // clamped at 0; posts SoldierHPChange
    void RefreshState();
    void RefreshAttribute();
    int SoldierID() const { return CurRefSoldier->SoldierID; }

    SoldierState soldierState = SoldierState::Lock;
    FightState fightState = FightState::Idle;
    RoomInfo* CurRoomInfo = nullptr;
    const RefSoldier* CurRefSoldier = nullptr;
    int Control = 0;
    int OriginHP = 0;
    bool IsMoveBack = true;
    int reliveTime = 90;
    float cutDownTime = 0.f;
    int upgradeExp = 0;
    float abilityValue1 = 0.f;
    float abilityValue2 = 0.f;
    float loseHP = 1.f;

private:
    LocalSave::ObjectKey Key(std::string_view name) const;
    void LoadSaved();
    // The one-second tick shared by revival and attack: at most one action per frame.
    void CutDown(void (SoldierInfo::*action)());
    void ReliveTick();
    void Revive();
    void Die();
    std::string AbilityDes(SoldierAbillity ability, float value, int unlockLevel) const;

    int hp_ = 0;
    int soldierLevel_ = 1;
    int soldierExp_ = 0;
    std::int64_t soldierDeathTime_ = 0;
    int saveWorldID_ = -1;
    int saveRoomID_ = -1;
    bool isSoldierUnlock_ = false;
};

}  // namespace warden
