/*
 * Keeps a guard's saved progress in step with its derived fight values, and runs its revival and
 * attack ticks. Construction loads and clamps the saved fields, settles an elapsed death and binds
 * the guard to its room before computing attributes. A change of level or post must be followed by
 * RefreshAttribute, which rebuilds HP, OriginHP and Control from level, stars and room. loseHP
 * holds the share of health left, so that such a rebuild does not heal a wounded guard. Listeners
 * learn of changes through Send messages, posted by several of the setters themselves.
 */
#include "guards/soldier_info.h"

#include "economy/room_data.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "economy/world_state.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/float_to_int.h"
#include "framework/local_save.h"
#include "framework/save_keys.h"
#include "framework/send.h"
#include "framework/time_mgr.h"
#include "guards/soldier_mgr.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace warden {
namespace {

// A stored death time: decimal seconds; anything else reads as 0 (alive).
std::int64_t ParseDeathTime(const std::string& text) {
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be one number, so an empty string, "120x" and a value too large for 64
    // bits all give 0.
    if (ec != std::errc() || ptr != end) return 0;
    return v;
}

// (level / 10) cubed, in 64 bits: the cube of a large stored level does not fit an int.
float LevelTierCube(int level) {
    // Whole-number division makes this rise in steps of ten levels: 0 below level 10, and 27 for
    // levels 30 to 39.
    const std::int64_t t = level / 10;
    return static_cast<float>(t * t * t);
}

int SaturateToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// LoadSaved has to run first, because the experience need, the death check and the room lookup all
// read the loaded fields.
SoldierInfo::SoldierInfo(const RefSoldier& ref) : CurRefSoldier(&ref) {
    LoadSaved();
    upgradeExp = GuardianNexLevelExpTier(soldierLevel_, CurRefSoldier->StarLevel);
    // A death whose 90 seconds ran out while the game was closed is over (a guard that never
    // died satisfies this too and is rewritten as 0).
    if (soldierDeathTime_ + reliveTime - TimeMgr::GetTimeStamp(true) <= 0) SetSoldierDeathTime(0);
    // An elapsed death was just rewritten as 0, so any time still stored means the guard is
    // waiting for its revival.
    fightState = soldierDeathTime_ > 0 ? FightState::Death : FightState::Idle;
    if (saveWorldID_ != -1 && saveRoomID_ != -1) {
        RoomInfo* room = RoomMgr::Instance().GetRoomInfoFormID(saveWorldID_, saveRoomID_);
        if (room != nullptr) {
            // Set before AddSoldier so that Use, called for this same room, does not treat it as a
            // move and call RemoveSoldier.
            CurRoomInfo = room;
            room->AddSoldier(this);
        } else {
            // The post names a room that does not exist (a damaged save, or a room table that
            // is missing or short this time): the guard is unassigned for this session, but
            // the stored post stays as it is until the player posts the guard anew.
            engine::Log::Warning("Soldier " + std::to_string(ref.SoldierID) + " room " +
                                 std::to_string(saveWorldID_) + "-" + std::to_string(saveRoomID_) +
                                 " not found, unassigned for this session (the saved post is kept)");
            saveWorldID_ = -1;
            saveRoomID_ = -1;
        }
    }
    // Needed here for guards without a room, which never pass through Use. HP is not saved and
    // loseHP starts at 1, so a loaded guard begins with full HP.
    RefreshAttribute();
    RefreshState();
}

// Pairs the field name with the guard's ID, so guards do not overwrite each other's entries.
LocalSave::ObjectKey SoldierInfo::Key(std::string_view name) const { return {name, CurRefSoldier->SoldierID}; }

// Corrected values stay in memory only; the stored ones change when a setter next writes them.
void SoldierInfo::LoadSaved() {
    soldierLevel_ = LocalSave::GetInt(Key(save_keys::SOLDIER_LEVEL_KEY), 1);
    if (soldierLevel_ < 1) {
        engine::Log::Warning("Soldier " + std::to_string(CurRefSoldier->SoldierID) + " level " +
                             std::to_string(soldierLevel_) + " invalid, reads as 1");
        soldierLevel_ = 1;
    } else if (soldierLevel_ > MAX_SAVED_LEVEL) {
        engine::Log::Warning(Key(save_keys::SOLDIER_LEVEL_KEY).str() + " holds " + std::to_string(soldierLevel_) +
                             ", beyond any level a guard reaches; reading it as " + std::to_string(MAX_SAVED_LEVEL));
        soldierLevel_ = MAX_SAVED_LEVEL;
    }
    soldierExp_ = LocalSave::GetInt(Key(save_keys::SOLDIER_EXP_KEY), 0);
    soldierDeathTime_ = ParseDeathTime(LocalSave::GetString(Key(save_keys::SOLDIER_DEATH_TIME_KEY), "0"));
    // A death happens at a time stamp between 1970 and now; a stored time outside that range
    // (a damaged save) would also overflow the revival sums below.
    const std::int64_t now = TimeMgr::GetTimeStamp(true);
    if (soldierDeathTime_ < 0 || soldierDeathTime_ > now) {
        // A time in the future becomes now, which limits the remaining wait to the full 90
        // seconds.
        const std::int64_t clamped = soldierDeathTime_ < 0 ? 0 : now;
        engine::Log::Warning(Key(save_keys::SOLDIER_DEATH_TIME_KEY).str() + " holds " + std::to_string(soldierDeathTime_) +
                             ", " + (clamped == 0 ? "before 1970; reading it as alive" : "after now; reading it as now"));
        soldierDeathTime_ = clamped;
    }
    saveWorldID_ = LocalSave::GetInt(Key(save_keys::SAVE_WORLD_ID_KEY), -1);
    saveRoomID_ = LocalSave::GetInt(Key(save_keys::SAVE_ROOM_ID_KEY), -1);
    isSoldierUnlock_ = LocalSave::GetBool(Key(save_keys::IS_SOLDIER_UNLOCK_KEY), false);
}

// --- saved fields -----------------------------------------------------------------------

void SoldierInfo::SetSoldierLevel(int v) {
    soldierLevel_ = v;
    LocalSave::SetInt(Key(save_keys::SOLDIER_LEVEL_KEY), v);
}

// Neither caps the value nor levels the guard up; a surplus stays until TryUpgrade spends it.
void SoldierInfo::SetSoldierExp(int v) {
    soldierExp_ = v;
    LocalSave::SetInt(Key(save_keys::SOLDIER_EXP_KEY), v);
    Send::SendMsg(SendType::SoldierInfoExpChange, this);
}

void SoldierInfo::SetSoldierDeathTime(std::int64_t v) {
    soldierDeathTime_ = v;
    // Written as decimal text, the form ParseDeathTime reads back without losing any of the 64
    // bits.
    LocalSave::SetString(Key(save_keys::SOLDIER_DEATH_TIME_KEY), std::to_string(v));
}

// Both IDs are written together because a room is looked up by the pair; -1 and -1 stand for no
// post.
void SoldierInfo::SetSavePost(int worldID, int roomID) {
    saveWorldID_ = worldID;
    saveRoomID_ = roomID;
    LocalSave::SetInt(Key(save_keys::SAVE_WORLD_ID_KEY), worldID);
    LocalSave::SetInt(Key(save_keys::SAVE_ROOM_ID_KEY), roomID);
}

void SoldierInfo::SetIsSoldierUnlock(bool v) {
    isSoldierUnlock_ = v;
    LocalSave::SetBool(Key(save_keys::IS_SOLDIER_UNLOCK_KEY), v);
}

// There is no upper limit here, so callers that heal must cap the value at OriginHP themselves.
void SoldierInfo::SetHP(int v) {
    hp_ = std::max(0, v);
    Send::SendMsg(SendType::SoldierHPChange, this);
}

// --- formulas -----------------------------------------------------------------------------

int SoldierInfo::GuardianNexLevelExpTier(int level, int tier) {
    // k is 0 for levels 1 to 10, 1 for 11 to 20 and so on, so the steeper term only counts from
    // level 11.
    const int k = (level - 1) / 10;
    const float lv = static_cast<float>(level);
    const float need = std::pow(lv, 2.4f) * static_cast<float>(k) + 5.f * std::pow(lv, 1.9f);
    // The need is floored before the star factor is applied: level 1 gives 5, so a three-star
    // guard needs 15. The product is formed in 64 bits and then limited to the int range.
    return SaturateToInt(static_cast<std::int64_t>(tier) * FloorToInt(need));
}

int SoldierInfo::GuardianHpValue(int level, float r, int star) {
    const float v = std::pow(r, 1.75f) + std::pow(static_cast<float>(star), 1.1f) * static_cast<float>(level) +
                    LevelTierCube(level);
    const std::int64_t a = FloorToInt(v);
    // Nine tenths, floored, then times ten, so the result is a multiple of 10: a = 123 gives 1107,
    // then 110, then 1100.
    return SaturateToInt((a * 9) / 10 * 10);
}

int SoldierInfo::GuardianControlValue(int level, int c, int star) {
    const float v = std::pow(static_cast<float>(c), 1.8f) +
                    std::pow(static_cast<float>(star), 1.2f) * static_cast<float>(level) + LevelTierCube(level);
    return FloorToInt(v);
}

void SoldierInfo::RefreshAttribute() {
    const RefSoldier& ref = *CurRefSoldier;
    const int L = soldierLevel_;
    const int S = ref.StarLevel;
    // The ability values come first because GetSkillAttribute reads them further down. Each starts
    // at its base on the unlock level: base 0.1 plus 0.01 per level gives 0.15 at level 25. Below
    // the unlock level the number is under the base, but GetSkillAttribute does not return it.
    abilityValue1 = ref.BaseAbillity1Value + ref.AddAbillity1Value * static_cast<float>(L - UNLOCK_SKILL_LEVEL_1);
    abilityValue2 = ref.BaseAbillity2Value + ref.AddAbillity2Value * static_cast<float>(L - UNLOCK_SKILL_LEVEL_2);

    const float r = ref.TotalValue - static_cast<float>(ref.Control);
    const int baseHp = GuardianHpValue(L, r, S);
    SetHP(baseHp);
    // A guard without a room gets a factor of 1, so prestige only counts while it is posted.
    const int m = 1 + (CurRoomInfo != nullptr ? CurRoomInfo->GetPrestigeSoldier() : 0);
    const float h = GetSkillAttribute(SoldierAbillity::BLOOAD_BOOST);
    // (1 + h) x base in single precision, the rest in double.
    const float boosted = (1.f + h) * static_cast<float>(baseHp);
    // Current HP includes loseHP and OriginHP does not. With a base of 1000, m = 2, h = 0.25 and
    // loseHP = 0.5, HP becomes 1250 and OriginHP 2500.
    SetHP(TruncToInt(static_cast<double>(m) * static_cast<double>(boosted) * static_cast<double>(loseHP)));
    OriginHP = TruncToInt(static_cast<double>(m) * static_cast<double>(boosted));

    const int baseControl = GuardianControlValue(L, ref.Control, S);
    Control = TruncToInt(static_cast<float>(m) * (1.f + GetSkillAttribute(SoldierAbillity::DAMAGE_BOOST)) *
                         static_cast<float>(baseControl));
}

// Returns 0 for an ability that is missing or still locked, which leaves the callers' formulas
// unchanged. The first slot wins: if both slots held the same ability, only abilityValue1 would
// count.
float SoldierInfo::GetSkillAttribute(SoldierAbillity ability) const {
    if (soldierLevel_ < UNLOCK_SKILL_LEVEL_1) return 0.f;
    if (ability == CurRefSoldier->Abillity1) return abilityValue1;
    if (soldierLevel_ >= UNLOCK_SKILL_LEVEL_2 && ability == CurRefSoldier->Abillity2) return abilityValue2;
    return 0.f;
}

int SoldierInfo::GainExpOffline(int seconds) {
    if (soldierLevel_ >= CurRefSoldier->MaxLevel || soldierExp_ >= upgradeExp) return 0;
    // Half a point per second and star: 100 seconds with three stars give 150. The sum is made in
    // double, so a long absence cannot overflow before the cap at upgradeExp.
    const double gained = static_cast<double>(seconds) * CurRefSoldier->StarLevel * 0.5;
    SetSoldierExp(TruncToInt(std::min(static_cast<double>(upgradeExp), soldierExp_ + gained)));
    return soldierExp_;
}

int SoldierInfo::ChestBonusExpValue(engine::RandomStream& random) const {
    // The order matters: a guard at MaxLevel gets 0 even if it is not owned, and neither early
    // return takes a number from the random stream.
    if (soldierLevel_ >= CurRefSoldier->MaxLevel) return 0;
    if (!isSoldierUnlock_) return 1;
    const EnemyMgr& enemies = EnemyMgr::Instance();
    const int L = enemies.EnemyAttackLevel();
    const RefAttack* attack = enemies.GetCurAttack();
    const float B = attack != nullptr ? attack->ExpBonus : 1.f;
    // Only attack levels divisible by 5 include the larger term. With B and r at 1, level 1 gives
    // 25 and level 5 about 237.
    const float f = L % 5 == 0 ? 1.f : 0.f;
    const float r = random.Range(0.85f, 1.15f);
    const float lv = static_cast<float>(L);
    const float value = B * (r * (std::pow(lv, 1.8f) * f * 10.f + std::pow(lv, 1.1f) * 50.f)) * 0.5f;
    return std::max(FloorToInt(value), 1);
}

// --- posts and promotion ------------------------------------------------------------------

void SoldierInfo::Use(RoomInfo* room) {
    // The old room is released before the new room and post are stored, so nothing done during
    // that release can overwrite them. Binding again to the same room skips it.
    if (CurRoomInfo != nullptr && CurRoomInfo != room) CurRoomInfo->RemoveSoldier();
    CurRoomInfo = room;
    const RefGenerator* gen = room != nullptr && room->roomData != nullptr ? room->roomData->refGenerator : nullptr;
    // Without a generator record the earlier post is kept. This must come before RefreshState,
    // which tells Use from Unlock by saveWorldID_.
    if (gen != nullptr) SetSavePost(gen->WorldID, gen->NameIndex);
    RefreshState();
    RefreshAttribute();
}

void SoldierInfo::Unused() {
    CurRoomInfo = nullptr;
    SetSavePost(-1, -1);
    // A dead guard stays dead when it is taken off its post, so its revival countdown goes on.
    if (fightState != FightState::Idle && fightState != FightState::Death) fightState = FightState::Idle;
    RefreshState();
    RefreshAttribute();
}

// Only acts on a guard that had a room and whose post lies in the current world. CurRoomInfo is
// switched to the new object before AddSoldier, so Use does not call RemoveSoldier on the old one.
void SoldierInfo::WorldChangeCheck() {
    if (saveWorldID_ != WorldState::Instance().WorldID() || CurRoomInfo == nullptr) return;
    RoomInfo* room = RoomMgr::Instance().GetRoomInfoFormID(saveWorldID_, saveRoomID_);
    if (room == nullptr) return;
    CurRoomInfo = room;
    room->AddSoldier(this);
}

// Gains one level per call and keeps the rest: 130 experience against a need of 100 leaves 30. The
// need must be subtracted before upgradeExp is recomputed for the new level.
bool SoldierInfo::TryUpgrade() {
    if (soldierExp_ < upgradeExp) return false;
    SetSoldierExp(soldierExp_ - upgradeExp);
    SetSoldierLevel(soldierLevel_ + 1);
    upgradeExp = GuardianNexLevelExpTier(soldierLevel_, CurRefSoldier->StarLevel);
    RefreshAttribute();
    if (CurRoomInfo != nullptr) {
        // Runs after RefreshAttribute, so anything the room reads from this guard already belongs
        // to the new level.
        CurRoomInfo->RefreshData();
        Send::SendMsg(SendType::RefreshFloorViewIncome, CurRoomInfo);
    }
    Send::SendMsg(SendType::SoldierInfoUpgrade);
    // Posted again because the message from SetSoldierExp went out while the level and upgradeExp
    // were still the old ones.
    Send::SendMsg(SendType::SoldierInfoExpChange, this);
    return true;
}

void SoldierInfo::AddExp(int n) { SetSoldierExp(soldierExp_ + n); }

void SoldierInfo::RefillBlood() {
    SetHP(OriginHP);
    // Without this reset, the next RefreshAttribute would apply the old loss again.
    loseHP = 1.f;
}

void SoldierInfo::RefreshState() {
    if (!isSoldierUnlock_) {
        soldierState = SoldierState::Lock;
        return;
    }
    soldierState = saveWorldID_ == -1 ? SoldierState::Unlock : SoldierState::Use;
    // Reached by every owned guard at each refresh, whether it has a post or not.
    SoldierMgr::Instance().AddToUseList(this);
}

// --- fight ----------------------------------------------------------------------------------

void SoldierInfo::Update() {
    if (soldierState == SoldierState::Lock) return;
    // Both checks share cutDownTime. Revive leaves the guard Idle, so the attack tick does not
    // follow in the same frame.
    if (fightState == FightState::Death) CutDown(&SoldierInfo::ReliveTick);
    if (fightState == FightState::Attack && soldierState == SoldierState::Use) CutDown(&SoldierInfo::ATK);
}

void SoldierInfo::CutDown(void (SoldierInfo::*action)()) {
    cutDownTime += engine::Time::deltaTime();
    if (cutDownTime >= 1.f) {
        // Reset to 0 rather than reduced by 1, so the excess is dropped: a frame lasting 3 seconds
        // still triggers one action.
        cutDownTime = 0.f;
        (this->*action)();
    }
}

void SoldierInfo::ReliveTick() {
    // Revival depends on the time stamp, not on counted ticks, so slow frames or a closed game do
    // not delay it.
    if (soldierDeathTime_ + reliveTime - TimeMgr::GetTimeStamp(true) <= 0) Revive();
    Send::SendMsg(SendType::RefreshSoldierReliveTime, this);
}

void SoldierInfo::Revive() {
    SetSoldierDeathTime(0);
    SetHP(OriginHP);
    fightState = FightState::Idle;
    loseHP = 1.f;
    Send::SendMsg(SendType::RefreshSoldierReliveTime, this);
}

// A death at 1000 seen at 1030 gives 60. The result turns negative once the wait is over, and
// means nothing for a guard whose death time is 0.
std::int64_t SoldierInfo::GetReliveSeconds() const {
    return soldierDeathTime_ + reliveTime - TimeMgr::GetTimeStamp(true);
}

void SoldierInfo::SetRun() {
    // A guard already running, attacking or dead is left alone; one that is Idle or moving back
    // starts to run.
    if (fightState == FightState::Run || fightState == FightState::Attack || fightState == FightState::Death) return;
    fightState = FightState::Run;
    IsMoveBack = false;
}

void SoldierInfo::ATK() {
    // With no enemy alive the guard drops out of the fight here, without healing or striking.
    if (EnemyMgr::Instance().GetAliveEnemy() == nullptr) {
        if (fightState != FightState::Idle && fightState != FightState::Death) fightState = FightState::Idle;
        return;
    }
    if (fightState != FightState::Attack) return;
    const float heal = GetSkillAttribute(SoldierAbillity::HEAL_BLOOAD);
    // Heals a share of Control, not of HP: 0.1 with a Control of 500 restores 50, up to OriginHP.
    if (heal > 0.f) SetHP(std::min(OriginHP, hp_ + TruncToInt(heal * static_cast<float>(Control))));
    Send::SendMsg(SendType::TrySoldierHit, this);
}

// With a reduction of 0.25, a hit of 100 takes 75; from 300 of 300 HP that leaves 225 and a loseHP
// of 0.75. Hits on a dead guard are ignored, so its death time is not restarted.
void SoldierInfo::BeATK(int damage) {
    if (fightState == FightState::Death) return;
    const int d = TruncToInt((1.f - GetSkillAttribute(SoldierAbillity::DECREASE_DAMAGE)) * static_cast<float>(damage));
    Send::SendMsg(SendType::CreateEnemyDamageTip, this, d);
    SetHP(hp_ - d);
    // Taken after SetHP has clamped at 0, so the share never goes negative; the check avoids
    // dividing by zero.
    loseHP = OriginHP > 0 ? static_cast<float>(hp_) / static_cast<float>(OriginHP) : 0.f;
    if (hp_ <= 0) Die();
}

// The time is saved at once, so the countdown also runs while the game is closed. The post is left
// untouched, and the guard revives in the same room.
void SoldierInfo::Die() {
    SetSoldierDeathTime(TimeMgr::GetTimeStamp(true));
    fightState = FightState::Death;
    Send::SendMsg(SendType::SoldierDeath);
}

// --- display ------------------------------------------------------------------------------

std::string SoldierInfo::GetSoldierName() const { return "Soldier" + std::to_string(CurRefSoldier->SoldierID); }

// The lower-case form is part of the icon name: SetChestData puts "head_" in front, giving
// "head_soldier7" for ID 7.
std::string SoldierInfo::GetIconName() const { return "soldier" + std::to_string(CurRefSoldier->SoldierID); }

std::string SoldierInfo::GetPos() const { return CurRoomInfo != nullptr ? CurRoomInfo->GetPos() : std::string(); }

void SoldierInfo::AppendPos(std::string& out) const {
    if (CurRoomInfo != nullptr) CurRoomInfo->AppendPos(out);
}

float SoldierInfo::GetExpFill() const {
    // Shows a full bar at MaxLevel and avoids dividing by zero. Otherwise the value can pass 1
    // while surplus experience waits for an upgrade.
    if (soldierLevel_ >= CurRefSoldier->MaxLevel || upgradeExp <= 0) return 1.f;
    return static_cast<float>(soldierExp_) / static_cast<float>(upgradeExp);
}

std::string SoldierInfo::GetAbility1Des() const {
    return AbilityDes(CurRefSoldier->Abillity1, abilityValue1, UNLOCK_SKILL_LEVEL_1);
}

std::string SoldierInfo::GetAbility2Des() const {
    return AbilityDes(CurRefSoldier->Abillity2, abilityValue2, UNLOCK_SKILL_LEVEL_2);
}

std::string SoldierInfo::AbilityDes(SoldierAbillity ability, float value, int unlockLevel) const {
    if (soldierLevel_ < unlockLevel) return "level " + std::to_string(unlockLevel) + " unlock";
    // The percentage is cut, not rounded: 0.257 is shown as 25.
    const std::string percent = std::to_string(TruncToInt(value * 100.f));
    switch (ability) {
        case SoldierAbillity::DAMGETAP_BOOST: return "Increase product line's tap damage by " + percent + "%";
        case SoldierAbillity::DAMAGE_BOOST: return "Increase guardian's damage by " + percent + "%";
        case SoldierAbillity::HEAL_BLOOAD: return "guardian can healing by attacks " + percent + "%";
        case SoldierAbillity::INCOME_BOOST: return "Increase product line's income by " + percent + "%";
        case SoldierAbillity::BLOOAD_BOOST: return "Increase guardian's HP by " + percent + "%";
        case SoldierAbillity::DECREASE_DAMAGE: return "decrease robber's damage by " + percent + "%";
        default: return "None";
    }
}

}  // namespace warden
