// Pointer input: which widget is on top, what a tap reaches, and what goes to the scene.
#include "engine/ui/ui_input.h"

#include "engine/scene/camera.h"
#include "engine/ui/layout.h"
#include "tests/engine/ui/ui_test_support.h"

#include <vector>

namespace {

using engine::GameObject;
using engine::UiInput;
using engine::Vec2;

class UiInputTest : public ui_test::UiFixture {
protected:
    UiInput& in = UiInput::Instance();
    GameObject* Hit(float canvasX, float canvasY) { return in.HitTest(Px(canvasX, canvasY)); }
};

TEST_F(UiInputTest, TopMostDrawnRaycastTargetIsHit) {
    engine::Canvas* low = MakeCanvas("Low", 0);
    engine::Canvas* high = MakeCanvas("High", 1);
    // `high` comes first in the tree but draws later: its sorting order wins.
    high->gameObject().transform().SetAsFirstSibling();
    GameObject& lowRoot = low->gameObject();

    engine::Image* back = MakeImage(lowRoot, "Back", {0, 0}, {400, 400});
    engine::Image* front = MakeImage(lowRoot, "Front", {100, 0}, {200, 200});  // later sibling: above
    engine::Image* child = MakeImage(back->gameObject(), "Child", {-100, 0}, {100, 100});
    EXPECT_EQ(Hit(540 + 150, 960), &front->gameObject());
    EXPECT_EQ(Hit(540 - 100, 960), &child->gameObject());  // a child draws above its parent
    EXPECT_EQ(Hit(540 - 180, 960 + 180), &back->gameObject());
    EXPECT_EQ(Hit(10, 10), nullptr);

    engine::Image* overlay = MakeImage(high->gameObject(), "Overlay", {0, 0}, {1080, 1920});
    EXPECT_EQ(Hit(540, 960), &overlay->gameObject());

    overlay->raycastTarget = false;  // drawn but not hit
    EXPECT_EQ(Hit(540 + 150, 960), &front->gameObject());
    front->gameObject().SetActive(false);
    EXPECT_EQ(Hit(540 + 150, 960), &back->gameObject());
    back->setEnabled(false);  // a disabled graphic takes nothing; its children still can
    EXPECT_EQ(Hit(540 + 150, 960), nullptr);
    EXPECT_EQ(Hit(540 - 100, 960), &child->gameObject());
    EXPECT_EQ(in.HitTest({-1.f, 10.f}), nullptr);  // off the screen
}

TEST_F(UiInputTest, CanvasGroupsThatDoNotBlockLetTapsThrough) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::Image* below = MakeImage(canvas->gameObject(), "Below", {0, 0}, {300, 300});
    GameObject* window = MakeWidget(canvas->gameObject(), "Window", {0, 0}, {600, 600});
    engine::Image* content = MakeImage(*window, "Content", {0, 0}, {200, 200});
    auto* group = window->AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(Hit(540, 960), &content->gameObject());

    group->blocksRaycasts = false;
    EXPECT_EQ(Hit(540, 960), &below->gameObject());
    group->blocksRaycasts = true;
    group->interactable = false;  // still in the way, only its buttons stop working
    EXPECT_EQ(Hit(540, 960), &content->gameObject());

    // Groups above a nested canvas apply to it as well.
    GameObject* nestedGo = engine::Scene::Current().CreateObject("Nested", &window->transform());
    nestedGo->AddComponent<engine::Canvas>()->sortingOrder = 5;
    engine::Image* nestedImg = MakeImage(*nestedGo, "Img", {0, 0}, {50, 50});
    EXPECT_EQ(Hit(540, 960), &nestedImg->gameObject());
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit(540, 960), &below->gameObject());
}

