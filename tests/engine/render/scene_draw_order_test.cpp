// The order the scene's drawables are drawn in: by sorting order, then further back (larger
// world X) first, a figure's parts at the depth of its feet, ties in the order enabled.
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Scene;

class SceneDrawOrderTest : public ::testing::Test {
protected:
    void SetUp() override { Scene::Current().Clear(); }
    void TearDown() override { Scene::Current().Clear(); }

    static GameObject* Drawable(const std::string& name, float x, int order, GameObject* parent = nullptr) {
        GameObject* go = Scene::Current().CreateObject(name, parent ? &parent->transform() : nullptr);
        go->transform().setLocalPosition({x, 0.f, 0.f});
        go->AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
        return go;
    }
    // A figure standing at world X `x`: a flat shadow under it and a body whose picture
    // reaches higher up the floor than its feet (a lifted hand, a carried tray).
    static void Figure(const std::string& name, float x) {
        GameObject* root = Scene::Current().CreateObject(name);
        root->transform().setLocalPosition({x, 0.f, 0.f});
        root->AddComponent<engine::Animator>();
        Drawable(name + ".shadow", 0.f, 0, root);
        Drawable(name + ".body", 0.f, 1, root);
        Drawable(name + ".hand", 0.9f, 1, root);
    }
    static std::vector<std::string> Order() {
        std::vector<engine::SceneDrawItem> items;
        engine::SceneGraphic::CollectInDrawOrder(items);
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item.graphic->gameObject().name());
        return names;
    }
};

TEST_F(SceneDrawOrderTest, FrontPiecesCoverTheFiguresBehindThemAndNotThoseInFront) {
    Drawable("floor", 5.f, -10);
    Figure("inside", 6.7f);  // behind the fence
    Drawable("fence", 6.35f, 1);
    Figure("outside", 6.f);  // in front of it
    Drawable("shelf", 7.3f, 1);
    Drawable("crate", 7.3f, 1);  // same place: the one enabled first is drawn first
    EXPECT_EQ(Order(), (std::vector<std::string>{"floor", "inside.shadow", "outside.shadow", "shelf", "crate",
                                                 "inside.body", "inside.hand", "fence", "outside.body",
                                                 "outside.hand"}));
}

}  // namespace
