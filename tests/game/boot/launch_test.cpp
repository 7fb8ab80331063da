/*
 * Boots the whole game on a headless host and checks its launch, focus, quit, state switching and
 * shutdown. The fixture builds a new host and preference store for each test and starts the game,
 * but the boot itself runs only once the host is stepped. Tests then act through the host (focus,
 * quit, moving the wall clock) and read the results from singletons, stored preferences, captured
 * log lines and counted messages. The last two tests use no fixture, so they destroy the
 * singletons themselves.
 */
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "boot/launch.h"
#include "economy/battle_mgr.h"
#include "economy/offline_mgr.h"
#include "engine/core/log.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "framework/settings_mgr.h"
#include "framework/window_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace warden;

// Counts SaveData posts.
struct SaveCounter {
    int count = 0;
    void OnSaveData(MsgArgs) { ++count; }
    // Counting starts here, so tests that call this after reaching Main leave out whatever the
    // boot posted.
    void Listen() { Send::RegisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&SaveCounter::OnSaveData>(this)); }
};

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HeadlessHost::Options options;
        // The host's clock counts microseconds while the stored leaving moment is in whole
        // seconds, so this start reads back as "1800000000".
        options.wallStart = 1'800'000'000LL * 1'000'000;  // a fixed, known moment
        host = std::make_unique<engine::HeadlessHost>(options);
        GameBootOptions boot;
        auto store = std::make_unique<engine::MemoryPrefsStore>();
        storePtr = store.get();
        boot.store = std::move(store);
        GameBoot::Start(std::move(boot));
    }
    // The game shuts down while its host and store still exist; the store is dropped last.
    void TearDown() override {
        GameBoot::Shutdown();
        host.reset();
        LocalSave::SetStore(nullptr);
    }
    void RunUntilMain() {
        // The limit makes a boot that never reaches Main fail here instead of running on forever.
        ASSERT_TRUE(host->RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 120));
    }

    std::unique_ptr<engine::HeadlessHost> host;
    engine::MemoryPrefsStore* storePtr = nullptr;
};

TEST_F(LaunchTest, BootsThroughLoadingIntoMainAndStartsTheGame) {
    engine::LogCapture cap;
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::None);
    // First frame: Start runs InitClient; the tables load synchronously, so Main follows
    // within the same frame.
    host->Step();
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    // Loading and Main both pass within the one step, so the previous state is what shows that
    // Loading was really entered.
    EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Loading);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("LoadingWindow"));
    EXPECT_EQ(WindowMgr::Instance().OpenedHistory(), (std::vector<std::string>{"LoadingWindow", "MainWindow"}));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "RefDataMgr Init Start!!!"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "RefDataMgr Init End!!!"));
    EXPECT_FALSE(RefGenerator::cacheMap.empty());
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
}

TEST_F(LaunchTest, StartupSettingsAndLogLines) {
    // The fixture's own start has already logged by now, so the game is shut down and started
    // again with the capture in place.
    engine::LogCapture cap;
    GameBoot::Shutdown();
    GameBootOptions boot;
    GameBoot::Start(std::move(boot));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, " Launch Awake Begin......"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, " TavrinFrameWork Version:0.1.9"));
    EXPECT_TRUE(Launch::Instance().gameObject().persistent());
}

TEST_F(LaunchTest, FirstFocusBeforeInitIsIgnoredAndPostsNoSave) {
    SaveCounter saves;
    saves.Listen();
    host->SendFocus(true);
    EXPECT_EQ(saves.count, 0);
    EXPECT_FALSE(LocalSave::HasKey("OfflineDate"));
    RunUntilMain();
    // Entering Main settles the (first) return: the leaving moment is recorded as now.
    EXPECT_EQ(LocalSave::GetString("OfflineDate", ""), "1800000000");
}

TEST_F(LaunchTest, FocusLossPostsOneSaveAndReturnSettlesOfflineTime) {
    RunUntilMain();
    SaveCounter saves;
    saves.Listen();
    engine::LogCapture cap;
    host->SendFocus(false);
    EXPECT_EQ(saves.count, 1);
    const std::string left = LocalSave::GetString("OfflineDate", "");
    // With leaving at T, the return at T+40 logs 40 and moves the stored moment to T+40, which is
    // why a return posts no save yet still changes the store.
    host->wallClock().AdvanceSeconds(40);
    host->SendFocus(true);
    EXPECT_EQ(saves.count, 1);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "OffTime :40"));
    EXPECT_EQ(std::stoll(LocalSave::GetString("OfflineDate", "")), std::stoll(left) + 40);
    // Losing focus twice rewrites the leaving moment with the later one.
    host->SendFocus(false);
    // No return comes between these two losses, so the stored moment goes from T+40 to T+45.
    host->wallClock().AdvanceSeconds(5);
    host->SendFocus(false);
    EXPECT_EQ(std::stoll(LocalSave::GetString("OfflineDate", "")), std::stoll(left) + 45);
}