TEST_F(UiInputTest, TapReachesOnlyAVisibleInteractableUncoveredButton) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    engine::Button* button = MakeButton(canvas->gameObject(), "btn", {0, 0}, {200, 100}, &clicks);
    // A label on the button takes no taps of its own; a child image bubbles up to the button.
    GameObject* label = MakeWidget(button->gameObject(), "txt", {0, 0}, {200, 100});
    label->AddComponent<engine::Text>()->text = "Go";
    EXPECT_TRUE(in.Tap(*button));
    EXPECT_EQ(clicks, 1);
    MakeImage(button->gameObject(), "icon", {0, 0}, {50, 50});
    EXPECT_TRUE(in.Tap(*button));
    EXPECT_EQ(clicks, 2);

    button->interactable = false;
    EXPECT_FALSE(in.Tap(*button));
    button->interactable = true;

    auto* group = button->gameObject().AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(in.Tap(*button));
    group->interactable = true;

    GameObject* cover = &MakeImage(canvas->gameObject(), "Cover", {0, 0}, {400, 400})->gameObject();
    EXPECT_FALSE(in.Tap(*button));
    cover->SetActive(false);

    button->gameObject().SetActive(false);
    EXPECT_FALSE(in.Tap(*button));
    button->gameObject().SetActive(true);

    button->gameObject().GetComponent<engine::RectTransform>()->setAnchoredPosition({2000, 0});  // off screen
    EXPECT_FALSE(in.Tap(*button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiInputTest, PressBouncesAndOnlyAReleaseOnTheSameButtonClicks) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    int aClicks = 0, bClicks = 0;
    engine::Button* a = MakeButton(canvas->gameObject(), "a", {-200, 0}, {200, 200}, &aClicks);
    MakeButton(canvas->gameObject(), "b", {200, 0}, {200, 200}, &bClicks);
    a->pressScale = 0.9f;
    const Vec2 onA = Px(540 - 200, 960), onB = Px(540 + 200, 960);

    in.PointerDown(onA);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 0.9f);
    in.PointerUp(onA);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.f);
    EXPECT_EQ(aClicks, 1);

    // Slipping onto another button taps neither (the move stays under the drag threshold
    // in steps, so the release decides).
    in.dragThreshold = 1000.f;
    in.PointerDown(onA);
    in.PointerMove(onB);
    in.PointerUp(onB);
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 0);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.f);

    // Moving past the threshold turns the press into a drag: no click, the bounce ends.
    in.dragThreshold = 12.f;
    in.PointerDown(onA);
    in.PointerMove(onA + Vec2{0.f, 13.f});
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.f);
    in.PointerMove(onA);
    in.PointerUp(onA);
    EXPECT_EQ(aClicks, 1);

    // A button hidden while pressed gets its scale back and is not clicked.
    in.PointerDown(onA);
    a->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.f);
    a->gameObject().SetActive(true);
    in.PointerUp(onA);
    EXPECT_EQ(aClicks, 1);
}

TEST_F(UiInputTest, EventsTheInterfaceDoesNotTakeGoToTheScene) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::Image* panel = MakeImage(canvas->gameObject(), "Panel", {0, 0}, {200, 200});
    std::vector<Vec2> taps, drags, ends;
    std::vector<float> wheels;
    in.onSceneTap = [&](Vec2 p) { taps.push_back(p); };
    in.onSceneDrag = [&](Vec2 d) { drags.push_back(d); };
    in.onSceneDragEnd = [&](Vec2 p) { ends.push_back(p); };
    in.onSceneWheel = [&](float d) { wheels.push_back(d); };

    in.PointerDown({20, 20});
    in.PointerMove({25, 20});  // under the threshold: still a tap
    in.PointerUp({25, 20});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], (Vec2{25, 20}));
    EXPECT_TRUE(drags.empty());

    in.PointerDown({20, 20});
    in.PointerMove({20, 40});  // past the threshold: the whole movement so far
    in.PointerMove({20, 45});
    in.PointerUp({20, 45});
    EXPECT_EQ(drags, (std::vector<Vec2>{{0, 20}, {0, 5}}));
    EXPECT_EQ(ends, (std::vector<Vec2>{{20, 45}}));
    EXPECT_EQ(taps.size(), 1u);

    // A press on the interface never reaches the scene, even when it is dragged away.
    const Vec2 onPanel = Px(540, 960);
    in.PointerDown(onPanel);
    in.PointerMove(onPanel + Vec2{0, 200});
    in.PointerUp(onPanel + Vec2{0, 200});
    in.PointerDown(onPanel);
    in.PointerUp(onPanel);
    in.Wheel(onPanel, 1.f);
    in.Wheel({20, 20}, -1.f);
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(drags.size(), 2u);
    EXPECT_EQ(wheels, (std::vector<float>{-1.f}));
    (void)panel;
}

