/*
 * Exercises the Util helpers on small object trees built in the current scene, then reads back the
 * objects, their components and the captured log. Most helpers take the object or component to
 * change as their first argument and are also called with null, which must do nothing. Two things
 * outlast a single call and affect later ones: the sprite cache spriteDic and the installed
 * localizer.
 */
#include "framework/util.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/game_test_fixture.h"

namespace warden::testing {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

// Counts its enable and disable callbacks.
struct EnableCounter : engine::Component {
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// The fixture hides the class of the same name, so the tests spell out warden::Util.
class Util : public GameTest {
protected:
    void TearDown() override {
        // The localizer is shared by all callers, so it is removed here to let the next test start
        // with plain keys.
        warden::Util::SetLocalizer(nullptr);
        GameTest::TearDown();
    }
    // Root/Panel/btnFight with an Image on the button.
    static GameObject* BuildTree() {
        auto& scene = engine::Scene::Current();
        // This object is named "Window", and lookups leave out its name: the button is reached
        // from it as "Root/btnFight".
        GameObject* root = scene.CreateObject("Window");
        GameObject* panel = scene.CreateObject("Root", &root->transform());
        GameObject* button = scene.CreateObject("btnFight", &panel->transform());
        button->AddComponent<engine::Image>();
        button->SetActive(false);  // found while inactive too
        return root;
    }
};

TEST_F(Util, GetChildControlFindsDescendantsBySlashPathSilently) {
    GameObject* root = BuildTree();
    LogCapture cap;
    GameObject* button = warden::Util::GetChildControl(root, "Root/btnFight");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), "btnFight");
    EXPECT_EQ(warden::Util::GetChildControl<engine::Image>(root, "Root/btnFight"), button->GetComponent<engine::Image>());
    EXPECT_EQ(warden::Util::GetChildControl<engine::Text>(root, "Root/btnFight"), nullptr) << "no such component";
    EXPECT_EQ(warden::Util::GetChildControl<engine::Image>(root, "Root/btnGone"), nullptr);
    EXPECT_EQ(warden::Util::GetChildControl(root, "btnFight"), nullptr) << "paths start below the object";
    EXPECT_EQ(warden::Util::GetChildControl(nullptr, "Root"), nullptr);
    // A wrong path, an absent component and a null object all return null without a log line, so
    // callers have to test the result themselves.
    EXPECT_TRUE(cap.Entries().empty());
}

TEST_F(Util, SetExpandActiveChangesOnlyAFlagThatDiffers) {
    auto& scene = engine::Scene::Current();
    GameObject* parent = scene.CreateObject("Parent");
    GameObject* child = scene.CreateObject("Child", &parent->transform());
    auto* counter = child->AddComponent<EnableCounter>();
    // Adding a component to an active object enables it at once, so the counts below start from 1.
    ASSERT_EQ(counter->enables, 1);

    warden::Util::SetExpandActive(child, true);  // already so
    EXPECT_EQ(counter->enables, 1);
    EXPECT_EQ(counter->disables, 0);

    // Hiding the parent disables the child's component but leaves the child's own flag true. That
    // is why the next call with true finds nothing to change.
    parent->SetActive(false);
    EXPECT_EQ(counter->disables, 1);
    warden::Util::SetExpandActive(child, true);  // own flag matches: nothing, though hidden
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    // The child is already hidden through its parent, so only its own flag changes here. When the
    // parent comes back the enable count stays at 1, and setting the flag again raises it to 2.
    warden::Util::SetExpandActive(child, false);
    EXPECT_FALSE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(counter->enables, 1) << "stays hidden by its own flag";
    warden::Util::SetExpandActive(child, true);
    EXPECT_EQ(counter->enables, 2);
    warden::Util::SetExpandActive(nullptr, true);
}

