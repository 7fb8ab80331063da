// The autoplay bot taps attackers during an uprising through the real input path: a scripted
// press and release over the figure, picked by the scene's colliders.
#include "sim/autoplay_bot.h"

#include "fight_test_support.h"

#include <gtest/gtest.h>

namespace warden {
namespace {

class AutoplayFightTaps : public testing::FightGame {};

TEST_F(AutoplayFightTaps, TheBotTapsAttackersOnTheScreenAndTheTapsHurtThem) {
    UnlockRooms(3);
    PostGuard(1001, Room(3));
    AutoplayBot* bot = AutoplayBot::Create();
    StartUprising();
    ASSERT_EQ(Attackers().size(), 3u);
    EnemyInfo* first = Attackers()[0]->enemyInfo;
    first->SetBlood(1'000'000);  // the fight lasts while the bot taps
    const int tapsBefore = bot->counters().taps;
    const int bloodBefore = first->Blood();
    // A tap the director counted came through the figure's tap relay.
    ASSERT_TRUE(RunUntil([] { return Director().BeTapCount() > 0; }, 20.0));
    EXPECT_GT(bot->counters().taps, tapsBefore);
    EXPECT_LT(first->Blood(), bloodBefore);
}

}  // namespace
}  // namespace warden
