// A living prison left alone (no taps, no purchases) allocates nothing frame after frame once
// it has warmed up: prisoners queue, eat and wash, staff walk their rounds, rooms pay out,
// gold tips rise and the uprising offer comes round, all on reused memory.
#include "economy/currency_mgr.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "engine/core/random.h"
#include "framework/window_mgr.h"
#include "prison/prisoner_mgr.h"
#include "staff/staff_view_mgr.h"

#include "allocation_counter.h"
#include "game/booted_game.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace warden::testing {
namespace {

class SteadyFrameAllocation : public BootedGame {
protected:
    static constexpr std::uint64_t kSeed = 1;

    // Opens the first `count` rooms of world 1 (building any barrier) at `level`.
    void OpenRooms(int count, int level) {
        CurrencyMgr& gold = CurrencyMgr::Instance();
        for (int position = 1; position <= count; ++position) {
            RoomInfo* room = RoomMgr::Instance().GetRoomInfoFormID(1, position);
            ASSERT_NE(room, nullptr);
            if (room->State() == ROOM_STATE::UNLOCKING) {
                gold.AddCoin(room->roomData->UnlockBarrierCost() + 1);
                room->TryUnlockBarrier();
                room->timeStart = 0;  // the countdown is over
                host->RunFrames(70);
                room->TryOpenBarrier();
            }
            gold.AddCoin(room->roomData->UnlockRoomCost() + 1);
            room->TryUnlockRoom();
            while (room->roomData->GetUpgradeTime() < level) {
                gold.AddCoin(1e30);
                if (!room->UpgradeRoom()) break;
            }
            ASSERT_TRUE(room->IsUnlocked()) << "room " << position;
        }
    }
    static void CloseWindows() {
        const std::vector<std::string> open = WindowMgr::Instance().openList;
        for (const std::string& name : open)
            if (name != "MainWindow") WindowMgr::Instance().CloseWindow(name);
    }
};

TEST_F(SteadyFrameAllocation, IdleFramesOfALivingPrisonAllocateNothing) {
    // One fixed crowd, so that a failure shows again on the next run.
    engine::Random::Seed(kSeed);
    ASSERT_TRUE(EnterMain());
    OpenRooms(7, 30);
    CloseWindows();
    // Warm-up: every figure has walked its rounds and every pool reached its peak.
    host->RunSeconds(600.0);
    ASSERT_GT(PrisonerMgr::Instance().UseViewList.size(), 10u);
    ASSERT_GT(StaffViewMgr::Instance().UseViewList.size(), 0u);

    // (The counter counts: its operator new is in this test program.)
    countAllocations = true;
    delete new std::string(64, 'x');
    countAllocations = false;
    ASSERT_GT(allocations.load(), 0);

    constexpr int kFrames = 60 * 90;  // past an uprising offer, a boost's end and many payouts
    int allocatingFrames = 0;
    int firstFrame = -1;
    long firstCount = 0;
    long total = 0;
    // How many figures there are: the crowd's size drifts with its random walks, and a
    // frame that builds a figure the pools have never needed before may allocate for it.
    auto figures = [] {
        const PrisonerMgr& prisoners = PrisonerMgr::Instance();
        const StaffViewMgr& staff = StaffViewMgr::Instance();
        return prisoners.UseViewList.size() + prisoners.WaitViewList.size() + staff.UseViewList.size() +
               staff.WaitViewList.size();
    };
    int framesBuildingFigures = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const std::size_t before = figures();
        allocations = 0;
        countAllocations = true;
        host->Step();
        countAllocations = false;
        const long n = allocations.load();
        if (figures() > before) {
            ++framesBuildingFigures;
            continue;
        }
        if (n == 0) continue;
        if (allocatingFrames++ == 0) {
            firstFrame = frame;
            firstCount = n;
        }
        total += n;
    }
    EXPECT_LE(framesBuildingFigures, 10);  // the crowd has settled
    EXPECT_EQ(allocatingFrames, 0) << total << " allocations in " << allocatingFrames << " of " << kFrames
                                   << " frames; the first at frame " << firstFrame << " (" << firstCount << ")";
}

}  // namespace
}  // namespace warden::testing