TEST_F(Util, AddMissingComponentReturnsTheExistingOneOrAddsOne) {
    GameObject* go = engine::Scene::Current().CreateObject("Go");
    auto* added = warden::Util::AddMissingComponent<engine::Image>(go);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(warden::Util::AddMissingComponent<engine::Image>(go), added);
    // The returned pointer alone would not reveal a second Image, so the components are counted.
    std::vector<engine::Image*> images;
    go->GetComponents(images);
    EXPECT_EQ(images.size(), 1u);
}

TEST_F(Util, SetSpriteCachesEveryLookupIncludingMisses) {
    GameObject* go = engine::Scene::Current().CreateObject("Icon");
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();

    LogCapture cap;
    // The cache key is the atlas name, an underscore and the sprite name. The final true asks for
    // the sprite's own size, here 4 by 2.
    warden::Util::SetSprite(image, "dot", "FrameworkProbe", true);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, "dot");
    EXPECT_EQ(rect->sizeDelta, (engine::Vec2{4.f, 2.f})) << "native size";
    EXPECT_EQ(warden::Util::spriteDic.count("FrameworkProbe_dot"), 1u);
    EXPECT_TRUE(cap.Entries().empty());

    warden::Util::SetSprite(image, "gone", "FrameworkProbe", true);
    // A failed lookup clears the previous sprite, so the image does not go on showing "dot".
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(rect->sizeDelta, (engine::Vec2{4.f, 2.f})) << "no sprite, no resize";
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Load_UISprite: sprite = Atlas/FrameworkProbe/gone, failed!"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Sprite is null FrameworkProbe/gone"));
    // The presence check has to come first: operator[] would itself insert a null entry for an
    // absent key and let the next check pass.
    ASSERT_EQ(warden::Util::spriteDic.count("FrameworkProbe_gone"), 1u);
    EXPECT_EQ(warden::Util::spriteDic["FrameworkProbe_gone"], nullptr);

    // A cached miss is not loaded again, but still reported.
    cap.Clear();
    warden::Util::SetSprite(image, "gone", "FrameworkProbe", false);
    // The first attempt logged two errors. Now the stored null answers the lookup, so the load
    // error is gone and only the report about the null sprite remains.
    ASSERT_EQ(cap.Entries().size(), 1u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Sprite is null FrameworkProbe/gone"));

    cap.Clear();
    // A null image is dropped before anything is reported.
    warden::Util::SetSprite(nullptr, "dot", "FrameworkProbe", true);
    EXPECT_TRUE(cap.Entries().empty());
}

TEST_F(Util, SetTextShowsTheLocalizedKey) {
    GameObject* go = engine::Scene::Current().CreateObject("Label");
    auto* text = go->AddComponent<engine::Text>();
    warden::Util::SetText(text, "Upgrade");
    EXPECT_EQ(text->text, "Upgrade") << "without labels the key is the text";

    // The localizer is applied when SetText runs, so a label changes only with its next SetText
    // call and not when the localizer is replaced.
    warden::Util::SetLocalizer([](std::string_view key) { return "<" + std::string(key) + ">"; });
    warden::Util::SetText(text, "Upgrade");
    EXPECT_EQ(text->text, "<Upgrade>");
    warden::Util::SetText(nullptr, "Upgrade");

    warden::Util::SetLocalizer(nullptr);
    warden::Util::SetText(text, "Level");
    EXPECT_EQ(text->text, "Level");
}

TEST_F(Util, TryDoubleParseReadsEnUsNumbers) {
    double value = -1.0;
    EXPECT_TRUE(warden::Util::TryDoubleParse("12.5", value));
    EXPECT_DOUBLE_EQ(value, 12.5);
    LogCapture cap;
    // The comma is neither a decimal mark nor a group separator, so the text is refused outright,
    // and the output goes from 12.5 to 0.
    EXPECT_FALSE(warden::Util::TryDoubleParse("12,5", value));
    EXPECT_DOUBLE_EQ(value, 0.0);
}

}  // namespace
}  // namespace warden::testing
