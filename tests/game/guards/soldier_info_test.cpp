// The guard model: experience table, attributes and abilities, posts and promotion, the
// fight side (hits, death, revival across a restart) and the experience amounts.
#include "guard_test_support.h"

#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/time_mgr.h"

#include <gtest/gtest.h>

#include <tuple>

namespace warden::testing {
namespace {

using GuardModel = ::warden::SoldierInfo;

// The fixture has the same name as the model, so in this namespace SoldierInfo means the fixture
// and the model is reached through GuardModel.
class SoldierInfo : public GuardTest {
protected:
    // The example row (star 1, r = 60, c = 40), owned, in a started game.
    GuardModel* StartWithGuard(const TestGuardRow& spec = {}) {
        // The row has to be in the table before StartGame initialises the roster, or Guard() would
        // have no such guard to find.
        AddSoldier(spec);
        StartGame();
        GuardModel* s = Guard(spec.id);
        Own(s);
        return s;
    }
    // Jumps to a level without spending experience. The requirement and the attributes are set
    // along with the level, since a test would otherwise see those of the old level. The guard's
    // stored experience is left as it was.
    static void SetLevel(GuardModel* s, int level) {
        s->SetSoldierLevel(level);
        s->upgradeExp = GuardModel::GuardianNexLevelExpTier(level, s->CurRefSoldier->StarLevel);
        s->RefreshAttribute();
    }
};

TEST_F(SoldierInfo, ExperienceNeededFollowsTheTableAndScalesWithStars) {
    // Level, star, need. Stars multiply the one-star need: 5 x 3 = 15 at level 1 and 791 x 3 =
    // 2373 at level 11.
    const std::tuple<int, int, int> cases[] = {
        {1, 1, 5}, {2, 1, 18}, {10, 1, 397}, {11, 1, 791}, {20, 1, 2808}, {1, 3, 15}, {11, 3, 2373},
    };
    for (const auto& [level, tier, need] : cases)
        EXPECT_EQ(GuardModel::GuardianNexLevelExpTier(level, tier), need) << level << "/" << tier;
}

TEST_F(SoldierInfo, AttributesOfTheExampleRowByLevel) {
    GuardModel* s = StartWithGuard();
    const std::tuple<int, int, int> cases[] = {{1, 11640, 766}, {10, 11730, 776}, {20, 11880, 793}};
    for (const auto& [level, hp, control] : cases) {
        SetLevel(s, level);
        EXPECT_EQ(s->OriginHP, hp) << level;
        // The guard has taken no hits, so its current points follow the new maximum at each level.
        EXPECT_EQ(s->HP(), hp) << level;
        EXPECT_EQ(s->Control, control) << level;
        EXPECT_EQ(s->OriginHP % 10, 0);
    }
}

TEST_F(SoldierInfo, AbilitiesUnlockAtTwentyAndFortyAndShowTheirTexts) {
    GuardModel* s = StartWithGuard({.ability1 = SoldierAbillity::DAMAGE_BOOST,
                                     .ability2 = SoldierAbillity::BLOOAD_BOOST,
                                     .base1 = 0.1f,
                                     .add1 = 0.005f,
                                     .base2 = 0.2f,
                                     .add2 = 0.01f});
    // The last level before the first ability unlocks: values 0 to 6 of the enum all read as zero.
    SetLevel(s, 19);
    for (int a = 0; a <= 6; ++a) EXPECT_EQ(s->GetSkillAttribute(static_cast<SoldierAbillity>(a)), 0.f) << a;
    EXPECT_EQ(s->GetAbility1Des(), "level 20 unlock");
    EXPECT_EQ(s->GetAbility2Des(), "level 40 unlock");

    SetLevel(s, 20);
    // Exactly the base value: at the unlock level the 0.005 growth per level has not counted yet.
    // The second ability behaves the same at level 40.
    EXPECT_EQ(s->abilityValue1, 0.1f);
    EXPECT_EQ(s->GetSkillAttribute(SoldierAbillity::DAMAGE_BOOST), 0.1f);
    EXPECT_EQ(s->GetSkillAttribute(SoldierAbillity::BLOOAD_BOOST), 0.f);
    EXPECT_EQ(s->GetAbility1Des(), "Increase guardian's damage by 10%");
    EXPECT_EQ(s->GetAbility2Des(), "level 40 unlock");
    // 793 is the unboosted value at level 20, and 1.1 x 793 = 872.3 is cut to 872.
    EXPECT_EQ(s->Control, static_cast<int>(1.1f * 793.f));  // 872

    SetLevel(s, 40);
    EXPECT_EQ(s->abilityValue2, 0.2f);
    EXPECT_EQ(s->GetSkillAttribute(SoldierAbillity::BLOOAD_BOOST), 0.2f);
    EXPECT_EQ(s->GetAbility2Des(), "Increase guardian's HP by 20%");
    const int base40 = GuardModel::GuardianHpValue(40, 60.f, 1);
    // The product is formed in float and then truncated, so the expected number is rounded the way
    // the model's is; computing it in double could differ by one point.
    EXPECT_EQ(s->OriginHP, static_cast<int>(static_cast<double>(1.2f * static_cast<float>(base40))));
}

TEST_F(SoldierInfo, EachAbilityHasItsText) {
    const std::pair<SoldierAbillity, const char*> cases[] = {
        {SoldierAbillity::DAMGETAP_BOOST, "Increase product line's tap damage by 15%"},
        {SoldierAbillity::DAMAGE_BOOST, "Increase guardian's damage by 15%"},
        {SoldierAbillity::HEAL_BLOOAD, "guardian can healing by attacks 15%"},
        {SoldierAbillity::INCOME_BOOST, "Increase product line's income by 15%"},
        {SoldierAbillity::BLOOAD_BOOST, "Increase guardian's HP by 15%"},
        {SoldierAbillity::DECREASE_DAMAGE, "decrease robber's damage by 15%"},
        {SoldierAbillity::None, "None"},
    };
    // An ability belongs to a table row, so every case gets a guard of its own. Both loops count
    // ids from 2001 in the same order, which pairs guard and text again.
    int id = 2001;
    for (const auto& [ability, text] : cases) AddSoldier({.id = id++, .ability1 = ability, .base1 = 0.15f});
    StartGame();
    id = 2001;
    for (const auto& [ability, text] : cases) {
        GuardModel* s = Guard(id++);
        SetLevel(s, 20);
        EXPECT_EQ(s->GetAbility1Des(), text);
    }
}

TEST_F(SoldierInfo, WhenBothColumnsNameOneAbilityOnlyTheFirstCounts) {
    GuardModel* s = StartWithGuard({.ability1 = SoldierAbillity::DAMAGE_BOOST,
                                     .ability2 = SoldierAbillity::DAMAGE_BOOST,
                                     .base1 = 0.1f,
                                     .base2 = 0.5f});
    // Level 40 unlocks both columns. The result stays 0.1: adding them would give 0.6, and letting
    // the second win would give 0.5.
    SetLevel(s, 40);
    EXPECT_EQ(s->GetSkillAttribute(SoldierAbillity::DAMAGE_BOOST), 0.1f);
}

TEST_F(SoldierInfo, HalfHitPointsCarryOverToAnotherRoomAndAPromotion) {
    GuardModel* s = StartWithGuard();
    UnlockRooms({1, 2});
    Room(1)->AddSoldier(s);
    // Half of the 11640 points of level 1. loseHP holds the share lost and not the amount, which
    // is what lets it carry over when the maximum changes.
    s->BeATK(5820);
    ASSERT_EQ(s->HP(), 5820);
    EXPECT_FLOAT_EQ(s->loseHP, 0.5f);

    // Posting to room 2 without leaving room 1 first; the move itself must free the old room.
    Room(2)->AddSoldier(s);
    EXPECT_EQ(Room(1)->UseSoldierInfo(), nullptr);
    EXPECT_EQ(s->CurRoomInfo, Room(2));
    EXPECT_EQ(s->HP(), 5820);

    s->AddExp(s->upgradeExp);
    ASSERT_TRUE(s->TryUpgrade());
    EXPECT_EQ(s->OriginHP, 11650);
    // Level 2 has 11650 points at most, and the lost half is applied to that: 5825, not 5820 and
    // not a full refill.
    EXPECT_EQ(s->HP(), 5825);
}

TEST_F(SoldierInfo, HitsDeathAndTheDeadGuard) {
    GuardModel* s = StartWithGuard({.ability1 = SoldierAbillity::DECREASE_DAMAGE, .base1 = 0.25f});
    SetLevel(s, 20);
    MsgRecorder rec{SendType::CreateEnemyDamageTip, SendType::SoldierHPChange, SendType::SoldierDeath};
    s->BeATK(100);
    // The ability takes off a quarter: 100 x (1 - 0.25) = 75. The tip carries the reduced damage,
    // the same amount that leaves the hit points.
    EXPECT_EQ(rec.Last<int>(SendType::CreateEnemyDamageTip, 1), 75);
    EXPECT_EQ(s->HP(), s->OriginHP - 75);

    // Still far above the remaining points after the reduction, so one hit kills.
    s->BeATK(1'000'000);
    EXPECT_EQ(s->HP(), 0);  // clamped
    EXPECT_EQ(s->fightState, FightState::Death);
    EXPECT_EQ(rec.Count(SendType::SoldierDeath), 1);
    EXPECT_EQ(LocalSave::GetString("SOLDIER_DEATH_TIME_1001", ""), std::to_string(TimeMgr::GetTimeStamp(true)));

    // Cleared so the counts below cover just the hit on the dead guard, which must not send a tip
    // or announce a second death.
    rec.Clear();
    s->BeATK(100);
    EXPECT_EQ(s->HP(), 0);
    EXPECT_EQ(rec.Count(SendType::CreateEnemyDamageTip), 0);
    EXPECT_EQ(rec.Count(SendType::SoldierHPChange), 0);
    EXPECT_EQ(rec.Count(SendType::SoldierDeath), 0);
}

TEST_F(SoldierInfo, RevivalTimeSurvivesARestart) {
    GuardModel* s = StartWithGuard();
    s->BeATK(1'000'000);
    wall.AdvanceSeconds(80);  // closed 80 s after the death...
    wall.AdvanceSeconds(5);   // ...and loaded 5 s later
    RestartGame();
    // The restart replaced the roster, so the old pointer must not be used and the guard is looked
    // up again.
    s = Guard(1001);
    EXPECT_EQ(s->fightState, FightState::Death);
    // Reviving takes 90 s and the clock moved on 80 + 5 = 85 s, which leaves 5.
    EXPECT_EQ(s->GetReliveSeconds(), 5);
    MsgRecorder rec{SendType::RefreshSoldierReliveTime};
    RunGame(4.5f);
    EXPECT_EQ(s->fightState, FightState::Death);
    EXPECT_EQ(rec.Count(SendType::RefreshSoldierReliveTime), 4);  // one per second while dead
    // Brings the total to 5.5 s, past the 5 s that were left. Revival also resets the stored death
    // time to "0".
    RunGame(1.f);
    EXPECT_EQ(s->fightState, FightState::Idle);
    EXPECT_EQ(s->HP(), s->OriginHP);
    EXPECT_EQ(LocalSave::GetString("SOLDIER_DEATH_TIME_1001", ""), "0");

    // Died 80 s before closing and loaded 20 s later: alive at once, at full hit points.
    s->BeATK(1'000'000);
    // 100 s is more than the 90 s needed, so loading itself must revive the guard without a frame
    // being run.
    wall.AdvanceSeconds(100);
    RestartGame();
    s = Guard(1001);
    EXPECT_EQ(s->fightState, FightState::Idle);
    EXPECT_EQ(s->SoldierDeathTime(), 0);
    EXPECT_EQ(LocalSave::GetString("SOLDIER_DEATH_TIME_1001", ""), "0");
    EXPECT_EQ(s->HP(), s->OriginHP);
}

TEST_F(SoldierInfo, ADeathTimeThatDoesNotParseReadsAsAlive) {
    AddSoldier({});
    // Stored before StartGame, because the saved fields are read while the roster is initialised.
    // Text that is no number gives 0, the value for a living guard.
    LocalSave::SetString("SOLDIER_DEATH_TIME_1001", "yesterday");
    StartGame();
    EXPECT_EQ(Guard(1001)->SoldierDeathTime(), 0);
    EXPECT_EQ(Guard(1001)->fightState, FightState::Idle);
}

TEST_F(SoldierInfo, EverySavedFieldIsReloaded) {
    GuardModel* s = StartWithGuard({.star = 2});
    UnlockRooms({1, 2, 3});
    Room(3)->AddSoldier(s);
    s->AddExp(7);
    // SetLevel keeps the 7 points. World 1, room 3, experience 7 and level 4 all differ, so a
    // value saved under the wrong key would show.
    SetLevel(s, 4);
    EXPECT_EQ(LocalSave::GetInt("SAVE_WORLD_ID_1001", 0), 1);
    EXPECT_EQ(LocalSave::GetInt("SAVE_ROOM_ID_1001", 0), 3);
    EXPECT_EQ(LocalSave::GetInt("SOLDIER_EXP_1001", 0), 7);
    EXPECT_EQ(LocalSave::GetInt("SOLDIER_LEVEL_1001", 0), 4);
    EXPECT_TRUE(LocalSave::GetBool("IS_SOLDIER_UNLOCK_1001", false));

    RestartGame();
    s = Guard(1001);
    EXPECT_EQ(s->SoldierLevel(), 4);
    EXPECT_EQ(s->SoldierExp(), 7);
    EXPECT_EQ(s->upgradeExp, GuardModel::GuardianNexLevelExpTier(4, 2));
    EXPECT_EQ(s->soldierState, SoldierState::Use);
    // The link is restored on both sides: the guard points to its room and the room to its guard.
    EXPECT_EQ(s->CurRoomInfo, Room(3));
    EXPECT_EQ(Room(3)->UseSoldierInfo(), s);
    EXPECT_EQ(s->GetPos(), "1-Room3");
    EXPECT_EQ(SoldierMgr::Instance().SoldierUseInfoList(), std::vector<GuardModel*>{s});

    // Release: unassigned, the post cleared in the store.
    s->fightState = FightState::Attack;
    Room(3)->RemoveSoldier();
    EXPECT_EQ(s->soldierState, SoldierState::Unlock);
    EXPECT_EQ(s->fightState, FightState::Idle);
    EXPECT_EQ(s->GetPos(), "");
    // -1 stands for no post, in the store as well as in the model.
    EXPECT_EQ(LocalSave::GetInt("SAVE_WORLD_ID_1001", 0), -1);
    EXPECT_EQ(LocalSave::GetInt("SAVE_ROOM_ID_1001", 0), -1);
}

TEST_F(SoldierInfo, AGuardWhoseSavedRoomIsMissingLoadsUnassignedAndKeepsItsStoredPost) {
    AddSoldier({});
    LocalSave::SetBool("IS_SOLDIER_UNLOCK_1001", true);
    LocalSave::SetInt("SAVE_WORLD_ID_1001", 1);
    LocalSave::SetInt("SAVE_ROOM_ID_1001", 9);  // world 1 has six rooms
    engine::LogCapture cap;
    StartGame();
    GuardModel* s = Guard(1001);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                             "Soldier 1001 room 1-9 not found, unassigned for this session (the saved post is kept)"));
    EXPECT_EQ(s->CurRoomInfo, nullptr);
    EXPECT_EQ(s->soldierState, SoldierState::Unlock);
    // The model reports no post while the store still holds 1 and 9; the two differ on purpose
    // until the guard is posted again.
    EXPECT_EQ(s->SaveWorldID(), -1);
    // A table that lacks the room this time must not rewrite the player's post.
    EXPECT_EQ(LocalSave::GetInt("SAVE_WORLD_ID_1001", 0), 1);
    EXPECT_EQ(LocalSave::GetInt("SAVE_ROOM_ID_1001", 0), 9);
    EXPECT_TRUE(SoldierMgr::Instance().IsWaitUseSoldier());
    // Posted anew by the player, the guard's new post is what the save keeps.
    UnlockRooms({1});
    Room(1)->AddSoldier(s);
    EXPECT_EQ(LocalSave::GetInt("SAVE_ROOM_ID_1001", 0), 1);
}

