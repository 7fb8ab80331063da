// Every view that declares its template paths as data is checked against the templates it
// is built from: each required path resolves to an object with the expected component, and
// a missing one is reported by name (by the test and by the view's own bind).
#include "../game_test_fixture.h"

#include "boot/game_boot.h"
#include "engine/scene/prefab.h"
#include "framework/view_bindings.h"
#include "fight/enemy_view.h"
#include "fight/soldier_view.h"
#include "prison/bathroom_point_view.h"
#include "prison/dining_point_view.h"
#include "prison/laundry_point_view.h"
#include "prison/prisoner_view.h"
#include "prison/room_bathroom_view.h"
#include "prison/room_cell_view.h"
#include "prison/room_dining_view.h"
#include "prison/room_hall_view.h"
#include "prison/room_laundry_view.h"
#include "prison/room_playground_view.h"
#include "prison/wait_point_proxy.h"
#include "scene/room_ui.h"
#include "scene/room_view.h"
#include "scene/soldier_click_proxy.h"
#include "scene/world_view.h"
#include "screens/ad_overlay_view.h"
#include "screens/choose_soldier_item_view.h"
#include "screens/choose_soldiers_window.h"
#include "screens/coin_flight_view.h"
#include "screens/fight_reward_proxy.h"
#include "screens/fly_reward_proxy.h"
#include "screens/fly_reward_window.h"
#include "screens/main_window.h"
#include "screens/msg_tip_window.h"
#include "screens/offline_window.h"
#include "screens/rate_window.h"
#include "screens/reward_soldier_window.h"
#include "screens/reward_solider_view.h"
#include "screens/setting_window.h"
#include "screens/soldier_card_list.h"
#include "screens/soldier_data_window.h"
#include "screens/soldiers_window.h"
#include "screens/time_panel_proxy.h"
#include "screens/uprising_windows.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace warden::testing {
namespace {

namespace fs = std::filesystem;

// One row of the check: a template, the place in it where a view is rooted, and the paths that
// view needs. Those paths are relative to viewRoot, not to the template, so one template can
// appear in several rows with different roots.
struct BoundTemplate {
    std::string templatePath;
    // Where the view's root sits in the built template ("" for the template's own root).
    std::string viewRoot;
    // The span owns nothing. The rows are used long after BoundTemplates returns, so a list put
    // here must live in storage that outlasts the row.
    std::span<const ViewBinding> bindings;
    // The object at viewRoot is a folder and every child of it is a view's root (the points
    // of a room).
    bool eachChild = false;
};

// The templates in `folder` whose names start with `prefix`, as template paths.
std::vector<std::string> TemplatesIn(std::string_view folder, std::string_view prefix) {
    std::vector<std::string> found;
    // The iterator throws when the folder does not exist, so a wrong folder ends the test with an
    // error instead of giving an empty list. The order of the entries is unspecified, and no
    // caller relies on it.
    for (const auto& e : fs::directory_iterator(fs::path(WARDEN_ASSET_DIR) / folder)) {
        const std::string stem = e.path().stem().string();
        // Searching backwards from index 0 can only match at index 0, so this means "starts with".
        // With folder "Prefab/Room" and prefix "Room_", Room_3.json gives "Prefab/Room/Room_3". An
        // empty prefix matches every .json file in the folder.
        if (e.path().extension() == ".json" && stem.rfind(prefix, 0) == 0) found.push_back(std::string(folder) + "/" + stem);
    }
    return found;
}

// Builds the table in two parts. Windows, interface parts and the special rooms are written by
// hand. Rooms, worlds, prisoners, enemies and guards are then found by file name, so a new
// template of those sorts is checked without an edit here. No template is loaded at this stage;
// only directories are read.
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
        // The parts the windows hand to item and proxy views.
        {"ui/Win_MainWindow", "Root/TimeProgress", TimePanelProxy::Bindings()},
        {"ui/Win_MainWindow", "Root/TimeProgress/Boost", TimeProgressView::Bindings()},
        {"ui/Win_MainWindow", "Root/FlyReward", FlyRewardProxy::Bindings()},
        {"ui/Win_MainWindow", "Root", FlyRewardProxy::BarBindings()},
        {"ui/Win_SoldiersWindow", "Root/SoldierBG/SoldierRoot", SoldierCardList::Bindings()},
        {"ui/Win_SoldiersWindow", "Root/SoldierBG/SoldierRoot/Content/SoldierItem", ChooseSoldierItemView::Bindings()},
        {"ui/Win_ChooseSoldiersWindow", "Top/SoldierRoot", SoldierCardList::Bindings()},
        {"ui/Win_ChooseSoldiersWindow", "Top/SoldierRoot/Content/SoldierItem", ChooseSoldierItemView::Bindings()},
        {"ui/Win_ChooseSoldiersWindow", "Top/card/SoldierItem", ChooseSoldierItemView::Bindings()},
        {"ui/Prefab/SoldierItem", "", ChooseSoldierItemView::Bindings()},
        {"ui/Win_RewardSoldierWindow", "BG/Reward/Item", RewardSoliderView::Bindings()},
        {"ui/Win_FightStartWindow", "Root/BG/Reward", FightRewardProxy::Bindings()},
        {"ui/Win_FightStartWindow", "Root/BG/Reward/item", FightRewardView::Bindings()},
        {"ui/Win_FightWinWindow", "Root/Reward", FightRewardProxy::Bindings()},
        {"ui/Win_FightWinWindow", "Root/Reward/item", FightRewardView::Bindings()},
        {"ui/Win_FightRewardWindow", "Reward", FightRewardProxy::Bindings()},
        {"ui/Win_FightRewardWindow", "Reward/item", FightRewardView::Bindings()},
        {"ui/Prefab/AdOverlay", "", AdOverlayView::Bindings()},
        {"ui/Prefab/CoinFlight", "", CoinFlightView::Bindings()},
        // The rooms whose people use points, with the folders of those points, and the points.
        {"Prefab/Room/Room_1", "", RoomHallView::KindBindings()},
        {"Prefab/Room/Room_2", "", RoomCellView::KindBindings()},
        {"Prefab/Room/Room_3", "", RoomDiningView::KindBindings()},
        {"Prefab/Room/Room_5", "", RoomPlaygroundView::KindBindings()},
        {"Prefab/Room/Room_6", "", RoomCell2View::KindBindings()},
        {"Prefab/Room/Room_7", "", RoomBathroomView::KindBindings()},
        {"Prefab/Room/Room_8", "", RoomlaundryView::KindBindings()},
        {"Prefab/Room/Room_1", "Root/WaitPoint", WaitPointProxy::Bindings(), true},
        {"Prefab/Room/Room_3", "Root/WaitPoints", WaitPointProxy::Bindings(), true},
        {"Prefab/Room/Room_3", "Root/Points", DiningPointView::Bindings(), true},
        {"Prefab/Room/Room_7", "Root/Room/sprinklerRoot", BathroomPointView::Bindings(), true},
        {"Prefab/Room/Room_8", "Root/Room/WashPoints", RoomlaundryPointView::Bindings(), true},
    };
    // Every room template carries the room's own paths, the room panel and the guard button.
    for (const std::string& room : TemplatesIn("Prefab/Room", "Room_")) {
        // These rows add to the KindBindings rows above and do not replace them. Room_3, for
        // example, has three rows by hand (its own root, its wait points and its dining points)
        // and gets three more here, so it is built and walked six times.
        all.push_back({room, "", RoomView::Bindings()});
        all.push_back({room, "WorldChange/RoomUI", RoomUI::Bindings()});
        // The root is the button deep inside the panel, so the paths in this list start at
        // btnManager. If the panel's hierarchy is rearranged, this string has to follow it.
        all.push_back({room, "WorldChange/RoomUI/RoomView/btnManager", SoldierClickProxy::Bindings()});
    }
    // The prefix is matched with case and punctuation, here and in the three loops below, so a
    // template named in another style in the same folder gets no row.
    for (const std::string& world : TemplatesIn("Prefab/Env", "World")) all.push_back({world, "", WorldView::Bindings()});
    for (const std::string& p : TemplatesIn("Prefab/Prisoner", "prisoner-")) all.push_back({p, "", PrisonerView::Bindings()});
    for (const std::string& e : TemplatesIn("Prefab/Enemy", "Enemy")) all.push_back({e, "", EnemyView::Bindings()});
    for (const std::string& g : TemplatesIn("Prefab/Police", "Soldier")) all.push_back({g, "", SoldierView::Bindings()});
    return all;
}

