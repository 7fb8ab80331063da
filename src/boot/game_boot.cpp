#include "boot/game_boot.h"

#include "boot/framework_components.h"
#include "boot/launch.h"
#include "boot/room_kind_views.h"
#include "boot/run_stats.h"
#include "engine/anim/anim_components.h"
#include "engine/assets/asset_store.h"
#include "engine/core/clock.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/application.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/render_components.h"
#include "engine/scene/prefab_stock.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_components.h"
#include "fight/fight_components.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/tool_mgr.h"
#include "framework/ui_root_two_d.h"
#include "framework/util.h"
#include "scene/room_view_mgr.h"
#include "scene/scene_components.h"
#include "screens/ad_overlay_view.h"
#include "screens/coin_flight_view.h"
#include "screens/msg_tip_window.h"
#include "screens/notice_windows.h"
#include "screens/screen_components.h"

namespace warden {
namespace {

constexpr const char* kSaveFailedTip = "Your progress cannot be saved: {0}";

}  // namespace

std::vector<std::string> GameBoot::DefaultAssetRoots() { return {WARDEN_ASSET_DIR, WARDEN_GEN_ASSET_DIR}; }

void GameBoot::RegisterComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    engine::RegisterRenderComponents();
    engine::RegisterNavComponents();
    engine::RegisterPhysicsComponents();
    RegisterFrameworkComponents();
    RegisterSceneComponents();
    RegisterFightComponents();
    RegisterScreenComponents();
    // The room kinds' own view classes (prisoners and staff at work) for the room stack.
    RoomViewMgr::SetViewMaker(&MakeRoomView);
    // What the models ask to show the player (a refusal tip, the offline earnings).
    InstallNoticeWindows();
}

void GameBoot::Start(GameBootOptions options) {
    engine::AssetStore::Instance().SetRoots(options.assetRoots.empty() ? DefaultAssetRoots()
                                                                        : std::move(options.assetRoots));
    if (options.store) LocalSave::SetStore(std::move(options.store));
    RegisterComponents();
    engine::Application::ResetQuitRequest();
    // Values written during a frame are durable by its end.
    engine::FrameLoop::Hooks().commit = [] { LocalSave::Commit(); };
    // A save that keeps failing is shown to the player, not only written to the log.
    LocalSave::SetSaveFailureNotice([](std::string_view reason) { MsgTipWindow::ShowTip(kSaveFailedTip, {reason}); });
    UIRootTwoD::EnsureCreated();
    // The game's own advertisements are drawn above every window.
    AdOverlayView::EnsureCreated();
    // Coins flying into the gold counter, over any window.
    CoinFlightView::EnsureCreated();
    RunStats::Instance().Init();
    Launch::sceneFights = options.sceneFights;
    g_roomsWithPeople = options.scenePeople;
    Launch::Instance();
}

void GameBoot::Shutdown() {
    LocalSave::Commit();
    LocalSave::SetSaveFailureNotice(nullptr);
    engine::FrameLoop::Hooks().commit = nullptr;
    ClearWorld();
    engine::Application::ClearListeners();
    engine::Application::ResetQuitRequest();
    ClearAllRefTables();
    ToolMgr::SetUnitsSource(nullptr, nullptr);
    engine::AssetStore::Instance().ClearCaches();
    // The next game in this process starts from the default options, booted or not.
    Launch::sceneFights = true;
    g_roomsWithPeople = true;
}

void GameBoot::ClearWorld() {
    // The trees built ahead belong to the world (and keep its templates loaded).
    engine::PrefabStock::Instance().Clear();
    SingletonRegistry::DestroyAll();
    engine::Scene::Current().Clear();
    engine::TweenRunner::Instance().KillAll();
    engine::MainRoutines().StopAll();
    engine::Time::Reset();
    Util::ClearCaches();
    engine::NavWorld::Instance().Reset();
    engine::PhysicsWorld::Instance().Reset();
}

}  // namespace warden