TEST_F(UiInputTest, ThePointerAndEveryWheelCanBeReadOverTheInterfaceToo) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    MakeImage(canvas->gameObject(), "Panel", {0, 0}, {200, 200});
    std::vector<float> any, scene;
    in.onAnyWheel = [&](Vec2, float d) { any.push_back(d); };
    in.onSceneWheel = [&](float d) { scene.push_back(d); };
    const Vec2 onPanel = Px(540, 960);
    in.PointerDown(onPanel);
    EXPECT_EQ(in.pointerPosition(), onPanel);
    in.PointerMove(onPanel + Vec2{0, 150});
    EXPECT_EQ(in.pointerPosition(), (onPanel + Vec2{0, 150}));
    EXPECT_TRUE(in.pointerDown());
    in.PointerUp(onPanel + Vec2{0, 150});
    EXPECT_FALSE(in.pointerDown());
    in.Wheel(onPanel, 1.f);
    in.Wheel({20, 20}, -1.f);
    EXPECT_EQ(any, (std::vector<float>{1.f, -1.f}));
    EXPECT_EQ(scene, (std::vector<float>{-1.f}));  // the panel still keeps its own wheel
}

TEST_F(UiInputTest, WorldSpaceCanvasesAreHitBelowScreenSpaceOnes) {
    GameObject* camGo = engine::Scene::Current().CreateObject("Camera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;  // 50 pixels per world unit on the 960-pixel screen
    engine::Canvas* world = MakeCanvas("RoomUI");
    world->mode = engine::CanvasMode::WorldSpace;
    world->worldScale = 0.01f;
    world->gameObject().AddComponent<engine::RectTransform>()->sizeDelta = {400, 200};
    world->gameObject().transform().setLocalPosition({2.f, 0.f, 1.f});  // 2 up, 1 right
    int clicks = 0;
    engine::Button* upgrade = MakeButton(world->gameObject(), "btnUpgrade", {100, 0}, {100, 100}, &clicks);

    engine::Rect r;
    ASSERT_TRUE(in.ScreenRect(*upgrade->gameObject().GetComponent<engine::RectTransform>(), r));
    // Canvas centre at (270 + 1*50, 480 - 2*50); a canvas unit is 0.01*50 = 0.5 px.
    EXPECT_FLOAT_EQ(r.center().x, 370.f);
    EXPECT_FLOAT_EQ(r.center().y, 380.f);
    EXPECT_FLOAT_EQ(r.width, 50.f);
    EXPECT_TRUE(in.Tap(*upgrade));
    EXPECT_EQ(clicks, 1);

    // A screen-space overlay sits above every world-space canvas.
    engine::Canvas* hud = MakeCanvas("Hud", -10);
    MakeImage(hud->gameObject(), "Mask", {0, 0}, {1080, 1920});
    EXPECT_FALSE(in.Tap(*upgrade));

    // Without a camera, world-space widgets are nowhere.
    hud->gameObject().SetActive(false);
    camGo->SetActive(false);
    EXPECT_FALSE(in.ScreenRect(*upgrade->gameObject().GetComponent<engine::RectTransform>(), r));
    EXPECT_FALSE(in.Tap(*upgrade));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
