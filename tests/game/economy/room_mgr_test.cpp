/*
 * Checks the room manager's lookups, attack targets, guard unlock, pricing, boost, income sums and
 * saving by driving it with saved values, bus messages and direct room calls. The fixture prepares
 * the prison but leaves StartEconomy to each test, because values that are to be loaded must be in
 * LocalSave first. Room numbers run on across worlds: 1 to 5 lie in world 1, 20 and 21 in world 2,
 * so a room's number and its position within a world differ.
 */
#include "economy_test_support.h"

#include "engine/core/log.h"

#include <cmath>

namespace warden::testing {
namespace {

class RoomMgrTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AddDefaultPrison();
    }
    static void StoreState(int index, ROOM_STATE state) {
        // State keys count from zero and rooms from one: room 1 is stored under ROOM_STATE_KEY_0,
        // room 20 under ROOM_STATE_KEY_19. Call this before StartEconomy, so the state is there to
        // be loaded.
        LocalSave::SetInt("ROOM_STATE_KEY_" + std::to_string(index - 1), static_cast<int>(state));
    }
    static void SetState(int index, ROOM_STATE state) {
        if (state == ROOM_STATE::FIGHT)
            Room(index)->Defensed();
        else
            Room(index)->SetState(state);
    }
};

TEST_F(RoomMgrTest, BuildsOneListPerWorldAndFindsRooms) {
    StartEconomy();
    RoomMgr& mgr = RoomMgr::Instance();
    ASSERT_EQ(mgr.RoomInfoDic().size(), 2u);
    EXPECT_EQ(mgr.RoomInfoDic().at(1).size(), 5u);
    EXPECT_EQ(&mgr.CurrentRoomInfoList(), &mgr.RoomInfoDic().at(1));
    EXPECT_EQ(mgr.GetRoomInfoFormID(2, 2), Room(21));
    EXPECT_EQ(mgr.GetRoomInfoFormID(2, 3), nullptr);
    EXPECT_EQ(mgr.GetRoomInfoFormID(4, 1), nullptr);
    EXPECT_EQ(mgr.GetRoomInfoFormData(Room(3)->roomData), Room(3));
    EXPECT_EQ(mgr.GetRoomInfoFormData(Room(20)->roomData), nullptr);  // not in the shown world
    EXPECT_FALSE(mgr.IsCurrentRoomUnlock());
}

TEST_F(RoomMgrTest, MissingWorldKeepsThePreviousList) {
    // World 3 has no rooms in this prison, so the lookup logs an error and the current list stays
    // empty. An empty list counts as all unlocked and offers no attack target.
    LocalSave::SetInt("WORLD_ID", 3);
    engine::LogCapture cap;
    StartEconomy();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "RoomInfo not contains key: 3"));
    EXPECT_TRUE(RoomMgr::Instance().CurrentRoomInfoList().empty());
    EXPECT_TRUE(RoomMgr::Instance().IsCurrentRoomAllUnlock());
    EXPECT_EQ(RoomMgr::Instance().GetCanFightFloor(nullptr), nullptr);
}

TEST_F(RoomMgrTest, AttackTargetIsTheHighestFreeUnlockedRoom) {
    StartEconomy();
    RoomMgr& mgr = RoomMgr::Instance();
    EXPECT_EQ(mgr.GetCanFightFloor(nullptr), nullptr);  // nothing unlocked
    for (int index = 1; index <= 5; ++index) SetState(index, ROOM_STATE::NORMAL);
    EXPECT_EQ(mgr.GetCanFightFloor(nullptr), Room(5));
    // With room 5 fighting, the search goes down to room 4. A preferred room that is free is taken
    // even when a higher one is free too. Once room 3 is occupied, the answer is room 2 below it,
    // not the free room 4.
    SetState(5, ROOM_STATE::FIGHT);
    EXPECT_EQ(mgr.GetCanFightFloor(nullptr), Room(4));
    EXPECT_EQ(mgr.GetCanFightFloor(Room(3)), Room(3));
    Room(3)->BeOccupied();
    EXPECT_EQ(mgr.GetCanFightFloor(Room(3)), Room(2));
    mgr.ResetRoom();
    EXPECT_EQ(mgr.GetCanFightFloor(nullptr), Room(5));
    EXPECT_TRUE(mgr.IsCurrentRoomAllUnlock());
}

TEST_F(RoomMgrTest, GuardsBecomeAvailableWithTheFourthRoomAndStaySo) {
    StartEconomy();
    Gold().SetGold(1e9);
    RoomMgr& mgr = RoomMgr::Instance();
    for (int index : {1, 2}) Room(index)->TryUnlockRoom();
    RoomInfo* barrier = Room(3);  // UNLOCKING now: buy the barrier, skip it, open it
    barrier->TryUnlockBarrier();
    for (int i = 0; i < 4; ++i) barrier->TrySkipBarrier(false);
    Frame(1.f);
    barrier->TryOpenBarrier();
    ASSERT_EQ(barrier->State(), ROOM_STATE::CLOSE);
    barrier->TryUnlockRoom();
    EXPECT_FALSE(mgr.IsUnlcokSolider());
    EXPECT_EQ(LocalSave::GetInt("IS_UNLOCK_SOLDIER", -1), 0);
    Room(4)->TryUnlockRoom();
    EXPECT_EQ(mgr.GetUnlockRoomCount(), 4);
    EXPECT_TRUE(mgr.IsUnlcokSolider());
    EXPECT_TRUE(mgr.IsRewardSoldier());
    EXPECT_EQ(LocalSave::GetInt("IS_UNLOCK_SOLDIER", -1), 1);

    // The two answers part here: the reward turns false in a world with one open room, while the
    // guards, once unlocked, stay unlocked and stay saved as 1.
    Send::SendMsg(SendType::NextWorld);
    Room(20)->TryUnlockRoom();
    EXPECT_FALSE(mgr.IsRewardSoldier());
    EXPECT_TRUE(mgr.IsUnlcokSolider());
    EXPECT_EQ(LocalSave::GetInt("IS_UNLOCK_SOLDIER", -1), 1);
}

