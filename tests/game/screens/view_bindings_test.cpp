// Every view that declares its template paths as data is checked against the templates it
// is built from: each required path resolves to an object with the expected component, and
// a missing one is reported by name (by the test and by the view's own bind).
#include "../game_test_fixture.h"

#include "boot/game_boot.h"
#include "engine/scene/prefab.h"
#include "framework/view_bindings.h"
#include "scene/room_ui.h"
#include "screens/choose_soldiers_window.h"
#include "screens/fly_reward_window.h"
#include "screens/main_window.h"
#include "screens/msg_tip_window.h"
#include "screens/offline_window.h"
#include "screens/rate_window.h"
#include "screens/reward_soldier_window.h"
#include "screens/setting_window.h"
#include "screens/soldier_data_window.h"
#include "screens/soldiers_window.h"
#include "screens/uprising_windows.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace warden::testing {
namespace {

namespace fs = std::filesystem;

struct BoundTemplate {
    std::string templatePath;
    // Where the view's root sits in the built template ("" for the template's own root).
    std::string viewRoot;
    std::span<const ViewBinding> bindings;
};

std::vector<BoundTemplate> BoundTemplates() {
    std::vector<BoundTemplate> all = {
        {"ui/Win_MainWindow", "", MainWindow::Bindings()},
        {"ui/Win_OfflineWindow", "", OfflineWindow::Bindings()},
        {"ui/Win_MsgTipWindow", "", MsgTipWindow::Bindings()},
        {"ui/Win_SettingWindow", "", SettingWindow::Bindings()},
        {"ui/Win_FlyRewardWindow", "", FlyRewardWindow::Bindings()},
        {"ui/Win_FightStartWindow", "", FightStartWindow::Bindings()},
        {"ui/Win_FightWinWindow", "", FightWinWindow::Bindings()},
        {"ui/Win_FightRewardWindow", "", FightRewardWindow::Bindings()},
        {"ui/Win_FightFailedWindow", "", FightFailedWindow::Bindings()},
        {"ui/Win_SoldiersWindow", "", SoldiersWindow::Bindings()},
        {"ui/Win_ChooseSoldiersWindow", "", ChooseSoldiersWindow::Bindings()},
        {"ui/Win_SoldierDataWindow", "", SoldierDataWindow::Bindings()},
        {"ui/Win_RateWindow", "", RateWindow::Bindings()},
        {"ui/Win_RewardSoldierWindow", "", RewardSoldierWindow::Bindings()},
    };
    // Every room template carries the room panel.
    const fs::path rooms = fs::path(WARDEN_ASSET_DIR) / "Prefab" / "Room";
    for (const auto& e : fs::directory_iterator(rooms)) {
        if (e.path().extension() != ".json" || e.path().stem().string().rfind("Room_", 0) != 0) continue;
        all.push_back({"Prefab/Room/" + e.path().stem().string(), "WorldChange/RoomUI", RoomUI::Bindings()});
    }
    return all;
}

class ViewBindings : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameBoot::RegisterComponents();
        engine::AssetStore::Instance().SetRoots(GameBoot::DefaultAssetRoots());
    }
};

TEST_F(ViewBindings, EveryRequiredPathResolvesInItsTemplate) {
    const std::vector<BoundTemplate> all = BoundTemplates();
    ASSERT_GT(all.size(), 1u);
    for (const BoundTemplate& t : all) {
        auto built = engine::Prefab::Build(engine::AssetStore::Instance().LoadTemplate(t.templatePath), t.templatePath);
        ASSERT_NE(built, nullptr) << t.templatePath;
        engine::GameObject* root = t.viewRoot.empty() ? built.get() : FindPath(built.get(), t.viewRoot);
        ASSERT_NE(root, nullptr) << t.templatePath << ": " << t.viewRoot;
        for (const std::string& missing : MissingPaths(root, t.bindings))
            ADD_FAILURE() << t.templatePath << ": required path " << missing;
        engine::Scene::Current().Clear();
    }
}

// Windows whose code binds no template path (their templates only carry what they show).
constexpr std::string_view kWindowsWithoutPaths[] = {"ui/Win_BattleWindow", "ui/Win_GameOverWindow",
                                                     "ui/Win_LoadingWindow"};

TEST_F(ViewBindings, EveryWindowTemplateIsWalkedWithItsList) {
    const std::vector<BoundTemplate> all = BoundTemplates();
    for (const auto& e : fs::directory_iterator(fs::path(WARDEN_ASSET_DIR) / "ui")) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() != ".json" || stem.rfind("Win_", 0) != 0) continue;
        const std::string path = "ui/" + stem;
        bool listed = false;
        for (const BoundTemplate& t : all) listed = listed || t.templatePath == path;
        for (std::string_view plain : kWindowsWithoutPaths) listed = listed || plain == path;
        EXPECT_TRUE(listed) << path << " has no list of bound paths in this test";
    }
}

struct Probe {
    engine::GameObject* body = nullptr;
    engine::Transform* mark = nullptr;
};

TEST_F(ViewBindings, BindFillsMembersAndNamesAMissingRequiredPath) {
    static constexpr ViewBinding kProbe[] = {
        BindPath<&Probe::body>("Root/Body"),
        BindPath<&Probe::mark>("Root/Mark", kOptional),
        CheckPath<engine::GameObject>("Root/Gone"),
    };
    engine::GameObject* root = engine::Scene::Current().CreateObject("probe");
    engine::GameObject* inner = engine::Scene::Current().CreateObject("Root", &root->transform());
    engine::GameObject* body = engine::Scene::Current().CreateObject("Body", &inner->transform());

    engine::LogCapture cap;
    Probe probe;
    Bind(&probe, root, "ui/Win_Probe", kProbe);
    EXPECT_EQ(probe.body, body);
    EXPECT_EQ(probe.mark, nullptr);
    ASSERT_EQ(cap.Count(engine::LogLevel::Error), 1);
    EXPECT_NE(cap.Entries().front().text.find("ui/Win_Probe: required path Root/Gone"), std::string::npos)
        << cap.Entries().front().text;
}

}  // namespace
}  // namespace warden::testing
