// Trigger reports (enter, stay silent, leave; own figure ignored; switched-off colliders) and
// taps on colliders through the pointer path.
#include "engine/physics/physics_world.h"

#include "engine/physics/colliders.h"
#include "engine/physics/overlap.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_input.h"
#include "tests/engine/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::PhysicsWorld;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;

// Writes "+name" / "-name" for every report it hears.
class Recorder : public engine::Component, public engine::TriggerListener, public engine::ColliderTapListener {
public:
    // Zone and Figure point this at the fixture's log, so several recorders write one list in the
    // order the reports come. It must be set before the first report, as the handlers use it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    int taps = 0;
    void OnTriggerEnter(engine::Collider& other) override { log->push_back("+" + other.gameObject().name()); }
    void OnTriggerExit(engine::Collider& other) override { log->push_back("-" + other.gameObject().name()); }
    void OnColliderTap() override { ++taps; }
};

// Trigger tests move or switch colliders and then call Report themselves, so each test decides
// when the world may notice a change. The world is one shared instance and is reset on both sides
// of a test.
class PhysicsWorldTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        PhysicsWorld::Instance().Reset();
    }
    void TearDown() override {
        UiFixture::TearDown();
        PhysicsWorld::Instance().Reset();
    }

    GameObject* Object(const char* name, Vec3 at, GameObject* parent = nullptr) {
        GameObject* go = Scene::Current().CreateObject(name, parent ? &parent->transform() : nullptr);
        go->transform().setPosition(at);
        return go;
    }
    // The recorder sits on the same object as the trigger sphere, and that is how it hears the
    // sphere's reports.
    Recorder* Zone(const char* name, Vec3 at, float radius, GameObject* parent = nullptr) {
        GameObject* go = Object(name, at, parent);
        auto* s = go->AddComponent<engine::SphereCollider>();
        s->isTrigger = true;
        s->radius = radius;
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // Lifting the centre by half the height puts the foot of the capsule at the object's position.
    // That is why the tap tests aim at y 0.8, the middle of the body.
    GameObject* Body(const char* name, Vec3 at, GameObject* parent = nullptr) {
        GameObject* go = Object(name, at, parent);
        auto* c = go->AddComponent<engine::CapsuleCollider>();
        c->radius = 0.3f;
        c->height = 1.6f;
        c->center = {0.f, 0.8f, 0.f};
        return go;
    }
    void Report() { PhysicsWorld::Instance().ReportTriggers(); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(PhysicsWorldTest, ReportsEnterOnceThenLeaveWhenTheColliderWalksOut) {
    Zone("zone", {0, 0, 0}, 1.f);
    // The near side of the capsule is 3 - 0.3 = 2.7 from the zone's centre, well outside its
    // radius of 1.
    GameObject* a = Body("a", {0, 0, 3});
    Report();
    EXPECT_TRUE(log.empty());
    a->transform().setPosition({0, 0, 1.2f});  // the capsule's side reaches 0.9 from the centre
    Report();
    // Nothing moved since the last report, so this one must add no second "+a".
    Report();
    EXPECT_EQ(log, (Log{"+a"}));
    a->transform().setPosition({0, 0, 3});
    Report();
    EXPECT_EQ(log, (Log{"+a", "-a"}));
}

// The names run against the alphabet on purpose of the check: sorting by name would give "+a"
// first and fail.
TEST_F(PhysicsWorldTest, SeveralEnteringTogetherAreReportedInTheOrderTheyWereAdded) {
    Zone("zone", {0, 0, 0}, 1.f);
    Body("b", {0, 0, 0.5f});
    Body("a", {0, 0, -0.5f});
    Report();
    EXPECT_EQ(log, (Log{"+b", "+a"}));
}

// The guard's capsule stands right in the zone's centre, so only their shared figure can keep it
// out of the log. The attacker shows that the zone does report others.
TEST_F(PhysicsWorldTest, ATriggerIgnoresTheCollidersOfItsOwnFigure) {
    GameObject* guard = Body("guard", {0, 0, 0});
    Zone("Zone", {0, 0, 0}, 1.f, guard);  // the reach is a child of the figure
    Body("attacker", {0, 0, 0.5f});
    Report();
    EXPECT_EQ(log, (Log{"+attacker"}));
}

TEST_F(PhysicsWorldTest, AColliderSwitchedOffLeavesAtTheNextReportAndADestroyedOneSilently) {
    Zone("zone", {0, 0, 0}, 1.f);
    GameObject* a = Body("a", {0, 0, 0.5f});
    GameObject* b = Body("b", {0, 0, -0.5f});
    Report();
    a->SetActive(false);
    EXPECT_EQ(log, (Log{"+a", "+b"}));  // nothing until the report
    Report();
    EXPECT_EQ(log, (Log{"+a", "+b", "-a"}));
    a->SetActive(true);
    Report();
    EXPECT_EQ(log, (Log{"+a", "+b", "-a", "+a"}));

    // The body is still inside the zone when it goes, yet no "-b" follows. An exit report hands
    // over a Collider reference, and after the flush there is no collider left to refer to.
    Scene::Destroy(b);
    Scene::Current().FlushDestroyed();
    Report();
    EXPECT_EQ(log, (Log{"+a", "+b", "-a", "+a"}));
}

// The body stays inside throughout, so the second "+a" comes with no "-a" before it: hiding the
// trigger makes it forget who was in it, without a word. Switching off the body instead, as in the
// test above, does give an exit.
TEST_F(PhysicsWorldTest, AHiddenTriggerHearsNothingAndStartsAfreshWhenShownAgain) {
    Recorder* zone = Zone("zone", {0, 0, 0}, 1.f);
    Body("a", {0, 0, 0.5f});
    Report();
    zone->gameObject().SetActive(false);
    Report();
    EXPECT_EQ(log, (Log{"+a"}));
    zone->gameObject().SetActive(true);
    Report();
    EXPECT_EQ(log, (Log{"+a", "+a"}));
}

TEST(ColliderOverlap, ShapesTouchOnlyWhenTheirSurfacesMeet) {
    struct Case {
        engine::ColliderShape s, t;
        bool overlap;
    };
    // The first field tells a box, with its low and high corners, from a round shape, which is a
    // segment thickened by a radius. A sphere is the round shape with both ends in one point.
    auto sphere = [](Vec3 c, float r) { return engine::ColliderShape{false, c, c, r}; };
    auto capsule = [](Vec3 a, Vec3 b, float r) { return engine::ColliderShape{false, a, b, r}; };
    auto box = [](Vec3 lo, Vec3 hi) { return engine::ColliderShape{true, lo, hi, 0.f}; };
    // Round shapes meet when the distance between their segments is within the sum of the radii:
    // the sphere 0.5 above the capsule's end touches at 0.3 + 0.3, the one 0.7 beside it does not.
    // Off the box's corner the gap is 0.2 on each axis but about 0.35 in a straight line, more
    // than the radius of 0.3, so testing the axes one by one would be wrong. Boxes that just share
    // the face at x 1 count as touching.
    const Case cases[] = {
        {sphere({0, 0, 0}, 1), sphere({0, 0, 1.9f}, 1), true},
        {sphere({0, 0, 0}, 1), sphere({0, 0, 2.1f}, 1), false},
        {capsule({0, 0, 0}, {0, 2, 0}, 0.3f), sphere({0, 2.5f, 0}, 0.3f), true},   // at the top cap
        {capsule({0, 0, 0}, {0, 2, 0}, 0.3f), sphere({0.7f, 1, 0}, 0.3f), false},  // beside it
        {capsule({-1, 0, 0}, {1, 0, 0}, 0.2f), capsule({0, 0, -1}, {0, 0, 1}, 0.2f), true},  // crossing
        {box({0, 0, 0}, {1, 1, 1}), capsule({1.2f, 0, 0.5f}, {1.2f, 1, 0.5f}, 0.25f), true},
        {box({0, 0, 0}, {1, 1, 1}), capsule({1.3f, 0, 0.5f}, {1.3f, 1, 0.5f}, 0.25f), false},
        {box({0, 0, 0}, {1, 1, 1}), sphere({1.2f, 1.2f, 1.2f}, 0.3f), false},  // beyond the corner
        {box({0, 0, 0}, {1, 1, 1}), box({1, 0.5f, 0.5f}, {2, 2, 2}), true},
        {box({0, 0, 0}, {1, 1, 1}), box({1.01f, 0, 0}, {2, 1, 1}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Overlaps(c.s, c.t), c.overlap) << c.s.a.x << "," << c.t.a.x << "," << c.t.a.z;
        // Mixed pairs are listed in one order only, box before capsule for instance, so the
        // swapped call covers the other order.
        EXPECT_EQ(engine::Overlaps(c.t, c.s), c.overlap);
    }
}

// Adds a camera, which ScreenOf needs, so that tests can aim at points in the scene rather than at
// pixels.
class ColliderTapTest : public PhysicsWorldTest {
protected:
    void SetUp() override {
        PhysicsWorldTest::SetUp();
        GameObject* cam = Object("Camera", {0, 0, 0});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5.f;
    }
    Recorder* Figure(const char* name, Vec3 at) {
        GameObject* go = Body(name, at);
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // Uses the screen size held by the input, so the pixel matches the one the pointer path works
    // with.
    Vec2 ScreenOf(Vec3 world) {
        return engine::Camera::main()->WorldToScreen(world, engine::UiInput::Instance().screenSize());
    }
    // Press and release fall on the same pixel with no move between them, and the tap is counted
    // by the time this returns.
    void Tap(Vec2 px) {
        auto& in = engine::UiInput::Instance();
        in.PointerDown(px);
        in.PointerUp(px);
    }
};

TEST_F(ColliderTapTest, ATapReachesTheFrontMostColliderUnderThePointer) {
    Recorder* back = Figure("back", {0.3f, 0, 0});
    Recorder* front = Figure("front", {0, 0, 0});  // lower X stands in front
    Tap(ScreenOf({0, 0.8f, 0}));
    EXPECT_EQ(front->taps, 1);
    EXPECT_EQ(back->taps, 0);
    Tap(ScreenOf({0, 0, 3}));  // empty floor
    // The sum is still 1 from the first tap, so the tap on the floor reached neither figure.
    EXPECT_EQ(front->taps + back->taps, 1);
    // With the front figure switched off, a tap must get through to the one behind it.
    front->gameObject().SetActive(false);
    Tap(ScreenOf({0.3f, 0.8f, 0}));
    EXPECT_EQ(back->taps, 1);
}

TEST_F(ColliderTapTest, PressAndReleaseMustLandOnTheSameColliderAndADragIsNoTap) {
    Recorder* a = Figure("a", {0, 0, -2});
    Figure("b", {0, 0, 2});
    auto& in = engine::UiInput::Instance();
    in.PointerDown(ScreenOf({0, 0.8f, -2}));
    in.PointerUp(ScreenOf({0, 0.8f, 2}));
    EXPECT_EQ(a->taps, 0);

    in.PointerDown(ScreenOf({0, 0.8f, -2}));
    // The pointer strays 40 pixels and comes back before the release. Press and release then land
    // on the same figure, so only the remembered drag can stop the tap.
    in.PointerMove(ScreenOf({0, 0.8f, -2}) + Vec2{40.f, 0.f});
    in.PointerMove(ScreenOf({0, 0.8f, -2}));
    in.PointerUp(ScreenOf({0, 0.8f, -2}));
    EXPECT_EQ(a->taps, 0);
}

TEST_F(ColliderTapTest, TheInterfaceSwallowsTapsAboveTheSceneAndTriggersAreNeverPicked) {
    Recorder* a = Figure("a", {0, 0, 0});
    Zone("zone", {0, 0, 2}, 1.f);
    // The point is the zone's own centre, and the figure is 2 away, so the trigger is the one
    // collider there and must be passed over.
    EXPECT_EQ(PhysicsWorld::Instance().Pick(ScreenOf({0, 0, 2}), engine::UiInput::Instance().screenSize()), nullptr);

    engine::Canvas* canvas = MakeCanvas("Canvas");
    MakeImage(canvas->gameObject(), "Panel", {0, 0}, {1080, 1920});
    // The figure would take this tap if the panel were not drawn over it.
    Tap(ScreenOf({0, 0.8f, 0}));
    EXPECT_EQ(a->taps, 0);
}

}  // namespace
