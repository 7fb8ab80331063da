/*
 * Checks that the UI root exists once, outlives scene loads and carries four ordered canvas
 * layers. EnsureCreated either builds the root or hands back the existing one, and Instance reads
 * the same pointer. Each test therefore begins with EnsureCreated before it looks at the layers,
 * adds a second root or sorts a window.
 */
#include "framework/ui_root_two_d.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/game_test_fixture.h"

namespace warden::testing {
namespace {

// The fixture has the same name as the class it tests, so the tests must write warden::UIRootTwoD
// to reach the real one.
class UIRootTwoD : public GameTest {};

TEST_F(UIRootTwoD, TheRootHasFourLayersDrawnNormalModalTipsSystem) {
    warden::UIRootTwoD* root = warden::UIRootTwoD::EnsureCreated();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(warden::UIRootTwoD::EnsureCreated(), root);
    EXPECT_EQ(root->gameObject().name(), "UIRoot");
    EXPECT_TRUE(root->gameObject().persistent());
    const engine::Canvas* layers[] = {root->normalCanvas, root->modalCanvas, root->tipCanvas, root->systemCanvas};
    const char* names[] = {"Normal", "Modal", "Tips", "System"};
    // The index is also cast to WindowType, so both arrays must keep the enum's order from 0 for
    // Normal to 3 for System.
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(layers[i], nullptr) << names[i];
        EXPECT_EQ(layers[i]->gameObject().name(), names[i]);
        EXPECT_EQ(root->CanvasOf(static_cast<WindowType>(i)), layers[i]);
        if (i > 0) {
            EXPECT_GT(layers[i]->sortingOrder, layers[i - 1]->sortingOrder) << names[i];
        }
    }
    engine::Scene::Current().LoadNew();
    EXPECT_EQ(warden::UIRootTwoD::Instance(), root) << "survives scene loads";
}

TEST_F(UIRootTwoD, ASecondRootDestroysItself) {
    warden::UIRootTwoD* root = warden::UIRootTwoD::EnsureCreated();
    engine::LogCapture cap;
    engine::GameObject* second = engine::Prefab::Instantiate(std::string_view("ui/UIRoot"), nullptr);
    ASSERT_NE(second, nullptr);
    // Instantiate still returns the rejected object, already marked as destroyed, so a non-null
    // result alone does not mean a usable root.
    EXPECT_TRUE(second->destroyed());
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, " UIRoot2D Already Awaked !!! "));
    EXPECT_EQ(warden::UIRootTwoD::Instance(), root);
}

TEST_F(UIRootTwoD, SortWindowParentsUnderTheLayerKeepingTheLocalLayout) {
    warden::UIRootTwoD* root = warden::UIRootTwoD::EnsureCreated();
    engine::GameObject* holder = engine::Scene::Current().CreateObject("Holder");
    // The offset separates the two ways of reparenting: keeping the world position would turn the
    // local position into (15, 25, 0) under a layer at the origin, while keeping the layout leaves
    // (10, 20, 0).
    holder->transform().setLocalPosition({5.f, 5.f, 0.f});
    engine::GameObject* win = engine::Scene::Current().CreateObject("Win", &holder->transform());
    win->transform().setLocalPosition({10.f, 20.f, 0.f});

    root->SortWindow(win->transform(), static_cast<WindowType>(7));
    EXPECT_EQ(win->transform().parent(), &holder->transform()) << "not a layer: left where it is";
    root->SortWindow(win->transform(), WindowType::System);
    EXPECT_EQ(win->transform().parent(), &root->systemCanvas->transform());
    EXPECT_EQ(win->transform().localPosition(), (engine::Vec3{10.f, 20.f, 0.f}));
}

}  // namespace
}  // namespace warden::testing
