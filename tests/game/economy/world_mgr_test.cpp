/*
 * Steps the shown world with PreWorld and NextWorld messages and checks the limits at 1 and 5, the
 * saved world number and the unlocked-room count kept for each world. A step past either end is
 * dropped whole: no message, no save.
 */
#include "economy_test_support.h"

#include "engine/core/log.h"

namespace warden::testing {
namespace {

class WorldMgrTest : public EconomyTest {};

TEST_F(WorldMgrTest, StepsBetweenWorldsWithinOneToFive) {
    WorldMgr& worlds = WorldMgr::Instance();
    worlds.Init();
    EXPECT_EQ(worlds.WorldID(), 1);
    EXPECT_TRUE(worlds.IsMiniWorld());
    for (int w = 1; w <= 5; ++w) EXPECT_EQ(worlds.RoomCount(w), 0);

    MsgRecorder msgs({SendType::HideAllView, SendType::WorldChange});
    msgs.WithOrder();
    Send::SendMsg(SendType::PreWorld);  // already the first world
    EXPECT_TRUE(msgs.Order().empty());
    EXPECT_FALSE(LocalSave::HasKey("WORLD_ID"));

    Send::SendMsg(SendType::NextWorld);
    EXPECT_EQ(worlds.WorldID(), 2);
    EXPECT_EQ(LocalSave::GetInt("WORLD_ID", 0), 2);
    EXPECT_EQ(msgs.Order(), (std::vector<SendType>{SendType::HideAllView, SendType::WorldChange}));

    // Starting from world 2, three of these five steps reach world 5 and the last two do nothing.
    // With the first step from 1 to 2 that makes four WorldChange posts.
    for (int i = 0; i < 5; ++i) Send::SendMsg(SendType::NextWorld);
    EXPECT_EQ(worlds.WorldID(), 5);
    EXPECT_TRUE(worlds.IsMaxWorld());
    EXPECT_EQ(msgs.Count(SendType::WorldChange), 4);
    Send::SendMsg(SendType::PreWorld);
    EXPECT_EQ(worlds.WorldID(), 4);
    EXPECT_FALSE(worlds.IsMaxWorld() || worlds.IsMiniWorld());
}

TEST_F(WorldMgrTest, CountsUnlockedRoomsOfTheShownWorld) {
    AddDefaultPrison();
    StartEconomy();
    Gold().SetGold(1e9);
    Room(1)->TryUnlockRoom();
    Room(2)->TryUnlockRoom();
    Send::SendMsg(SendType::NextWorld);
    Room(20)->TryUnlockRoom();
    EXPECT_EQ(WorldMgr::Instance().RoomCount(1), 2);
    EXPECT_EQ(LocalSave::GetInt("ROOM_COUNT_2", -1), 1);
}

TEST_F(WorldMgrTest, StoredWorldIsResumedAndADamagedOneShowsWorldOne) {
    LocalSave::SetInt("WORLD_ID", 3);
    WorldMgr::Instance().Init();
    EXPECT_EQ(WorldMgr::Instance().WorldID(), 3);
    // The managers are reset so that the next Init reads the stored number again. A 9 lies outside
    // 1 to 5 and falls back to world 1 with a warning.
    ResetGameWorld();
    LocalSave::SetInt("WORLD_ID", 9);
    engine::LogCapture cap;
    WorldMgr::Instance().Init();
    EXPECT_EQ(WorldMgr::Instance().WorldID(), 1);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "WORLD_ID holds 9, not a world; showing world 1"));
}

}  // namespace
}  // namespace warden::testing
