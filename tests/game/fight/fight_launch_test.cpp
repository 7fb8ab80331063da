// Which fight the start-up object drives: the scene's figures in the game, the stand-in for the
// balance simulator.
#include "fight/enemy_view_mgr.h"
#include "fight/soldier_view_mgr.h"
#include "framework/send.h"
#include "game/booted_game.h"
#include "framework/singleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace warden {
namespace {

// Boots the game with scene fights on or off and reads from the singleton registry which fight
// managers came up. Booting is held back in SetUp because each test must set the flag before the
// boot runs.
class FightLaunch : public testing::BootedGame {
protected:
    void SetUp() override {
        setup.bootInSetUp = false;
        BootedGame::SetUp();
    }
    void Boot(bool sceneFights) {
        setup.sceneFights = sceneFights;
        BootedGame::Boot();
        ASSERT_TRUE(EnterMain());
    }
    // A name that was not created yields the list's size, not -1. Comparing the last manager with
    // that size therefore proves that all three in the chain exist: a missing one would break a
    // strict less-than.
    static long Position(const std::string& name) {
        const auto order = SingletonRegistry::CreationOrder();
        return std::find(order.begin(), order.end(), name) - order.begin();
    }
};

TEST_F(FightLaunch, TheGameStartsTheFigureManagersAfterTheDirector) {
    Boot(true);
    const long end = static_cast<long>(SingletonRegistry::CreationOrder().size());
    EXPECT_LT(Position("EnemyMgr"), Position("SoldierViewMgr"));
    EXPECT_LT(Position("SoldierViewMgr"), Position("EnemyViewMgr"));
    EXPECT_LT(Position("EnemyViewMgr"), end);
    EXPECT_GT(Send::CountOf(SendType::InitEnemyView), 0u);
}

TEST_F(FightLaunch, WithoutSceneFightsTheStandInPlaysAndNoFigureManagerStarts) {
    Boot(false);
    EXPECT_FALSE(SoldierViewMgr::HasInstance());
    EXPECT_FALSE(EnemyViewMgr::HasInstance());
}

}  // namespace
}  // namespace warden
