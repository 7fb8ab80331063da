// The widgets and the simulator's greedy player command the game through the same actions: a
// victory's reward collected by one of them is refused to the other for the same reason, in
// either order, and the reward is paid once.
#include "../booted_game.h"
#include "../economy/economy_test_support.h"

#include "actions/uprising_actions.h"
#include "framework/window_mgr.h"
#include "sim/greedy_player.h"
#include "sim/widget_taps.h"
#include "uprising/enemy_mgr.h"

namespace warden::testing {
namespace {

class SharedPathTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(EnterMain());
    }
    void Reboot() {
        TearDown();
        SetUp();
    }
    // A victory won, its window open.
    void WinUprising() {
        EnemyMgr& director = EnemyMgr::Instance();
        director.rewardDue_ = true;
        director.RewardGold = 100.0;
        ShowPrizeWindow();
    }
    void ShowPrizeWindow() {
        WindowMgr::Instance().OpenWindow("FightWinWindow");
        // Past the window's opening animation.
        for (int i = 0; i < 60; ++i) host->Step();
        ASSERT_TRUE(WindowMgr::Instance().IsOpen("FightWinWindow"));
    }
    static bool TapCollect() {
        return widget_taps::TapAt(widget_taps::OpenWindowObject("FightWinWindow"), "Root/btnOpen");
    }
};

TEST_F(SharedPathTest, WidgetAndGreedyPlayerRefuseAnAlreadyCollectedRewardAlike) {
    enum class First { Widget, Player };
    for (First first : {First::Widget, First::Player}) {
        SCOPED_TRACE(first == First::Widget ? "widget first" : "player first");
        if (first == First::Player) Reboot();
        MsgRecorder paid({SendType::AddFightSoldierReward});
        GreedyPlayer player;
        WinUprising();
        ASSERT_TRUE(CollectFightRewardAction(1).Query());

        if (first == First::Widget) {
            EXPECT_TRUE(TapCollect());
        } else {
            player.Act(1.f);
        }
        EXPECT_EQ(paid.Count(SendType::AddFightSoldierReward), 1);
        EXPECT_EQ(CollectFightRewardAction(1).Query().refusal, Refusal::NoRewardDue);

        // The other one now finds the same window and is refused for the same reason.
        ShowPrizeWindow();
        if (first == First::Widget) {
            player.Act(1.f);
        } else {
            EXPECT_TRUE(TapCollect());
        }
        EXPECT_EQ(paid.Count(SendType::AddFightSoldierReward), 1);
        EXPECT_EQ(CollectFightRewardAction(1).Query().refusal, Refusal::NoRewardDue);
    }
}

}  // namespace
}  // namespace warden::testing
