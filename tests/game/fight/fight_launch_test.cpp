// Which fight the start-up object drives: the scene's figures in the game, the stand-in for the
// balance simulator.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "fight/enemy_view_mgr.h"
#include "fight/soldier_view_mgr.h"
#include "framework/local_save.h"
#include "framework/send.h"
#include "framework/singleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace warden {
namespace {

class FightLaunch : public ::testing::Test {
protected:
    void Boot(bool sceneFights) {
        host = std::make_unique<engine::HeadlessHost>();
        GameBootOptions boot;
        boot.store = std::make_unique<engine::MemoryPrefsStore>();
        boot.sceneFights = sceneFights;
        GameBoot::Start(std::move(boot));
        host->SendFocus(true);
        ASSERT_TRUE(host->RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 10));
    }
    void TearDown() override {
        GameBoot::Shutdown();
        host.reset();
        LocalSave::SetStore(nullptr);
    }
    static long Position(const std::string& name) {
        const auto order = SingletonRegistry::CreationOrder();
        return std::find(order.begin(), order.end(), name) - order.begin();
    }
    std::unique_ptr<engine::HeadlessHost> host;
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
