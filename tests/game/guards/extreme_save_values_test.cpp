// Saved values at the limits of their types (a damaged or edited save): each is clamped to
// the range that makes sense with one warning naming the key, and the game runs on through
// the sums that used to overflow (the sanitizer build aborts on any of them).
#include "guard_test_support.h"

#include "economy/room_data.h"
#include "engine/core/log.h"
#include "framework/local_save.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace warden::testing {
namespace {

constexpr std::int64_t kNow = 1'800'000'000;  // the fixture's clock, in seconds
const std::string kMin64 = std::to_string(std::numeric_limits<std::int64_t>::min());
const std::string kMax64 = std::to_string(std::numeric_limits<std::int64_t>::max());

class ExtremeSaveValues : public GuardTest {
protected:
    void SetUp() override {
        GuardTest::SetUp();
        AddSoldier({});
    }
    static RoomData& RoomOne() { return *Room(1)->roomData; }
};

TEST_F(ExtremeSaveValues, AreClampedWithOneWarningAndPlayOn) {
    struct Case {
        std::function<void()> store;
        std::function<double()> read;  // the value the game took
        double expected;
        std::string warning;
        std::function<void()> play;  // the steps that used the value
    };
    const Case cases[] = {
        {[] { LocalSave::SetString("OfflineDate", kMin64); }, [] { return OfflineMgr::Instance().OfflineDate(); }, 0,
         "stored OfflineDate " + kMin64 + " is before 1970; treating it as never left",
         [] {
             MsgRecorder msgs({SendType::OfflineTimeGain});
             OfflineMgr::Instance().OnPause(false);  // now − date
             EXPECT_EQ(msgs.Last<std::int64_t>(SendType::OfflineTimeGain, 0), 0);
             EXPECT_EQ(OfflineMgr::Instance().OfflineDate(), kNow);
         }},
        {[] { LocalSave::SetString("SOLDIER_DEATH_TIME_1001", kMax64); },
         [] { return static_cast<double>(Guard(1001)->SoldierDeathTime()); }, kNow,
         "SOLDIER_DEATH_TIME_1001 holds " + kMax64 + ", after now; reading it as now",
         [this] {
             SoldierInfo* s = Guard(1001);
             EXPECT_EQ(s->fightState, FightState::Death);
             EXPECT_EQ(s->GetReliveSeconds(), 90);  // death time + revive time − now
             RunGame(91.f);
             EXPECT_EQ(s->fightState, FightState::Idle);
             EXPECT_EQ(LocalSave::GetString("SOLDIER_DEATH_TIME_1001", ""), "0");
         }},
        {[] { LocalSave::SetString("SOLDIER_DEATH_TIME_1001", kMin64); },
         [] { return static_cast<double>(Guard(1001)->SoldierDeathTime()); }, 0,
         "SOLDIER_DEATH_TIME_1001 holds " + kMin64 + ", before 1970; reading it as alive",
         [this] {
             EXPECT_EQ(Guard(1001)->fightState, FightState::Idle);
             RunGame(2.f);
             EXPECT_EQ(Guard(1001)->fightState, FightState::Idle);
         }},
        {[] { LocalSave::SetInt("SOLDIER_LEVEL_1001", std::numeric_limits<std::int32_t>::max()); },
         [] { return Guard(1001)->SoldierLevel(); }, SoldierInfo::MAX_SAVED_LEVEL,
         "SOLDIER_LEVEL_1001 holds 2147483647, beyond any level a guard reaches; reading it as 999",
         [this] {
             SoldierInfo* s = Guard(1001);
             EXPECT_GT(s->OriginHP, 0);
             EXPECT_GT(s->Control, 0);
             EXPECT_GT(s->upgradeExp, 0);
             s->AddExp(s->upgradeExp);
             EXPECT_TRUE(s->TryUpgrade());  // one more level: the formulas saturate, never wrap
             EXPECT_GT(s->OriginHP, 0);
             RunGame(1.f);
         }},
        {[] {
             LocalSave::SetInt("RoomUpgradeTime_1", 24);
             LocalSave::SetFloat("RoomLastBoost_1", 0.f);
         },
         [] { return RoomOne().lastBoostMul; }, 1, "RoomLastBoost_1 holds 0, not a milestone multiplier; reading it as 1",
         [] {
             MsgRecorder tips({SendType::ShowUpgradeTip});
             RoomOne().Upgrade(1);  // the 25th level: the tip's ratio divides by the stored multiplier
             EXPECT_FLOAT_EQ(tips.Last<float>(SendType::ShowUpgradeTip, 2), 1.25f);
         }},
        {[] { LocalSave::SetFloat("RoomLastBoost_1", std::numeric_limits<float>::infinity()); },
         [] { return RoomOne().lastBoostMul; }, static_cast<float>(RoomData::GeneratorBonusMutiple(500)),
         "RoomLastBoost_1 holds inf, not a milestone multiplier; reading it as 29296876",
         [] {
             MsgRecorder tips({SendType::ShowUpgradeTip});
             RoomOne().Upgrade(1);
             EXPECT_GT(tips.Last<float>(SendType::ShowUpgradeTip, 2), 0.f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        ResetGameWorld();
        LocalSave::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        wall.Set(kStart);
        LocalSave::SetBool("IS_SOLDIER_UNLOCK_1001", true);
        c.store();
        engine::LogCapture cap;
        StartGame();
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, c.warning))
            << (cap.Count(engine::LogLevel::Warning) ? "" : "no warning");
        EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 1);
        c.play();
    }
}

}  // namespace
}  // namespace warden::testing