TEST_F(RoomMgrTest, WorldSwitchRepricesTheNewWorldWhileTheOldOneProduces) {
    StoreState(1, ROOM_STATE::NORMAL);
    StoreState(20, ROOM_STATE::NORMAL);
    StartEconomy();
    Send::SendMsg(SendType::TryChangeUpgradeType);  // X10
    MsgRecorder prices({SendType::UpgradePriceChange});
    Send::SendMsg(SendType::NextWorld);
    ASSERT_EQ(prices.Count(SendType::UpgradePriceChange), 1);  // only the unlocked room
    EXPECT_EQ(prices.Last<RoomInfo*>(SendType::UpgradePriceChange, 0), Room(20));
    // The room is at level 1, so ten levels cost the sum from 1 to 11, and maxUpgrade holds that
    // step of 10.
    EXPECT_DOUBLE_EQ(Room(20)->UpgradePrice(), Room(20)->roomData->EconomyMutipleUpgradeCost(1, 11));
    EXPECT_EQ(Room(20)->roomData->maxUpgrade, 10);
    Run(1.f);
    EXPECT_DOUBLE_EQ(Gold().Gold(), 76);  // world 1 still pays
}

TEST_F(RoomMgrTest, MaxStepFollowsEveryGoldChange) {
    StoreState(1, ROOM_STATE::NORMAL);
    StartEconomy();
    for (int i = 0; i < 3; ++i) Send::SendMsg(SendType::TryChangeUpgradeType);  // MAX
    // Going from level 1 to 21 takes 20 upgrades. Rounding up keeps the gold from falling a
    // fraction short of the cost. With no gold the step is 1, not 0.
    Gold().SetGold(std::ceil(Room(1)->roomData->EconomyMutipleUpgradeCost(1, 21)));
    EXPECT_EQ(Room(1)->roomData->maxUpgrade, 20);
    Gold().SetGold(0);
    EXPECT_EQ(Room(1)->roomData->maxUpgrade, 1);
}

TEST_F(RoomMgrTest, SecondBoostRestartsTheFullTime) {
    StartEconomy();
    Send::SendMsg(SendType::OpenBoost);
    Run(250.f);
    EXPECT_EQ(RoomMgr::Instance().GetBoostTime(), 50);
    // 50 seconds are left here, and the second boost sets the clock to 300 instead of adding up to
    // 350.
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_EQ(RoomMgr::Instance().GetBoostTime(), 300);
    Run(299.75f);
    EXPECT_TRUE(RoomMgr::Instance().BoostOpen());
    Frame(0.25f);
    EXPECT_FALSE(RoomMgr::Instance().BoostOpen());
}

TEST_F(RoomMgrTest, IncomeSumsCountUnlockedRoomsOfEveryWorld) {
    StoreState(1, ROOM_STATE::NORMAL);
    StoreState(20, ROOM_STATE::NORMAL);
    // This key carries the room number itself, unlike the state key. Offline income is half the
    // online 10, and a 30 second reward is 30 * 10 = 300.
    LocalSave::SetInt("RoomUpgradeTime_20", 9);
    StartEconomy();
    RoomMgr& mgr = RoomMgr::Instance();
    EXPECT_DOUBLE_EQ(mgr.GetPerSecond(), 10);
    EXPECT_DOUBLE_EQ(mgr.GetPerSecondOffline(), 5);
    EXPECT_DOUBLE_EQ(mgr.GetSecondRewardGold(30.f), 300);
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_DOUBLE_EQ(mgr.GetPerSecond(), 10);  // the boost is not income
}

TEST_F(RoomMgrTest, SaveAllSkipsLockedRooms) {
    StoreState(1, ROOM_STATE::NORMAL);
    StartEconomy();
    Send::SendMsg(SendType::SaveData);
    // Barrier keys count from zero and upgrade keys from one, so suffixes 0 and 1 here both belong
    // to room 1, and suffixes 1 and 2 below both belong to the locked room 2.
    EXPECT_TRUE(LocalSave::HasKey("BARRIER_TIME_START_0"));
    EXPECT_TRUE(LocalSave::HasKey("RoomUpgradeTime_1"));
    EXPECT_FALSE(LocalSave::HasKey("BARRIER_TIME_START_1"));
    EXPECT_FALSE(LocalSave::HasKey("RoomUpgradeTime_2"));
    EXPECT_FALSE(LocalSave::HasKey("ADS_TIME_0"));  // no cool-down set
}

}  // namespace
}  // namespace warden::testing
