// A game played through the models and the bus, then shut down and started again on the
// same saved state: every value the economy saves comes back.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "economy/battle_mgr.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/core/log.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "framework/window_mgr.h"
#include "game/booted_game.h"
#include "scene/world_mgr.h"
#include "screens/offline_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace warden {
namespace {

// Holds copies, not RoomInfo pointers, because the rooms of the first run are gone once the game
// has shut down.
struct RoomSnapshot {
    int index = 0;
    ROOM_STATE state{};
    BARRIER_STATE barrier{};
    int adsCount = 0;
    std::optional<std::string> adsTime;
    int level = 0;
    int tier = 0;
    float lastBoost = 0.f;
    engine::UtcMicros timeStart = 0;  // compared for rooms behind a counting barrier
};

// Rooms come out in the order of RoomInfoDic. The test pairs two snapshots by position, so both
// runs must list the rooms in the same order.
std::vector<RoomSnapshot> Snapshot() {
    std::vector<RoomSnapshot> rooms;
    for (const auto& [world, list] : RoomMgr::Instance().RoomInfoDic())
        for (const RoomInfo* r : list)
            rooms.push_back({r->roomData->roomIndex, r->State(), r->BarrierState(), r->AdsCount(), r->AdsTime(),
                             r->roomData->GetUpgradeTime(), r->roomData->UpgradeLevel(), r->roomData->lastBoostMul,
                             r->timeStart});
    return rooms;
}

class EconomyRestartTest : public testing::BootedGame {
protected:
    // Each boot (the first and the restart) finds what the runs before it saved.
    void SetUp() override {
        setup.save = &saved;
        setup.bootInSetUp = false;
        BootedGame::SetUp();
    }
    void Boot(engine::UtcMicros wallStart) {
        setup.wallStart = wallStart;
        BootedGame::Boot();
        host->Step();
        ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    }

    // Returns null for an unknown index, and callers use the result unchecked. Look the room up
    // again after a restart, since older pointers belong to the previous run.
    static RoomInfo* Room(int index) {
        for (const auto& [world, list] : RoomMgr::Instance().RoomInfoDic())
            for (RoomInfo* r : list)
                if (r->roomData->roomIndex == index) return r;
        return nullptr;
    }
    // Buys the barrier, skips it to the end with four advertisements and opens it.
    void OpenBarrier(RoomInfo* room) {
        // Needs enough gold for the barrier. Opening it only brings the room to CLOSE; the room
        // itself must still be bought with TryUnlockRoom.
        room->TryUnlockBarrier();
        for (int i = 0; i < 4; ++i) room->TrySkipBarrier(false);
        ASSERT_TRUE(host->RunUntil([room] { return room->BarrierState() == BARRIER_STATE::WAIT_OPEN; }, 120));
        room->TryOpenBarrier();
        ASSERT_EQ(room->State(), ROOM_STATE::CLOSE);
    }