// The view roots of `t` in the built template (its children when it names a folder).
std::vector<std::pair<std::string, engine::GameObject*>> ViewRoots(const BoundTemplate& t, engine::GameObject* built) {
    // An empty viewRoot stands for the built object itself and needs no lookup. Any other value is
    // looked up from that object downwards.
    engine::GameObject* root = t.viewRoot.empty() ? built : FindPath(built, t.viewRoot);
    // A root that was not found is returned as one pair with a null pointer, not as an empty list.
    // The caller can then name the path that failed, and an empty list keeps its own meaning: a
    // folder without children.
    if (!root || !t.eachChild) return {{t.viewRoot, root}};
    std::vector<std::pair<std::string, engine::GameObject*>> roots;
    // Each child is labelled with its full path, so a child named A of "Root/Points" is reported
    // as "Root/Points/A" and the failing point can be found in its template.
    for (int i = 0; i < root->childCount(); ++i) roots.emplace_back(t.viewRoot + "/" + root->child(i)->name(), root->child(i));
    return roots;
}

// Gives the tests what building a real template needs on top of the plain game world: the
// registered components and the asset roots.
class ViewBindings : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Registration and roots come before any test body, because the tests load templates by
        // relative path and then look for components on the objects built from them.
        GameBoot::RegisterComponents();
        engine::AssetStore::Instance().SetRoots(GameBoot::DefaultAssetRoots());
    }
};

