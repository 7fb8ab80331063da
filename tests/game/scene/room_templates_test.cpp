// The room and world templates carry every child and component the views look up.
#include "scene_test_support.h"

#include "boot/room_kind_views.h"
#include "engine/anim/animator.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "framework/object_pool.h"
#include "framework/recycle_go_proxy.h"
#include "scene/soldier_click_proxy.h"

namespace warden::testing {
namespace {

// Builds the views straight from the pooled templates, one room kind or world at a time, and
// checks the pointers each view has bound. It adds no state of its own to the scene fixture, so
// each test sets up what it needs.
class RoomTemplatesTest : public SceneTest {};

TEST_F(RoomTemplatesTest, EveryRoomKindHasItsPanelPointsAndDecorations) {
    AddDefaultPrison();
    // StartScene is not called here; the loop takes each template from the pool and makes its view
    // by hand.
    StartEconomy();
    // Containers of each kind's agents.
    const std::vector<std::vector<const char*>> kindPaths = {
        {"Root/WaitPoint/Point0/worker"},
        {"Root/Points/Cell0/Spot0"},
        {"Root/WaitPoints/Point0/worker", "Root/Points/Chair1_0/PrisonPoint", "Root/Points/Chair1_0/PlatePoint"},
        {"Root/Points/Point0"},
        {"Root/Points/Point0"},
        {"Root/Points/Cell0/Spot0"},
        {"Root/Room/sprinklerRoot/Shower0/Effect", "Root/Room/sprinklerRoot/Shower0/Spawn", "Root/Room/HidePoint"},
        {"Root/Room/WashPoints/Machine0/Point", "Root/Room/sitPoints/Seat0"},
        {"Root/Room/CheckPoint/Bed0"},
        {"Root/Room/points/Point0"},
    };
    for (int kind = 1; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        // A fresh capture for each kind, opened before the template is fetched, so errors from
        // building one view are not counted against the next.
        engine::LogCapture cap;
        engine::GameObject* go = ObjectPool::Instance().Get("Room", RoomViewMgr::TemplateName(kind), false);
        // ASSERT stops the whole test, since everything below dereferences this object; the kinds
        // after a failing one are then not checked.
        ASSERT_NE(go, nullptr);
        auto view = MakeRoomView(kind, go);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->enterPoint && view->exitPoint && view->copPoint && view->rootTR && view->floorTR &&
                    view->lockBandGO);
        EXPECT_EQ(view->floorList.size(), 2u);
        EXPECT_EQ(view->roomLevelList.size(), 4u);
        RoomUI& ui = view->Panel();
        // The widgets have different pointer types, so they are gathered as const void* to share
        // one loop. A failure prints only the index, counted from 0 in this order: "widget 8" is
        // txtMul.
        const void* widgets[] = {ui.roomView, ui.lockView, ui.barrierView, ui.barrierUnlockGO, ui.barrierProgressGO,
                                 ui.barrierOpenGO, ui.btnUnlock, ui.btnBarrierUnlock, ui.txtMul, ui.addGoldTR,
                                 ui.addProfitTR, ui.addLevelTR, ui.effectTR, ui.txtRoomName, ui.txtUpgradeProcess,
                                 ui.txtCoinValue, ui.txtUpgradePrice, ui.txtUpgradeTime, ui.imgIcomeFill, ui.imgFight,
                                 ui.processUpgrade, ui.txtMilestone, ui.imgMilestone, ui.btnManager, ui.btnUpgrade, ui.imgUpgrade, ui.fillEffectGO,
                                 ui.teachUpgradeGO, ui.imgLock, ui.txtPriceUnlock, ui.teachUnlockGO,
                                 ui.txtBarrierUnlockGold, ui.txtBarrierUnlockTime, ui.btnBarrierAD, ui.txtBarrierAD,
                                 ui.txtBarrierProgressAD, ui.txtBarrierProgressTime, ui.imgBarrierProgressFill,
                                 ui.btnBarrierOpen};
        for (size_t i = 0; i < std::size(widgets); ++i) EXPECT_NE(widgets[i], nullptr) << "widget " << i;
        EXPECT_EQ(ui.starList.size(), 5u);
        // The three progress bars must also be of the Filled type, which the null checks above
        // cannot tell.
        EXPECT_EQ(ui.imgIcomeFill->type, engine::ImageType::Filled);
        EXPECT_EQ(ui.processUpgrade->type, engine::ImageType::Filled);
        EXPECT_EQ(ui.imgBarrierProgressFill->type, engine::ImageType::Filled);
        auto* canvas = ui.ItemGO->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        // A world-space canvas has its place among the rooms, so the panel scrolls with its room
        // instead of staying fixed on the screen.
        EXPECT_EQ(canvas->mode, engine::CanvasMode::WorldSpace);
        EXPECT_NE(view->GuardButton().animSoldier, nullptr);
        // Kinds count from 1 and the table from 0: kind 8 reads entry 7, the machine's point and
        // the bench seat.
        for (const char* path : kindPaths[static_cast<size_t>(kind - 1)])
            EXPECT_NE(Util::GetChildControl(go, path), nullptr) << path;
        // Checked last, so an error logged by any step above for this kind fails it, even when
        // every pointer was found.
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(RoomTemplatesTest, TipsRecycleThemselvesAndWorldsCarryTheirGate) {
    for (const char* name : {"txtAddGold", "txtProfit", "txtAddLevel"}) {
        engine::GameObject* tip = ObjectPool::Instance().Get("Room", name, false);
        ASSERT_NE(tip, nullptr) << name;
        EXPECT_NE(tip->GetComponent<RecycleGOProxy>(), nullptr) << name;
        EXPECT_NE(tip->GetComponent<engine::Text>(), nullptr) << name;
    }
    for (int n = 1; n <= 5; ++n) {
        engine::GameObject* go = ObjectPool::Instance().Get("Env", "World" + std::to_string(n), false);
        ASSERT_NE(go, nullptr) << n;
        WorldView view(go, n);
        // The rooms must hang from a transform other than the world's own.
        EXPECT_NE(view.roomRootTR, view.Trans) << n;
        EXPECT_TRUE(view.HidePointTR && view.ShowPointTR && view.animGate) << n;
        view.ShowGateAnim();
        // One short frame lets the animator update before its state is read.
        engine::FrameLoop::RunFrame(0.02f);
        EXPECT_EQ(view.animGate->currentState(), "Show") << n;
        // Hidden only after "Show" was seen, so the "Idle" below proves a return and not merely a
        // gate that never moved.
        view.HideGateAnim();
        engine::FrameLoop::RunFrame(0.02f);
        EXPECT_EQ(view.animGate->currentState(), "Idle") << n;
    }
}

}  // namespace
}  // namespace warden::testing
