// The loading step builds ahead what the shown world will take from the pool: every room
// kind without a view, the prisoners and the figures; moving to another world tops it up.
#include "boot/world_prebuild.h"

#include "economy/room_data.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "economy/world_state.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab_stock.h"
#include "fight/soldier_view_mgr.h"
#include "framework/object_pool.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "prison/prisoner_mgr.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"
#include "scene/world_mgr.h"

#include "game/booted_game.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace warden::testing {
namespace {

class WorldPrebuild : public BootedGame {
protected:
    static bool HasView(int kind) {
        const RoomViewMgr& views = RoomViewMgr::Instance();
        auto ofKind = [kind](const RoomView* v) { return v->Kind() == kind; };
        return std::any_of(views.roomUseViewList().begin(), views.roomUseViewList().end(), ofKind) ||
               std::any_of(views.roomWaitViewList().begin(), views.roomWaitViewList().end(), ofKind);
    }
    // Every room kind of the shown world has a view or a tree waiting for one.
    static void ExpectEveryRoomKindReady() {
        for (const RoomInfo* room : RoomMgr::Instance().CurrentRoomInfoList()) {
            const int kind = room->roomData->refGenerator->NameIndex;
            const std::size_t waiting = ObjectPool::Instance().ReadyCount(RoomViewMgr::TemplateName(kind));
            EXPECT_TRUE(HasView(kind) || waiting == 1) << "kind " << kind << " waiting " << waiting;
        }
    }
    static std::size_t PrisonerTrees() {
        std::size_t n = 0;
        for (int k = 1; k <= PrisonerMgr::kTemplateCount; ++k)
            n += ObjectPool::Instance().ReadyCount(PrisonerMgr::TemplateName(k));
        return n;
    }
    static const SoldierInfo* GuardNotYetWon() {
        for (const SoldierInfo* guard : SoldierMgr::Instance().SoldierInfoList())
            if (!guard->IsSoldierUnlock()) return guard;
        return nullptr;
    }
};

TEST_F(WorldPrebuild, TheLoadedWorldFindsItsRoomsPrisonersAndFiguresBuilt) {
    ASSERT_TRUE(EnterMain());
    ExpectEveryRoomKindReady();
    EXPECT_GT(engine::PrefabStock::Instance().Count(ObjectPool::Instance().GODic.at("Room_3")), 0u);

    // Every prisoner came from the stock or is still in it.
    const PrisonerMgr& prisoners = PrisonerMgr::Instance();
    const WorldPrebuildCounts counts = DefaultWorldPrebuildCounts();
    EXPECT_EQ(PrisonerTrees() + prisoners.UseViewList.size() + prisoners.WaitViewList.size(),
              counts.prisonersPerTemplate * PrisonerMgr::kTemplateCount);
    const SoldierInfo* guard = GuardNotYetWon();
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(ObjectPool::Instance().ReadyCount(guard->GetSoldierName()), 1u);
    EXPECT_EQ(ObjectPool::Instance().ReadyCount("Click"), counts.tapTipsEach);

    // The next room's view is the tree built ahead, placed and awake.
    RoomInfo* third = RoomMgr::Instance().GetRoomInfoFormID(1, 3);
    ASSERT_NE(third, nullptr);
    const std::size_t waiting = ObjectPool::Instance().ReadyCount("Room_3");
    RoomViewMgr::Instance().CreateRoomView(third, WorldMgr::Instance().CurrentWorldView());
    RoomView* view = RoomViewMgr::Instance().GetUseRoomViewFromInfo(third);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ObjectPool::Instance().ReadyCount("Room_3"), waiting - 1);
    EXPECT_EQ(view->ItemGO->name(), "Room_3(Clone)");
    EXPECT_TRUE(view->ItemGO->activeInHierarchy());

    // The next world is loaded the same way; the reset at the end leaves no tree behind.
    Send::SendMsg(SendType::NextWorld);
    ASSERT_EQ(WorldState::Instance().WorldID(), 2);
    ExpectEveryRoomKindReady();
    Shutdown();
    EXPECT_EQ(engine::PrefabStock::Instance().Total(), 0u);
}

// Booted as the balance simulator boots: plain rooms, fights through the stand-in.
class WorldPrebuildPlain : public WorldPrebuild {
protected:
    void SetUp() override {
        setup.sceneFights = false;
        setup.scenePeople = false;
        WorldPrebuild::SetUp();
    }
};

TEST_F(WorldPrebuildPlain, TheSimulatorsPlainRoomsBuildNoPeopleOrFigures) {
    ASSERT_TRUE(EnterMain());
    ExpectEveryRoomKindReady();
    EXPECT_EQ(PrisonerTrees(), 0u);
    EXPECT_EQ(ObjectPool::Instance().ReadyCount("Soldier1002"), 0u);
}

}  // namespace
}  // namespace warden::testing
