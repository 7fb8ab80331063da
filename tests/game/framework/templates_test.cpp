// Every shipped template builds without an error line: each component type it names is
// registered, nested templates and sprites resolve, and each window template carries its
// window class and settings.
#include "boot/game_boot.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "framework/base_window.h"
#include "framework/window_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Template paths (relative to the asset root, without extension) of the shipped templates.
std::vector<std::string> ListShippedTemplates() {
    // Filled while gtest sets up the parameters, before any SetUp has run, so it walks the disk
    // directly and does not use the AssetStore.
    std::vector<std::string> paths;
    const fs::path root(WARDEN_ASSET_DIR);
    for (const char* folder : {"ui", "Prefab"}) {
        for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
            if (e.path().extension() != ".json") continue;
            // Gives the form LoadTemplate takes: <root>/ui/Win_MainWindow.json becomes
            // "ui/Win_MainWindow". The generic form has forward slashes on every platform, which
            // the "ui/Win_" test below relies on.
            std::string rel = fs::relative(e.path(), root).replace_extension().generic_string();
            paths.push_back(rel);
        }
    }
    return paths;
}

class ShippedTemplates : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        warden::GameBoot::RegisterComponents();
        engine::AssetStore::Instance().SetRoots(warden::GameBoot::DefaultAssetRoots());
    }
    void TearDown() override { engine::Scene::Current().Clear(); }
};

TEST_P(ShippedTemplates, BuildsWithoutErrors) {
    const std::string& path = GetParam();
    // Opened before loading, so messages from both the load and the build are caught.
    engine::LogCapture cap;
    auto tpl = engine::AssetStore::Instance().LoadTemplate(path);
    ASSERT_NE(tpl, nullptr) << path;
    auto built = engine::Prefab::Build(tpl, path);
    ASSERT_NE(built, nullptr);
    // Entries are not filtered by level, so a captured warning fails the template too.
    for (const auto& e : cap.Entries()) ADD_FAILURE() << path << ": " << e.text;

    const std::string name = engine::Prefab::BaseName(path);
    // Matches at position 0, so this applies to window templates directly under ui.
    if (path.rfind("ui/Win_", 0) == 0) {
        // Skips the four characters of "Win_": "Win_MainWindow" names the class "MainWindow".
        const std::string windowClass = name.substr(4);
        EXPECT_TRUE(engine::ComponentRegistry::Instance().Has(windowClass)) << windowClass;
        // Asked for by base class, so the test needs no list of the concrete window types.
        auto* window = built->GetComponent<warden::BaseWindow>();
        ASSERT_NE(window, nullptr) << path << " carries no window component";
        EXPECT_NE(built->GetComponent<warden::WindowInfo>(), nullptr) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedTemplates, ::testing::ValuesIn(ListShippedTemplates()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string n = param.param;
                             // gtest accepts only letters, digits and underscores in parameter
                             // names, so "ui/Win_MainWindow" becomes "ui_Win_MainWindow". Names
                             // must also be unique: two paths differing only in replaced
                             // characters would clash.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// A plain TEST without the fixture, so it registers the components and sets the roots itself
// before loading.
TEST(ShippedWindowSettings, MainWindowIsNotInGroupZero) {
    warden::GameBoot::RegisterComponents();
    engine::AssetStore::Instance().SetRoots(warden::GameBoot::DefaultAssetRoots());
    auto built = engine::Prefab::Build(engine::AssetStore::Instance().LoadTemplate("ui/Win_MainWindow"), "main");
    ASSERT_NE(built, nullptr);
    auto* info = built->GetComponent<warden::WindowInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->group, 0);  // closing group 0 (the camera moving to a fight) must leave it open
}

}  // namespace
