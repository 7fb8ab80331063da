// World switches in the whole game, headless: a quick return to the world being left keeps
// that world whole (its rooms rebuilt once, their prisoners back).
#include "economy/currency_mgr.h"
#include "economy/room_data.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "framework/send.h"
#include "prison/room_cell_view.h"
#include "prison/room_cell_view_point.h"
#include "prison/room_hall_view.h"
#include "prison/wait_point_proxy.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"
#include "scene/world_mgr.h"
#include "scene/world_view.h"
#include "staff/room_staff_view.h"

#include "game/booted_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace warden::testing {
namespace {

class WorldSwitchBoot : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(EnterMain());
    }
    static RoomInfo* Room(int position) { return RoomMgr::Instance().GetRoomInfoFormID(1, position); }
    static RoomView* ViewOf(int position) { return RoomViewMgr::Instance().GetUseRoomViewFromInfo(Room(position)); }
    static void UnlockRooms(int count) {
        for (int i = 1; i <= count; ++i) {
            CurrencyMgr::Instance().SetGold(1e12);
            Room(i)->TryUnlockRoom();
        }
        CurrencyMgr::Instance().SetGold(1000);
    }
    // The hall, the cells, the dining room and the kitchen open; the cells at level 20 house
    // two prisoners.
    static void OpenFourRooms() {
        UnlockRooms(4);
        Room(2)->roomData->Upgrade(19);
        Send::SendMsg(SendType::UpgradeRoomLevel, Room(2));
    }
    static int HallPrisoners() {
        auto* hall = dynamic_cast<RoomHallView*>(ViewOf(1));
        if (!hall) return -1;
        int count = static_cast<int>(hall->tempPrisonerList.size());  // served, on the way out
        for (const WaitPointProxy* point : hall->waitPointList) count += static_cast<int>(point->prisonerViewList.size());
        return count;
    }
    static int KitchenStaff() {
        auto* kitchen = dynamic_cast<RoomStaffView*>(ViewOf(4));
        return kitchen ? static_cast<int>(kitchen->staffViewList.size()) : -1;
    }
    static int CellPrisoners() {
        auto* cells = dynamic_cast<RoomCellView*>(ViewOf(2));
        if (!cells) return -1;
        int count = 0;  // the residents themselves (the room's own count adds one to the first cell)
        for (const CellPointView* cell : cells->cellPointList) count += static_cast<int>(cell->prisonerViewList.size());
        return count;
    }
    // Every view in use appears once, shows a room of the shown world and sits in that world.
    static void ExpectBuiltOnce(const WorldView& world, size_t rooms) {
        const auto& used = RoomViewMgr::Instance().roomUseViewList();
        EXPECT_EQ(used.size(), rooms);
        EXPECT_EQ(world.RoomViewList().size(), rooms);
        EXPECT_EQ(std::set<RoomView*>(used.begin(), used.end()).size(), used.size());
        std::set<const RoomInfo*> shown;
        for (const RoomView* view : used) {
            ASSERT_NE(view->roomInfo, nullptr);
            shown.insert(view->roomInfo);
            EXPECT_NE(std::find(world.RoomViewList().begin(), world.RoomViewList().end(), view),
                      world.RoomViewList().end());
        }
        EXPECT_EQ(shown.size(), used.size());
    }
};

TEST_F(WorldSwitchBoot, BackWithinTheSlideLeavesTheWorldWhole) {
    OpenFourRooms();
    host->RunSeconds(12.0);
    WorldView* first = WorldMgr::Instance().CurrentWorldView();
    ASSERT_NE(first, nullptr);
    ASSERT_GT(HallPrisoners(), 0);
    ASSERT_GT(CellPrisoners(), 0);
    ASSERT_GT(KitchenStaff(), 0);
    const size_t rooms = RoomViewMgr::Instance().roomUseViewList().size();  // four open, the locked next
    ASSERT_EQ(rooms, 5u);

    Send::SendMsg(SendType::NextWorld);
    host->RunSeconds(0.05);
    Send::SendMsg(SendType::PreWorld);
    ASSERT_EQ(WorldMgr::Instance().CurrentWorldView(), first);
    EXPECT_EQ(first->State(), ItemState::Use);
    EXPECT_TRUE(first->ItemGO->activeSelf());

    host->RunSeconds(0.3);  // the slide back ends: the rooms are built
    EXPECT_FLOAT_EQ(first->Trans->position().z, 0.f);
    ExpectBuiltOnce(*first, rooms);
    EXPECT_EQ(WorldMgr::Instance().GetWorldView(2)->State(), ItemState::None);
    EXPECT_GT(CellPrisoners(), 0);
    EXPECT_GT(KitchenStaff(), 0);

    host->RunSeconds(9.0);  // the hall's next arrival
    EXPECT_GT(HallPrisoners(), 0);
    EXPECT_GT(CellPrisoners(), 0);
    EXPECT_GT(KitchenStaff(), 0);
    ExpectBuiltOnce(*first, rooms);
}

// Back and forth several times inside the slides ends in the last world asked for, whole.
TEST_F(WorldSwitchBoot, SwitchesFasterThanTheSlideEndInTheLastWorld) {
    OpenFourRooms();
    host->RunSeconds(1.0);
    WorldView* first = WorldMgr::Instance().CurrentWorldView();
    for (SendType step : {SendType::NextWorld, SendType::PreWorld, SendType::NextWorld, SendType::PreWorld}) {
        Send::SendMsg(step);
        host->RunSeconds(0.05);
    }
    host->RunSeconds(0.4);
    ASSERT_EQ(WorldMgr::Instance().CurrentWorldView(), first);
    ExpectBuiltOnce(*first, 5u);
    EXPECT_GT(CellPrisoners(), 0);
    host->RunSeconds(9.0);
    EXPECT_GT(HallPrisoners(), 0);
}

}  // namespace
}  // namespace warden::testing
