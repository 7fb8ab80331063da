/*
 * Checks how the world manager switches between worlds by sliding them along Z. NextWorld or
 * PreWorld makes the target world current at once and places it MAX_POS away; the frames that
 * follow bring it to zero while the old one leaves on the other side. Rooms are released and built
 * when the slide ends, so the cases run 0.3 seconds before they read the room lists. The number of
 * unlocked rooms is saved under a key for each world.
 */
#include "scene_test_support.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"

namespace warden::testing {
namespace {

class WorldViewTest : public SceneTest {
protected:
    // Ask again after each switch: a pointer kept from before still refers to the old world.
    static WorldView* Current() { return WorldMgr::Instance().CurrentWorldView(); }
};

TEST_F(WorldViewTest, TheSavedWorldStandsInPlaceWithItsRoomsBuiltOnce) {
    AddDefaultPrison();
    StoreUnlocked(1, 2);
    StartScene();
    WorldView* world = Current();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->WorldID, 1);
    EXPECT_EQ(world->State(), ItemState::Use);
    EXPECT_EQ(world->Trans->position(), engine::Vec3::Zero());
    EXPECT_TRUE(world->ItemGO->activeInHierarchy());
    EXPECT_EQ(world->RoomCount(), 2);
    EXPECT_EQ(world->RoomViewList().size(), 3u);
    // Two unlocked rooms and the next one to unlock make three. A second build during start-up
    // would show here as a larger number.
    EXPECT_EQ(RoomViewMgr::Instance().roomUseViewList().size(), 3u);
    EXPECT_TRUE(world->HidePointTR && world->ShowPointTR && world->animGate);
}

TEST_F(WorldViewTest, SwitchingSlidesAlongZAndComingBackReusesTheWorld) {
    AddDefaultPrison();
    StoreUnlocked(1, 1);
    StartScene();
    WorldView* first = Current();
    // Created before the switch so that it hears the messages sent when the slide ends.
    MsgRecorder msgs({SendType::CreateNewWorldRoom, SendType::CreateNewWorldSoldier});

    Send::SendMsg(SendType::NextWorld);
    WorldView* second = Current();
    ASSERT_NE(second, first);
    EXPECT_EQ(WorldMgr::Instance().LastWorldView(), first);
    EXPECT_FLOAT_EQ(second->Trans->position().z, WorldMgr::MAX_POS);  // the newcomer enters from +Z
    EXPECT_TRUE(second->RoomViewList().empty());
    // Stops in the middle of the slide: the old world has left zero but not arrived, and no rooms
    // have been announced.
    RunScene(0.1f);
    EXPECT_GT(first->Trans->position().z, -WorldMgr::MAX_POS);
    EXPECT_LT(first->Trans->position().z, 0.f);
    EXPECT_EQ(msgs.Count(SendType::CreateNewWorldRoom), 0);
    RunScene(0.2f);
    EXPECT_FLOAT_EQ(second->Trans->position().z, 0.f);
    EXPECT_FLOAT_EQ(first->Trans->position().z, -WorldMgr::MAX_POS);
    // The old world is switched off and kept, which is what allows the return below to reuse it.
    EXPECT_EQ(first->State(), ItemState::None);
    EXPECT_FALSE(first->ItemGO->activeSelf());
    EXPECT_TRUE(first->RoomViewList().empty());
    EXPECT_EQ(second->RoomViewList().size(), 1u);
    EXPECT_EQ(msgs.Count(SendType::CreateNewWorldRoom), 1);
    EXPECT_EQ(msgs.Count(SendType::CreateNewWorldSoldier), 1);

    Send::SendMsg(SendType::PreWorld);
    EXPECT_EQ(Current(), first);  // the same scene object, reused
    EXPECT_FLOAT_EQ(first->Trans->position().z, -WorldMgr::MAX_POS);  // back: enters from -Z
    EXPECT_TRUE(first->ItemGO->activeSelf());
    RunScene(0.3f);
    EXPECT_FLOAT_EQ(second->Trans->position().z, WorldMgr::MAX_POS);
    // World 1 has one unlocked room, so it shows that room and the next.
    EXPECT_EQ(first->RoomViewList().size(), 2u);
}

TEST_F(WorldViewTest, NoSwitchPastTheFirstOrTheLastWorld) {
    AddDefaultPrison();
    StartScene();
    MsgRecorder msgs({SendType::HideAllView, SendType::WorldChange, SendType::CreateNewWorldRoom});
    // A switch would start tweens for the slide, so an unchanged count shows that none began.
    const int tweens = engine::TweenRunner::Instance().Count();
    Send::SendMsg(SendType::PreWorld);
    EXPECT_EQ(engine::TweenRunner::Instance().Count(), tweens);
    EXPECT_TRUE(msgs.Order().empty());
    EXPECT_FALSE(LocalSave::HasKey("WORLD_ID"));

    // Clears the first run so that the scene can start again from a different saved world.
    ResetGameWorld();
    LocalSave::SetInt("WORLD_ID", 5);
    StartScene();
    WorldView* last = Current();
    ASSERT_EQ(last->WorldID, 5);
    const int before = engine::TweenRunner::Instance().Count();
    Send::SendMsg(SendType::NextWorld);
    EXPECT_EQ(Current(), last);
    EXPECT_EQ(engine::TweenRunner::Instance().Count(), before);
    EXPECT_EQ(msgs.Count(SendType::WorldChange), 0);
    EXPECT_EQ(LocalSave::GetInt("WORLD_ID", 0), 5);
}

TEST_F(WorldViewTest, UnlocksCountForTheShownWorldOnly) {
    AddDefaultPrison();
    StartScene();
    Gold().SetGold(1e9);
    Room(1)->TryUnlockRoom();
    EXPECT_EQ(Current()->RoomCount(), 1);
    EXPECT_EQ(LocalSave::GetInt("ROOM_COUNT_1", 0), 1);
    // The unlock happened in world 1, so the count of world 2 must stay at zero.
    EXPECT_EQ(WorldMgr::Instance().RoomCount(2), 0);
}

TEST_F(WorldViewTest, AnUnlockWithoutAWorldIsReported) {
    AddDefaultPrison();
    // Registers the message handlers without creating a world, which leaves the unlock below with
    // nothing to count for.
    WorldMgr::Instance().InitMsg();
    engine::LogCapture cap;
    // The cast gives the payload the type RoomInfo*; a bare nullptr would be sent as a different
    // type.
    Send::SendMsg(SendType::UnlockNewRoom, static_cast<RoomInfo*>(nullptr));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "currentWorldView is null!"));
    EXPECT_FALSE(LocalSave::HasKey("ROOM_COUNT_1"));
}

}  // namespace
}  // namespace warden::testing