TEST_F(SoldierInfo, PromotionNeedsTheExperienceAndAnnouncesItself) {
    GuardModel* s = StartWithGuard();
    UnlockRooms({1});
    // Posted first, because the income message expected below names the guard's room.
    Room(1)->AddSoldier(s);
    EXPECT_FALSE(s->TryUpgrade());
    MsgRecorder rec{SendType::SoldierInfoUpgrade, SendType::SoldierInfoExpChange, SendType::RefreshFloorViewIncome};
    s->AddExp(7);  // need 5 at level 1
    EXPECT_TRUE(s->IsCanUpgrade());
    EXPECT_TRUE(s->TryUpgrade());
    EXPECT_EQ(s->SoldierLevel(), 2);
    // 7 points minus the 5 needed leaves 2, which count towards the 18 of level 2.
    EXPECT_EQ(s->SoldierExp(), 2);
    EXPECT_EQ(s->upgradeExp, 18);
    EXPECT_EQ(rec.Count(SendType::SoldierInfoUpgrade), 1);
    EXPECT_EQ(rec.Count(SendType::SoldierInfoExpChange), 3);  // AddExp, the deduction, the promotion
    EXPECT_EQ(rec.Last<RoomInfo*>(SendType::RefreshFloorViewIncome, 0), Room(1));
    EXPECT_FALSE(s->TryUpgrade());  // one level per call
}