// Takes each row through the same steps: load, build, find the view roots, list what is missing. A
// template is built afresh for every row, so no row sees objects changed by an earlier one.
TEST_F(ViewBindings, EveryRequiredPathResolvesInItsTemplate) {
    const std::vector<BoundTemplate> all = BoundTemplates();
    // Without rows the loop would check nothing and pass, so the table itself is checked first.
    ASSERT_GT(all.size(), 1u);
    for (const BoundTemplate& t : all) {
        auto built = engine::Prefab::Build(engine::AssetStore::Instance().LoadTemplate(t.templatePath), t.templatePath);
        ASSERT_NE(built, nullptr) << t.templatePath;
        // The pairs hold raw pointers into the built tree. They are valid only while `built`
        // lives, which is until the end of this iteration.
        const auto roots = ViewRoots(t, built.get());
        // This catches a points folder that exists but has lost its children; the loop below would
        // pass over it without a word.
        EXPECT_FALSE(roots.empty()) << t.templatePath << ": " << t.viewRoot << " holds no view";
        for (const auto& [where, root] : roots) {
            // A missing root ends the whole test, since there is nothing to resolve paths against.
            // Missing paths below a root are non-fatal failures, so one run reports them across
            // all rows.
            ASSERT_NE(root, nullptr) << t.templatePath << ": " << where;
            for (const std::string& missing : MissingPaths(root, t.bindings))
                ADD_FAILURE() << t.templatePath << ": " << (where.empty() ? "" : where + ": ") << "required path " << missing;
        }
        // Empties the scene before the next template is built, so objects do not pile up from row
        // to row.
        engine::Scene::Current().Clear();
    }
}

// Windows whose code binds no template path (their templates only carry what they show).
constexpr std::string_view kWindowsWithoutPaths[] = {"ui/Win_BattleWindow", "ui/Win_GameOverWindow",
                                                     "ui/Win_LoadingWindow"};