TEST_F(LaunchTest, QuitWithoutFocusLossRecordsLeavingAndSaves) {
    RunUntilMain();
    SaveCounter saves;
    saves.Listen();
    host->wallClock().AdvanceSeconds(100);
    const std::int64_t before = std::stoll(LocalSave::GetString("OfflineDate", "0"));
    host->SendQuit();
    EXPECT_EQ(saves.count, 1);
    // At least 100, not exactly: the earlier value was stored on entering Main, and time run since
    // then would add to it.
    EXPECT_GE(std::stoll(LocalSave::GetString("OfflineDate", "0")), before + 100);
}

TEST_F(LaunchTest, SwitchingToTheSameStateIsAnErrorWithoutEffect) {
    RunUntilMain();
    engine::LogCapture cap;
    BattleMgr::Instance().state = BattleState::Wait;  // would become Game again if StartBattle ran
    GameStateMgr::Instance().SwitchState(GameState::Main);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "The Same State, Please Check Code"));
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
    // A switch that went through would have put Main here, as the boot put Loading.
    EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Loading);
}

TEST_F(LaunchTest, UndefinedStateIsReportedAfterClosingTheGroups) {
    RunUntilMain();
    engine::LogCapture cap;
    // The old state's windows close before the new state is looked up, so even a value with no
    // handling loses MainWindow.
    GameStateMgr::Instance().SwitchState(static_cast<GameState>(7));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Undefined:7"));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("MainWindow"));  // its group was closed
}

TEST_F(LaunchTest, SecondLaunchObjectDestroysItself) {
    host->Step();
    engine::LogCapture cap;
    engine::GameObject* extra = engine::Scene::Current().CreateObject("extra");
    // The duplicate check runs inside this call: the object already counts as destroyed with no
    // further step.
    extra->AddComponent<Launch>();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "has instance destory Launch"));
    EXPECT_TRUE(extra->destroyed());
    EXPECT_FALSE(Launch::Instance().gameObject().destroyed());
}

TEST_F(LaunchTest, ShutdownLeavesNothingAndAGameStartsAgain) {
    RunUntilMain();
    GameBoot::Shutdown();
    EXPECT_EQ(engine::Scene::Current().rootCount(), 0);
    // An empty registry means the next start builds its managers anew, with no state carried over.
    EXPECT_TRUE(SingletonRegistry::CreationOrder().empty());
    GameBootOptions boot;
    GameBoot::Start(std::move(boot));
    RunUntilMain();
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MainWindow"));
}

TEST(SettingsMgr, DefaultsOnAndStoresOneOrZero) {
    LocalSave::SetStore(std::make_unique<engine::MemoryPrefsStore>());
    EXPECT_TRUE(SettingsMgr::Instance().OpenMusic());
    EXPECT_TRUE(SettingsMgr::Instance().OpenVirate());
    SettingsMgr::Instance().SetOpenMusic(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(LocalSave::GetInt("OpenMusic", -1), 0);
    EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
    LocalSave::SetInt("OpenVirate", 2);  // only 1 reads as on
    EXPECT_FALSE(SettingsMgr::Instance().OpenVirate());
    SingletonRegistry::DestroyAll();
    LocalSave::SetStore(nullptr);
}

TEST(BattleMgr, StepButtonCyclesThroughTheFourStepsAndPostsEachChange) {
    struct Counter {
        int n = 0;
        void On(MsgArgs) { ++n; }
    } changes;
    // Runs before the counter registers, so only changes caused by the messages below are counted.
    BattleMgr::Instance().Init();
    Send::RegisterMsg(SendType::UpgradeTypeChange, BroadcastCallBack::Bind<&Counter::On>(&changes));
    EXPECT_EQ(BattleMgr::Instance().UpgradeType(), UPGRADE_TYPE::X1);
    // From X1 four messages give X10, X50, MAX and X1 again; the wrap back posts a change too,
    // hence 4.
    const UPGRADE_TYPE expected[] = {UPGRADE_TYPE::X10, UPGRADE_TYPE::X50, UPGRADE_TYPE::MAX, UPGRADE_TYPE::X1};
    for (UPGRADE_TYPE e : expected) {
        Send::SendMsg(SendType::TryChangeUpgradeType);
        EXPECT_EQ(BattleMgr::Instance().UpgradeType(), e);
    }
    EXPECT_EQ(changes.n, 4);
    SingletonRegistry::DestroyAll();
}

}  // namespace
