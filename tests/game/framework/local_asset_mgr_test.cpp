/*
 * Checks the asset loaders for user interface parts, prefabs, sprites and table texts, both when
 * the asset exists and when it does not. Each loader adds its own root to the short name it is
 * given, and the full path shows in the error line. A failed load returns null, or hands null to
 * the callback, and logs one error.
 */
#include "framework/local_asset_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "game/game_test_fixture.h"

namespace warden::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class LocalAssetMgr : public GameTest {
protected:
    // Inside the fixture the plain name means the fixture itself, so the manager has to be written
    // with its namespace.
    static warden::LocalAssetMgr& Mgr() { return warden::LocalAssetMgr::Instance(); }
};

TEST_F(LocalAssetMgr, LoadersFindAssetsUnderTheirRoots) {
    LogCapture cap;
    EXPECT_NE(Mgr().Load_UI("ProbeZero"), nullptr);
    EXPECT_NE(Mgr().Load_UIPrefab("WindowMask"), nullptr);
    EXPECT_NE(Mgr().Load_Prefab("Pooled/Crate"), nullptr);
    const engine::Sprite* dot = Mgr().Load_UISprite("FrameworkProbe", "dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->width, 4);
    EXPECT_EQ(dot->height, 2);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

TEST_F(LocalAssetMgr, MissingAssetsLogTheirLoadersErrorLine) {
    struct Case {
        // Reduces loaders with different return types to one signature so that they can share a
        // table.
        std::function<bool()> load;  // true when something came back
        const char* error;
    };
    // "Nowhere" becomes ui/Win_Nowhere for Load_UI but ui/Prefab/Nowhere for Load_UIPrefab.
    // Load_Prefab logs the same opening words as Load_UIPrefab, so only the path tells the two
    // apart.
    const Case cases[] = {
        {[] { return Mgr().Load_UI("Nowhere") != nullptr; }, "Failed UIPrb_Local from ui/Win_Nowhere"},
        {[] { return Mgr().Load_UIPrefab("Nowhere") != nullptr; }, "Failed Load_UIPrefab from ui/Prefab/Nowhere"},
        {[] { return Mgr().Load_Prefab("Deep/Nowhere") != nullptr; }, "Failed Load_UIPrefab from Prefab/Deep/Nowhere"},
        {[] { return Mgr().Load_UISprite("UI", "nowhere") != nullptr; },
         "Load_UISprite: sprite = Atlas/UI/nowhere, failed!"},
    };
    for (const Case& c : cases) {
        LogCapture cap;
        EXPECT_FALSE(c.load()) << c.error;
        EXPECT_TRUE(cap.Contains(LogLevel::Error, c.error)) << c.error;
        EXPECT_EQ(cap.Count(LogLevel::Error), 1) << c.error;
    }
}

// The count is checked straight after each call, so the callback must run before Load_RefData
// returns, and exactly once, even when there is no text to give.
TEST_F(LocalAssetMgr, RefDataHandsTheTextOrNothingToTheCallback) {
    int calls = 0;
    std::string seen;
    Mgr().Load_RefData("framework_probe", [&](const std::string* text) {
        ++calls;
        ASSERT_NE(text, nullptr);
        seen = *text;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "people\nID\tName\n1\tHall\n");

    LogCapture cap;
    bool gotNull = false;
    Mgr().Load_RefData("framework_missing", [&](const std::string* text) {
        ++calls;
        gotNull = text == nullptr;
    });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(gotNull);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Failed Load_RefData from refdata/framework_missing"));
}

}  // namespace
}  // namespace warden::testing
