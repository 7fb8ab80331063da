// The roster and the director inside the whole game: initialised after the rooms, stepped by
// the frame loop, and an uprising offered 60 s after start on a fresh save.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "economy/room_mgr.h"
#include "engine/core/log.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/singleton.h"
#include "guards/soldier_mgr.h"
#include "uprising/enemy_mgr.h"

#include "game/booted_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace warden {
namespace {

// Boots the complete game on a headless host and checks that the rooms, the guards and the
// uprising director are created in that order. It then lets the frame loop alone carry the
// countdown to the first offer.
class UprisingBoot : public warden::testing::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
    }
    static long Position(const std::vector<std::string>& order, const std::string& name) {
        // A name that is not found gives the size of the list, one past the last valid position.
        return std::find(order.begin(), order.end(), name) - order.begin();
    }

};

TEST_F(UprisingBoot, GuardsAndUprisingsStartAfterTheRoomsAndRunEveryFrame) {
    // Created before the first step so that errors during start-up are counted as well.
    engine::LogCapture cap;
    host->Step();
    ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    const std::vector<std::string> order = SingletonRegistry::CreationOrder();
    EXPECT_LT(Position(order, "RoomMgr"), Position(order, "SoldierMgr"));
    EXPECT_LT(Position(order, "SoldierMgr"), Position(order, "EnemyMgr"));
    // Needed because a missing EnemyMgr would get the list size as its position and still pass the
    // check above.
    EXPECT_LT(Position(order, "EnemyMgr"), static_cast<long>(order.size()));
    EXPECT_EQ(SoldierMgr::Instance().SoldierInfoList().size(), RefSoldier::cacheMap.size());
    EXPECT_TRUE(SoldierMgr::Instance().SoldierUseInfoList().empty());

    EXPECT_EQ(EnemyMgr::Instance().FightState(), EnemyFightState::None);
    // Stops half a second short of the minute; the next run passes it by about as much, so single
    // frames do not decide the result.
    host->RunSeconds(59.5);
    EXPECT_EQ(EnemyMgr::Instance().FightState(), EnemyFightState::None);
    host->RunSeconds(1.0);
    EXPECT_EQ(EnemyMgr::Instance().FightState(), EnemyFightState::WaitAttack);
    EXPECT_EQ(EnemyMgr::Instance().DayEventBonusExpValue(), 50);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace warden