TEST_F(SoldierInfo, OfflineExperienceStopsAtTheNextLevel) {
    // With two stars level 1 needs 5 x 2 = 10 points, the ceiling for the offline gains below.
    GuardModel* s = StartWithGuard({.star = 2, .maxLevel = 3});
    EXPECT_EQ(s->GainExpOffline(0), 0);  // 0 is the new total: nothing gained
    EXPECT_EQ(s->SoldierExp(), 0);
    EXPECT_EQ(s->GainExpOffline(3), 3);  // 3 x 2 x 0.5
    // The return value is the new total, cut to the 10 needed; further gains return 0 and change
    // nothing.
    EXPECT_EQ(s->GainExpOffline(1'000'000), s->upgradeExp);
    EXPECT_EQ(s->SoldierExp(), 10);
    EXPECT_EQ(s->GainExpOffline(100), 0);  // already enough
    EXPECT_EQ(s->SoldierExp(), 10);

    SetLevel(s, 3);  // MaxLevel
    // Emptied so that the 0 below comes from the maximum level and not from experience that is
    // already full. The bar still shows full.
    s->SetSoldierExp(0);
    EXPECT_EQ(s->GainExpOffline(100), 0);
    EXPECT_EQ(s->SoldierExp(), 0);
    EXPECT_FLOAT_EQ(s->GetExpFill(), 1.f);
    // A guard at its maximum level still takes experience and can be promoted.
    s->AddExp(10'000);
    EXPECT_TRUE(s->TryUpgrade());
    EXPECT_EQ(s->SoldierLevel(), 4);
}

TEST_F(SoldierInfo, ChestExperienceBounds) {
    AddSoldier({.id = 1001, .maxLevel = 5});
    AddSoldier({.id = 1002});
    StartGame();
    GuardModel* owned = Guard(1001);
    Own(owned);
    EXPECT_EQ(Guard(1002)->ChestBonusExpValue(), 1);  // not owned
    for (int i = 0; i < 50; ++i) {
        // The product runs from 21.25 to 28.75, cut to 21 and 28. The factor is random, hence the
        // repeated draws.
        const int v = owned->ChestBonusExpValue();  // 0.5 x 50 x [0.85, 1.15] at uprising level 1
        EXPECT_GE(v, 21);
        EXPECT_LE(v, 28);
    }
    SetLevel(owned, 5);
    EXPECT_EQ(owned->ChestBonusExpValue(), 0);  // at MaxLevel
}

TEST_F(SoldierInfo, HealingNeverPassesFullHitPoints) {
    GuardModel* s = StartWithGuard({.ability1 = SoldierAbillity::HEAL_BLOOAD, .base1 = 0.5f});
    UnlockRooms({1});
    // Level 20 unlocks the healing ability; below it the attack would restore nothing.
    SetLevel(s, 20);
    Room(1)->AddSoldier(s);
    // An attacker made by hand: EnemyInfoList owns it and UseEnemyInfoList gets a plain pointer.
    // Its state must be Attack for the guard to have a living target.
    Director().UseEnemyInfoList.push_back(Director().EnemyInfoList.emplace_back(std::make_unique<EnemyInfo>()).get());
    Director().UseEnemyInfoList.back()->State = EnemyState::Attack;
    MsgRecorder rec{SendType::TrySoldierHit};
    s->fightState = FightState::Attack;
    // Only 100 points are missing, so one healing attack reaches the maximum and must stop there.
    s->BeATK(100);
    s->ATK();
    EXPECT_EQ(s->HP(), s->OriginHP);
    EXPECT_EQ(rec.Last<GuardModel*>(SendType::TrySoldierHit, 0), s);

    // No living attacker: the guard stands down.
    Director().UseEnemyInfoList.back()->State = EnemyState::Death;
    s->ATK();
    EXPECT_EQ(s->fightState, FightState::Idle);
    // Still the one hit from before: the second ATK found no target and sent nothing.
    EXPECT_EQ(rec.Count(SendType::TrySoldierHit), 1);
}

TEST_F(SoldierInfo, FightTickAttacksOncePerSecondWhilePosted) {
    GuardModel* s = StartWithGuard();
    UnlockRooms({1});
    Director().UseEnemyInfoList.push_back(Director().EnemyInfoList.emplace_back(std::make_unique<EnemyInfo>()).get());
    Director().UseEnemyInfoList.back()->State = EnemyState::Attack;
    MsgRecorder rec{SendType::TrySoldierHit};
    s->fightState = FightState::Attack;
    RunGame(3.f);
    EXPECT_EQ(rec.Count(SendType::TrySoldierHit), 0);  // not posted in a room
    Room(1)->AddSoldier(s);
    // Set again after the posting, so the second run surely starts with the guard attacking.
    s->fightState = FightState::Attack;
    RunGame(3.f);
    // 3 s are 12 frames of 0.25 s, yet there are 3 hits: the pace follows time, not frames.
    EXPECT_EQ(rec.Count(SendType::TrySoldierHit), 3);
}

TEST_F(SoldierInfo, DisplayNames) {
    GuardModel* s = StartWithGuard({.id = 1007});
    // Both names are built from the id, with a capital in the display name and a small letter in
    // the icon name.
    EXPECT_EQ(s->GetSoldierName(), "Soldier1007");
    EXPECT_EQ(s->GetIconName(), "soldier1007");
    s->SetRun();
    EXPECT_EQ(s->fightState, FightState::Run);
    EXPECT_FALSE(s->IsMoveBack);
}

}  // namespace
}  // namespace warden::testing
