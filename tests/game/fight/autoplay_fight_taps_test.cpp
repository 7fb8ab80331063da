// The autoplay bot taps attackers during an uprising through the real input path: a scripted
// press and release over the figure, picked by the scene's colliders.
#include "sim/autoplay_bot.h"

#include "fight_test_support.h"

#include <gtest/gtest.h>

namespace warden {
namespace {

class AutoplayFightTaps : public testing::FightGame {
protected:
    // Taps that reached an attacker.
    struct AttackerTaps {
        int count = 0;
        AttackerTaps() { Send::RegisterMsg(SendType::TapEnemy, BroadcastCallBack::Bind<&AttackerTaps::On>(this)); }
        ~AttackerTaps() { Send::UnregisterMsg(SendType::TapEnemy, BroadcastCallBack::Bind<&AttackerTaps::On>(this)); }
        AttackerTaps(const AttackerTaps&) = delete;
        AttackerTaps& operator=(const AttackerTaps&) = delete;
        void On(MsgArgs) { ++count; }
    };
};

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

struct TapRate {
    float tapsPerSecond;
    int fewest, most;  // taps that reach an attacker in 6 s of fight
};

class AutoplayTapRate : public AutoplayFightTaps, public ::testing::WithParamInterface<TapRate> {};

TEST_P(AutoplayTapRate, TheBotTapsAtTheRateItIsGivenAfterItsReaction) {
    const TapRate c = GetParam();
    UnlockRooms(3);
    PostGuard(1001, Room(3));
    AutoplayBot::Options options;
    options.tapsPerSecond = c.tapsPerSecond;
    options.tapReactionSeconds = 0.6f;
    AutoplayBot::Create(options);
    StartUprising();
    ASSERT_EQ(Director().FightState(), EnemyFightState::Attack);
    for (EnemyView* v : Attackers()) v->enemyInfo->SetBlood(1'000'000);  // nobody dies meanwhile
    AttackerTaps taps;
    host->RunSeconds(6.0);
    EXPECT_GE(taps.count, c.fewest);
    EXPECT_LE(taps.count, c.most);
}

INSTANTIATE_TEST_SUITE_P(Rates, AutoplayTapRate,
                         ::testing::Values(TapRate{0.f, 0, 0}, TapRate{3.f, 14, 18}, TapRate{6.f, 28, 36}));

}  // namespace
}  // namespace warden
