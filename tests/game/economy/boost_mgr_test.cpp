/*
 * Drives the economy in quarter-second frames and counts the ShowFlyReward posts to check when an
 * offer falls due. The stored tutorial step is written before StartEconomy, because the managers
 * load their state there. Frame then advances the clock and updates BoostMgr, whose timer runs
 * only under certain tutorial, offer and fight states.
 */
#include "economy_test_support.h"

#include "uprising/enemy_mgr.h"

namespace warden::testing {
namespace {

class BoostMgrTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AddDefaultPrison();
    }
};

TEST_F(BoostMgrTest, OfferIsDueEverySixtySecondsOnceTheUpgradeStepsAreLearnt) {
    LocalSave::SetInt("Teach_KEY", static_cast<int>(TeachType::UpgradeX100));
    StartEconomy();
    MsgRecorder offers({SendType::ShowFlyReward});
    Run(120.f);
    EXPECT_EQ(offers.Count(SendType::ShowFlyReward), 0);
    EXPECT_FLOAT_EQ(BoostMgr::Instance().curShowFlyTime, 0.f);

    TeachMgr::Instance().SetCurTeachType(TeachType::Unlock2);
    // 239 frames of 0.25 s stop one frame short of 60 s, so the next frame must post the offer.
    Run(59.75f);
    EXPECT_EQ(offers.Count(SendType::ShowFlyReward), 0);
    Frame(0.25f);
    EXPECT_EQ(offers.Count(SendType::ShowFlyReward), 1);
    EXPECT_TRUE(BoostMgr::Instance().IsShowFly());
    Run(120.f);  // no new offer while one is on screen
    EXPECT_EQ(offers.Count(SendType::ShowFlyReward), 1);

    Send::SendMsg(SendType::HideFlyReward);
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly());
    TeachMgr::Instance().SetCurTeachType(TeachType::None);
    // Counting restarts from zero after the hide; time spent with the offer on screen does not
    // count.
    Run(59.75f);
    EXPECT_EQ(offers.Count(SendType::ShowFlyReward), 1);
    Frame(0.25f);
    EXPECT_EQ(offers.Count(SendType::ShowFlyReward), 2);
}

TEST_F(BoostMgrTest, NoCountingWhileAnUprisingAttacks) {
    LocalSave::SetInt("Teach_KEY", static_cast<int>(TeachType::None));
    StartEconomy();
    MsgRecorder offers({SendType::ShowFlyReward});
    Run(30.f);
    EnemyMgr::Instance().SetFightState(EnemyFightState::Attack);
    Run(60.f);
    EXPECT_FLOAT_EQ(BoostMgr::Instance().curShowFlyTime, 30.f);
    EnemyMgr::Instance().SetFightState(EnemyFightState::None);
    // 30 s before the attack and 30 s after it add up to the full 60.
    Run(30.f);
    EXPECT_EQ(offers.Count(SendType::ShowFlyReward), 1);
}

}  // namespace
}  // namespace warden::testing
