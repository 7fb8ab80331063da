/*
 * Walks the tutorial from its first step to None with the same room calls and bus messages that
 * play uses, then checks what does not advance it and how its step is loaded. A step advances only
 * when its own action happens while it is current, so the order of calls in each test matters. The
 * step lives in LocalSave under Teach_KEY, which is how a restart resumes it.
 */
#include "economy_test_support.h"

#include "engine/core/log.h"

namespace warden::testing {
namespace {

class TeachMgrTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AddDefaultPrison();
    }
    static TeachType Step() { return TeachMgr::Instance().CurTeachType(); }
    // The main screen's step button: it cycles the step and, during Mul, completes it.
    static void PressStepButton() {
        // The cycling comes first, so by the time NextTeach advances the tutorial the upgrade type
        // has already changed.
        Send::SendMsg(SendType::TryChangeUpgradeType);
        if (Step() == TeachType::Mul) Send::SendMsg(SendType::NextTeach);
    }
};

TEST_F(TeachMgrTest, FreshGameIsTaughtFromUnlock1ToNoneByOrdinaryPlay) {
    StartEconomy();
    MsgRecorder changes({SendType::TeachTypeChange});
    EXPECT_EQ(Step(), TeachType::Unlock1);
    ASSERT_TRUE(Room(1)->IsCanUnlock());  // the starting gold covers room 1001
    Room(1)->TryUnlockRoom();
    EXPECT_EQ(Step(), TeachType::UpgradeX10);

    Gold().SetGold(1e12);
    PressStepButton();
    PressStepButton();  // X50: pressing outside Mul teaches nothing
    EXPECT_EQ(Step(), TeachType::UpgradeX10);
    ASSERT_TRUE(Room(1)->UpgradeRoom());  // 1 -> 51 levels at once
    EXPECT_EQ(Step(), TeachType::Mul);

    // The third press moves X50 to MAX. As the step is Mul, the same press also completes it.
    PressStepButton();
    EXPECT_EQ(BattleMgr::Instance().UpgradeType(), UPGRADE_TYPE::MAX);
    EXPECT_EQ(Step(), TeachType::UpgradeX100);
    ASSERT_TRUE(Room(1)->UpgradeRoom());
    EXPECT_GE(Room(1)->roomData->GetUpgradeTime(), 100);
    EXPECT_EQ(Step(), TeachType::Unlock2);

    Room(2)->TryUnlockRoom();
    EXPECT_EQ(Step(), TeachType::None);
    Send::SendMsg(SendType::NextTeach);  // the finished tutorial has no next step
    EXPECT_EQ(Step(), TeachType::None);

    // Unlock1 is missing because the recorder sees changes, not the starting step. The count of
    // five also proves that NextTeach after None posted nothing.
    const std::vector<TeachType> expected = {TeachType::UpgradeX10, TeachType::Mul, TeachType::UpgradeX100,
                                             TeachType::Unlock2, TeachType::None};
    ASSERT_EQ(changes.Count(SendType::TeachTypeChange), 5);
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& post = changes.Posts(SendType::TeachTypeChange)[i];
        EXPECT_EQ(Arg<TeachType>(MsgArgs(post.data(), post.size()), 0), expected[i]);
    }
    EXPECT_EQ(LocalSave::GetInt("Teach_KEY", -1), static_cast<int>(TeachType::None));
}

TEST_F(TeachMgrTest, OnlyTheCurrentStepCountsAtTheMomentOfTheAction) {
    LocalSave::SetInt("ROOM_STATE_KEY_0", static_cast<int>(ROOM_STATE::NORMAL));
    StartEconomy();
    Gold().SetGold(1e12);
    for (int i = 0; i < 2; ++i) Send::SendMsg(SendType::TryChangeUpgradeType);  // X50
    Room(1)->UpgradeRoom();
    // Two purchases of 50 take the room from level 1 to 101, past the goal of a later step, yet
    // the current step stays.
    Room(1)->UpgradeRoom();  // 101 levels during Unlock1 skip nothing
    EXPECT_EQ(Step(), TeachType::Unlock1);

    TeachMgr::Instance().SetCurTeachType(TeachType::UpgradeX100);
    // The cycle stands at X50, so two more presses pass MAX and wrap to X1. A single level is then
    // enough, since the goal of 100 is checked at the purchase.
    Send::SendMsg(SendType::TryChangeUpgradeType);  // MAX
    Send::SendMsg(SendType::TryChangeUpgradeType);  // X1
    Room(1)->UpgradeRoom();  // already past 100: the next paid upgrade completes it
    EXPECT_EQ(Step(), TeachType::Unlock2);
}

TEST_F(TeachMgrTest, StepIsResumedAfterARestartAndDamagedStepsCountAsFinished) {
    LocalSave::SetInt("Teach_KEY", static_cast<int>(TeachType::Mul));
    StartEconomy();
    EXPECT_EQ(Step(), TeachType::Mul);
    LocalSave::SetInt("Teach_KEY", 17);
    engine::LogCapture cap;
    Restart();
    EXPECT_EQ(Step(), TeachType::None);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "Teach_KEY holds 17, not a tutorial step; reading it as None"));
}

}  // namespace
}  // namespace warden::testing
