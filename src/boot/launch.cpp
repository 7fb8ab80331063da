#include "boot/launch.h"

#include "boot/game_state_mgr.h"
#include "boot/world_prebuild.h"
#include "economy/battle_mgr.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/platform/application.h"
#include "fight/enemy_view_mgr.h"
#include "fight/headless_fight.h"
#include "fight/soldier_view_mgr.h"
#include "framework/co_delegator.h"
#include "framework/local_asset_mgr.h"
#include "framework/object_pool.h"
#include "framework/rate_mgr.h"
#include "framework/ref_data_mgr.h"
#include "framework/send.h"
#include "framework/settings_mgr.h"
#include "framework/sound_mgr.h"
#include "guards/soldier_mgr.h"
#include "prison/prisoner_mgr.h"
#include "scene/camera_view_mgr.h"
#include "scene/room_view_mgr.h"
#include "scene/world_mgr.h"
#include "screens/sound_director.h"
#include "services/ad_manager.h"
#include "services/store_rating_prompt.h"
#include "staff/staff_view_mgr.h"
#include "uprising/enemy_mgr.h"

#include <clocale>
#include <locale>

namespace warden {

Launch::Launch() = default;
Launch::~Launch() = default;

void Launch::OnSingletonAwake() {
    engine::Log::Info(" Launch Awake Begin......");
    engine::Log::Info(" TavrinFrameWork Version:0.1.9");
    // Every number in the game is read and written with a point as decimal separator.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    if (engine::Application::keepScreenOn) engine::Application::keepScreenOn(true);
    if (!gameObject().GetComponent<CoDelegator>()) gameObject().AddComponent<CoDelegator>();
    if (!gameObject().GetComponent<SoundMgr>()) gameObject().AddComponent<SoundMgr>();
    // What the player hears for each event, and which music loop plays.
    if (!gameObject().GetComponent<SoundDirector>()) gameObject().AddComponent<SoundDirector>();
    gameObject().setPersistent(true);
    // The advertising bundle's entry point lives beside the start-up object for the run.
    AdManager::EnsureCreated();
    focusListener_ = engine::Application::AddFocusListener([this](bool focus) { OnApplicationFocus(focus); });
    quitListener_ = engine::Application::AddQuitListener([this] { OnApplicationQuit(); });
}

void Launch::OnDestroy() {
    fightStandIn_.reset();
    if (worldChangeBound_ && Send::HasInstance())
        Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Bind<&Launch::OnWorldChange>(this));
    worldChangeBound_ = false;
    engine::Application::RemoveListener(focusListener_);
    engine::Application::RemoveListener(quitListener_);
    SingletonBehavior<Launch>::OnDestroy();
}

void Launch::Start() { CoDelegator::Instance().Coroutine(InitClient()); }

engine::Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    co_await RefDataMgr::Instance().Init();
    LocalAssetMgr::Instance().Preload();
    InitLogic();
}

void Launch::InitLogic() {
    // Later managers read earlier ones while they initialise: this order binds. Managers of
    // the prison, guards and uprisings join the list as they are built.
    ObjectPool::Instance().Init();
    RateMgr::Instance().Init();
    InstallStoreRatingPrompt();
    WorldMgr::Instance().Init();
    BattleMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    SettingsMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    PrisonerMgr::Instance().Init();
    StaffViewMgr::Instance().Init();
    RoomMgr::Instance().Init();
    TeachMgr::Instance().Init();
    BoostMgr::Instance().Init();
    RoomViewMgr::Instance().Init();
    CameraViewMgr::Instance().Init();
    SoldierMgr::Instance().Init();
    EnemyMgr::Instance().Init();
    if (sceneFights) {
        SoldierViewMgr::Instance().Init();
        EnemyViewMgr::Instance().Init();
    } else {
        fightStandIn_ = std::make_unique<HeadlessFight>();
    }
    // Still loading: what the world will take from the pool during play is built now.
    PrebuildWorld();
    Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Bind<&Launch::OnWorldChange>(this));
    worldChangeBound_ = true;
    initialised_ = true;
    GameStateMgr::Instance().SwitchState(GameState::Main);
}

void Launch::Update() {
    if (!BattleMgr::HasInstance() || BattleMgr::Instance().state != BattleState::Game) return;
    BoostMgr::Instance().Update();
    RoomMgr::Instance().Update();
    RoomViewMgr::Instance().Update();
    CameraViewMgr::Instance().Update();
    PrisonerMgr::Instance().Update();
    StaffViewMgr::Instance().Update();
    SoldierMgr::Instance().Update();
    EnemyMgr::Instance().Update();
    if (fightStandIn_) {
        fightStandIn_->Update(engine::Time::deltaTime());
    } else {
        SoldierViewMgr::Instance().Update();
        EnemyViewMgr::Instance().Update();
    }
}

// Moving to another world is a loading step too; the room models have switched by now.
void Launch::OnWorldChange(MsgArgs) { PrebuildWorld(); }

void Launch::OnApplicationFocus(bool hasFocus) {
    OfflineMgr::Instance().OnPause(!hasFocus);
    if (!hasFocus) Send::SendMsg(SendType::SaveData);
}

void Launch::OnApplicationQuit() {
    OfflineMgr::Instance().OnPause(true);
    Send::SendMsg(SendType::SaveData);
}

}  // namespace warden