    engine::MemoryPrefsStore saved;
};

TEST_F(EconomyRestartTest, RestartReloadsEverySavedValue) {
    constexpr engine::UtcMicros kStart = 1'800'000'000LL * 1'000'000;
    Boot(kStart);
    // Starts after the first boot, so the error count further down covers play and saving only.
    engine::LogCapture cap;
    CurrencyMgr& gold = CurrencyMgr::Instance();
    EXPECT_DOUBLE_EQ(gold.Gold(), 75);
    EXPECT_EQ(TeachMgr::Instance().CurTeachType(), TeachType::Unlock1);

    Room(1)->TryUnlockRoom();  // the starting gold pays for it
    ASSERT_EQ(Room(1)->State(), ROOM_STATE::NORMAL);
    // Enough for all the purchases that follow, so none of them fails for lack of gold.
    gold.SetGold(1e18);
    Send::SendMsg(SendType::TryChangeUpgradeType);
    Send::SendMsg(SendType::TryChangeUpgradeType);  // X50
    // The unlocked room has level 1, and the X50 step adds 50, which gives the 51 checked after
    // the restart.
    ASSERT_TRUE(Room(1)->UpgradeRoom());            // 51 levels: a milestone announced, tutorial at Mul
    for (int index = 2; index <= 5; ++index) Room(index)->TryUnlockRoom();
    OpenBarrier(Room(6));
    Room(6)->TryUnlockRoom();
    Room(7)->TryUnlockRoom();
    OpenBarrier(Room(8));  // its skips leave a cool-down
    Room(8)->TryUnlockRoom();
    Room(9)->TryUnlockRoom();
    // Left unfinished on purpose: one skip instead of four keeps the barrier counting, so its
    // start time is part of what must be restored.
    Room(10)->TryUnlockBarrier();
    Room(10)->TrySkipBarrier(false);  // still counting down
    Send::SendMsg(SendType::OpenBoost);
    // Moves on to world 2, where room 20 is.
    Send::SendMsg(SendType::NextWorld);
    Room(20)->TryUnlockRoom();
    ASSERT_EQ(Room(20)->State(), ROOM_STATE::NORMAL);
    host->RunFrames(30);

    const std::vector<RoomSnapshot> before = Snapshot();
    const double goldBefore = gold.Gold();
    const TeachType teachBefore = TeachMgr::Instance().CurTeachType();
    EXPECT_EQ(teachBefore, TeachType::Mul);
    EXPECT_TRUE(RoomMgr::Instance().IsUnlcokSolider());
    host->SendFocus(false);  // saves everything and records the leaving moment
    const std::int64_t left = OfflineMgr::Instance().OfflineDate();
    // Read while the first host still exists, since Shutdown destroys it along with its clock. The
    // second boot starts at this moment, two minutes after leaving.
    const engine::UtcMicros away = host->wallClock().NowUtc() + 120LL * 1'000'000;
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
    Shutdown();

    Boot(away);
    const std::vector<RoomSnapshot> after = Snapshot();
    // The loop indexes both lists by the size of the first, so a difference must stop the test
    // here.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const RoomSnapshot& b = before[i];
        const RoomSnapshot& a = after[i];
        EXPECT_EQ(a.state, b.state) << b.index;
        EXPECT_EQ(a.barrier, b.barrier) << b.index;
        EXPECT_EQ(a.adsCount, b.adsCount) << b.index;
        EXPECT_EQ(a.adsTime, b.adsTime) << b.index;
        EXPECT_EQ(a.level, b.level) << b.index;
        EXPECT_EQ(a.tier, b.tier) << b.index;
        EXPECT_FLOAT_EQ(a.lastBoost, b.lastBoost) << b.index;
        if (b.state == ROOM_STATE::UNLOCKING && b.barrier == BARRIER_STATE::UNLOCKING) {
            // The start time is saved in whole seconds, so the fraction is cut off: 1800000005.75
            // s comes back as 1800000005 s.
            EXPECT_EQ(a.timeStart, b.timeStart / 1'000'000 * 1'000'000) << b.index;  // whole seconds
        }
    }
    // Two minutes away are not enough to finish this countdown.
    EXPECT_EQ(Room(10)->BarrierState(), BARRIER_STATE::UNLOCKING);
    EXPECT_EQ(Room(8)->AdsCount(), 4);
    EXPECT_EQ(Room(1)->roomData->GetUpgradeTime(), 51);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), goldBefore);
    EXPECT_EQ(TeachMgr::Instance().CurTeachType(), teachBefore);
    EXPECT_EQ(WorldMgr::Instance().WorldID(), 2);
    // Rooms 1 to 9 were bought; room 10 is still behind its barrier and does not count.
    EXPECT_EQ(WorldMgr::Instance().RoomCount(1), 9);
    EXPECT_EQ(WorldMgr::Instance().RoomCount(2), 1);
    EXPECT_TRUE(RoomMgr::Instance().IsUnlcokSolider());
    // Not saved: the step starts at X1 and the boost is over.
    EXPECT_EQ(BattleMgr::Instance().UpgradeType(), UPGRADE_TYPE::X1);
    EXPECT_FALSE(RoomMgr::Instance().BoostOpen());
    // The two minutes away are offered at half the income.
    const std::int64_t off = OfflineMgr::Instance().OfflineDate() - left;
    // Both dates are in seconds, so a fraction lost on either side can shift the difference by
    // one.
    EXPECT_NEAR(static_cast<double>(off), 120, 1);
    // The window must be open before its instance is used below.
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("OfflineWindow"));
    // Uses the measured absence instead of a fixed 120, so that one-second tolerance cannot upset
    // the gold check.
    EXPECT_DOUBLE_EQ(OfflineWindow::Instance()->offlineGold,
                     RoomMgr::Instance().GetPerSecondOffline() * static_cast<double>(off));
}

}  // namespace
}  // namespace warden