// Guards the hand-written window rows by going the other way, from the files on disk to the table.
// A new Win_ template fails here until it gets a row or is named as a window without paths.
TEST_F(ViewBindings, EveryWindowTemplateIsWalkedWithItsList) {
    const std::vector<BoundTemplate> all = BoundTemplates();
    for (const auto& e : fs::directory_iterator(fs::path(WARDEN_ASSET_DIR) / "ui")) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() != ".json" || stem.rfind("Win_", 0) != 0) continue;
        const std::string path = "ui/" + stem;
        bool listed = false;
        // Only the template path is compared, so a row for an inner part of a window also counts
        // as listing it. The check does not prove that the window's own root has a row.
        for (const BoundTemplate& t : all) listed = listed || t.templatePath == path;
        for (std::string_view plain : kWindowsWithoutPaths) listed = listed || plain == path;
        EXPECT_TRUE(listed) << path << " has no list of bound paths in this test";
    }
}

// Interface parts without a view that binds paths below them.
constexpr std::string_view kPartsWithoutPaths[] = {"ui/Prefab/WindowClose", "ui/Prefab/WindowMask"};

// The same guard for the shared parts in ui/Prefab, which are also listed by hand.
TEST_F(ViewBindings, EveryInterfacePartIsWalkedWithItsList) {
    const std::vector<BoundTemplate> all = BoundTemplates();
    // The empty prefix takes in every .json file of the folder, since these parts have no common
    // start to their names.
    for (const std::string& path : TemplatesIn("ui/Prefab", "")) {
        bool listed = false;
        for (const BoundTemplate& t : all) listed = listed || t.templatePath == path;
        for (std::string_view plain : kPartsWithoutPaths) listed = listed || plain == path;
        EXPECT_TRUE(listed) << path << " has no list of bound paths in this test";
    }
}

// A minimal view with one member for an object and one for a component. Both start as null, so the
// test can tell a member that was filled from one left alone.
struct Probe {
    engine::GameObject* body = nullptr;
    engine::Transform* mark = nullptr;
};

// Covers the three outcomes of a binding in one call: a path that is found, an optional path that
// is absent, and a required path that is absent.
TEST_F(ViewBindings, BindFillsMembersAndNamesAMissingRequiredPath) {
    // The member pointers are template arguments, which lets the list be a compile-time constant.
    // CheckPath names no member: it demands that the path exists but stores nothing.
    static constexpr ViewBinding kProbe[] = {
        BindPath<&Probe::body>("Root/Body"),
        BindPath<&Probe::mark>("Root/Mark", kOptional),
        CheckPath<engine::GameObject>("Root/Gone"),
    };
    // Builds probe/Root/Body and leaves out Mark and Gone. Paths start below the object given to
    // Bind, so they begin with "Root" and not with "probe".
    engine::GameObject* root = engine::Scene::Current().CreateObject("probe");
    engine::GameObject* inner = engine::Scene::Current().CreateObject("Root", &root->transform());
    engine::GameObject* body = engine::Scene::Current().CreateObject("Body", &inner->transform());

    // The capture has to exist before Bind runs, or the error it logs would be missed.
    engine::LogCapture cap;
    Probe probe;
    Bind(&probe, root, "ui/Win_Probe", kProbe);
    EXPECT_EQ(probe.body, body);
    EXPECT_EQ(probe.mark, nullptr);
    // Two paths are absent but only one error is expected, which shows that the optional one stays
    // silent. The check is fatal because front() on an empty list below would be undefined.
    ASSERT_EQ(cap.Count(engine::LogLevel::Error), 1);
    // Searching for the text instead of comparing the whole entry leaves the logger free to put
    // something around it.
    EXPECT_NE(cap.Entries().front().text.find("ui/Win_Probe: required path Root/Gone"), std::string::npos)
        << cap.Entries().front().text;
}

}  // namespace
}  // namespace warden::testing
