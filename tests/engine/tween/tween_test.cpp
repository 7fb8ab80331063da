/*
 * Runs single tweens on the shared runner with fixed time steps and checks the values they write,
 * the frame in which they complete and what stops them. The tests create objects, start tweens on
 * them and let time pass through the fixture's Tick(), or through the runner directly when game
 * time and real time must differ. Completion counters show that an end is reported once and never
 * after a plain kill or a destroyed target. Curves, loops, paths and shakes are checked at moments
 * where the expected value can be worked out by hand.
 */
#include "engine/tween/catmull_rom.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/tween/tween_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Ease;
using engine::TweenHandle;
using engine::TweenRunner;
using engine::Vec3;
using tween_test::ExpectVec;
namespace tw = engine::tween;

class Tween : public tween_test::TweenFixture {};

TEST_F(Tween, EasesMatchTheirCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InOutQuad joins two half curves: at 0.25 it gives 2 * 0.25^2 = 0.125, and at 0.75 it mirrors
    // that to 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.f, 0.f},    {Ease::Linear, 0.5f, 0.5f},     {Ease::Linear, 1.f, 1.f},
        {Ease::InQuad, 0.f, 0.f},    {Ease::InQuad, 0.5f, 0.25f},    {Ease::InQuad, 1.f, 1.f},
        {Ease::OutQuad, 0.f, 0.f},   {Ease::OutQuad, 0.5f, 0.75f},   {Ease::OutQuad, 1.f, 1.f},
        {Ease::InOutQuad, 0.f, 0.f}, {Ease::InOutQuad, 0.5f, 0.5f},  {Ease::InOutQuad, 1.f, 1.f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        // Outside 0..1 the curves hold their ends.
        {Ease::OutQuad, -0.5f, 0.f}, {Ease::InQuad, 1.5f, 1.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, c.t), c.expected) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST_F(Tween, MoveReachesItsEndExactlyAtItsDuration) {
    // Frame rates whose steps do not add up exactly to one second in floats.
    for (int frames : {4, 10, 30, 60, 144}) {
        Reset();
        auto* go = NewObject();
        go->transform().setLocalPosition({1.f, 2.f, 3.f});
        int completed = 0;
        const Vec3 end{4.f, -2.f, 0.3f};
        tw::LocalMove(go->transform(), end, 1.f).OnComplete([&] { ++completed; });
        const float dt = 1.f / static_cast<float>(frames);
        // One tick short of the full second: the tween may be neither complete nor at its end. The
        // next tick has to finish it even if the summed steps come out slightly below 1.
        Tick(dt, frames - 1);
        EXPECT_EQ(completed, 0) << frames;
        EXPECT_NE(go->transform().localPosition(), end) << frames;
        Tick(dt);
        EXPECT_EQ(completed, 1) << frames;
        // Compared exactly: the last step has to yield the end value itself, not an interpolated
        // one that may be off by a rounding error.
        EXPECT_EQ(go->transform().localPosition(), end) << frames;
        // A finished tween must not run or complete again.
        Tick(dt, 3);
        EXPECT_EQ(completed, 1) << frames;
        EXPECT_EQ(TweenRunner::Instance().Count(), 0);
    }
}

TEST_F(Tween, DefaultEaseIsOutQuadAndStartIsReadWhenTheDelayEnds) {
    auto* go = NewObject();
    tw::LocalMove(go->transform(), {10.f, 0.f, 0.f}, 1.f).SetDelay(0.5f);
    Tick(0.25f);
    EXPECT_EQ(go->transform().localPosition(), Vec3{});
    // Moved by someone else while the tween waits: it starts from there.
    go->transform().setLocalPosition({2.f, 0.f, 0.f});
    Tick(0.25f);  // the delay is over
    Tick(0.5f);   // half way: OutQuad has covered three quarters
    // Eight units remain from x = 2, and three quarters of them lead to x = 8. A start read when
    // the tween was created would give 7.5 instead.
    ExpectVec(go->transform().localPosition(), {2.f + 8.f * 0.75f, 0.f, 0.f});
    Tick(0.5f);
    EXPECT_EQ(go->transform().localPosition(), (Vec3{10.f, 0.f, 0.f}));
}

TEST_F(Tween, UnscaledTweensRunWhileGameTimeStands) {
    auto* a = NewObject("a");
    auto* b = NewObject("b");
    TweenHandle real = tw::Scale(a->transform(), 2.f, 1.f).SetUpdate(true).SetEase(Ease::Linear);
    TweenHandle game = tw::Scale(b->transform(), 2.f, 1.f).SetEase(Ease::Linear);
    // Passes no game time and half a second of real time, as in a paused game. Only the tween set
    // to unscaled time may move.
    TweenRunner::Instance().Tick(0.f, 0.5f);
    ExpectVec(a->transform().localScale(), {1.5f, 1.5f, 1.5f});
    ExpectVec(b->transform().localScale(), {1.f, 1.f, 1.f});
    TweenRunner::Instance().Tick(0.f, 0.5f);
    EXPECT_FALSE(real.IsActive());
    EXPECT_TRUE(game.IsActive());
    EXPECT_EQ(a->transform().localScale(), (Vec3{2.f, 2.f, 2.f}));
}

TEST_F(Tween, KillWithoutCompletingKeepsTheValueAndSkipsTheCompletion) {
    auto* go = NewObject();
    int completed = 0;
    TweenHandle h = tw::LocalMove(go->transform(), {4.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    Tick(0.5f);
    // The value stays at 2, half of the way to 4, and the two seconds that follow must not move
    // it.
    h.Kill(false);
    EXPECT_FALSE(h.IsActive());
    Tick(1.f, 2);
    ExpectVec(go->transform().localPosition(), {2.f, 0.f, 0.f});
    EXPECT_EQ(completed, 0);
    h.Kill(true);  // already dead: nothing happens
    EXPECT_EQ(completed, 0);
    ExpectVec(go->transform().localPosition(), {2.f, 0.f, 0.f});
}

TEST_F(Tween, KillWithCompletingJumpsToTheEndAndCompletesOnce) {
    auto* go = NewObject();
    int completed = 0;
    TweenHandle h = tw::LocalMove(go->transform(), {4.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++completed; });
    Tick(0.1f);
    h.Kill(true);
    EXPECT_EQ(go->transform().localPosition(), (Vec3{4.f, 0.f, 0.f}));
    EXPECT_EQ(completed, 1);
    // Neither a second kill nor later ticks may report the completion again.
    h.Kill(true);
    Tick(1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenRunner::Instance().Count(), 0);

    // Killed before it ever ran, and with an endless loop: still lands on the end.
    TweenHandle endless = tw::Scale(go->transform(), 3.f, 1.f).SetLoops(-1).OnComplete([&] { ++completed; });
    // An endless loop has no last pass, so the kill goes to the end value of a single pass. The
    // counter carries on from the 1 above.
    endless.Kill(true);
    EXPECT_EQ(go->transform().localScale(), (Vec3{3.f, 3.f, 3.f}));
    EXPECT_EQ(completed, 2);
}

TEST_F(Tween, CompletionMayStartAndKillTweensDuringTheTick) {
    auto* go = NewObject();
    std::vector<int> order;
    TweenHandle second;
    // This completion runs inside the tick and adds a tween while the runner is still at work, so
    // the runner has to cope with its collection changing under it.
    tw::LocalMove(go->transform(), {1.f, 0.f, 0.f}, 0.5f).OnComplete([&] {
        order.push_back(1);
        // The handle to a finished tween may be replaced from inside its own completion.
        second = tw::LocalMove(go->transform(), {1.f, 1.f, 0.f}, 0.5f).OnComplete([&] { order.push_back(2); });
    });
    Tick(0.5f);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(second.IsActive());
    // Started during the tick: it waits for the next one.
    ExpectVec(go->transform().localPosition(), {1.f, 0.f, 0.f});
    Tick(0.5f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(go->transform().localPosition(), (Vec3{1.f, 1.f, 0.f}));

    // Killing everything from a completion leaves the runner usable.
    int other = 0;
    // The first tween ends after 0.1 s and its completion removes the second one, which the runner
    // holds at the same time. The 5 s tick afterwards would complete the second if it had
    // survived.
    tw::Float(0.f, 1.f, 0.1f, [](float) {}).OnComplete([] { TweenRunner::Instance().KillAll(); });
    tw::Float(0.f, 1.f, 5.f, [](float) {}).OnComplete([&] { ++other; });
    Tick(0.1f);
    EXPECT_EQ(TweenRunner::Instance().Count(), 0);
    Tick(5.f);
    EXPECT_EQ(other, 0);
}

TEST_F(Tween, LoopsRestartFromTheStartAndCompleteAtTheLastEnd) {
    float value = -1.f;
    int completed = 0;
    tw::Float(0.f, 10.f, 1.f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] {
        ++completed;
    });
    // A quarter into the second pass: 0.25 * 10 = 2.5. Time beyond the end of a pass carries over
    // into the next.
    Tick(1.25f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    // 2.75 s in all, so three quarters of the third pass. SetLoops(3) means three passes in total,
    // not three repeats after the first.
    Tick(1.5f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    EXPECT_EQ(completed, 0);
    Tick(0.25f);
    // At exactly 3 s the value has to rest on the end and not wrap round to the start of a fourth
    // pass.
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completed, 1);

    TweenHandle endless = tw::Float(0.f, 1.f, 0.5f, [](float) {}).SetLoops(-1).OnComplete([&] { ++completed; });
    // Twenty full passes; the counter stays at 1 from the tween above.
    Tick(0.5f, 20);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(completed, 1);
}

TEST_F(Tween, WidgetTweensDriveAlphaFillAndAnchoredPosition) {
    auto* go = NewObject();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* image = go->AddComponent<engine::Image>();
    auto* rect = go->AddComponent<engine::RectTransform>();
    image->color = {0.2f, 0.4f, 0.6f, 1.f};
    group->alpha = 1.f;
    image->fillAmount = 0.f;
    rect->setAnchoredPosition({10.f, 20.f});
    // Sets a depth that the anchored position, which has only x and y, knows nothing about. The
    // final check makes sure the tween leaves it alone.
    go->transform().setLocalPosition({10.f, 20.f, 250.f});

    // Two fades run on one object: the first drives the group's alpha and the second the image's
    // own colour, so neither may disturb the other.
    tw::Fade(*group, 0.f, 1.f).SetEase(Ease::Linear);
    tw::Fade(*image, 0.5f, 1.f).SetEase(Ease::Linear);
    tw::Fill(*image, 0.8f, 1.f).SetEase(Ease::Linear);
    tw::AnchorPos(*rect, {30.f, 60.f}, 1.f).SetEase(Ease::Linear);
    Tick(0.5f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
    // Half way from 1 to 0.5. The fill is likewise half of 0.8, and the position half way from
    // (10, 20) to (30, 60).
    EXPECT_NEAR(image->color.a, 0.75f, 1e-5f);
    EXPECT_NEAR(image->fillAmount, 0.4f, 1e-5f);
    EXPECT_NEAR(rect->anchoredPosition().x, 20.f, 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition().y, 40.f, 1e-4f);
    Tick(0.5f);
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));  // only the alpha fades
    EXPECT_EQ(image->fillAmount, 0.8f);
    EXPECT_EQ(go->transform().localPosition(), (Vec3{30.f, 60.f, 250.f}));  // depth kept
}

TEST_F(Tween, MoveAndRotateWorkInTheirSpaces) {
    auto* parent = NewObject("parent");
    parent->transform().setLocalPosition({10.f, 0.f, 0.f});
    auto* child = engine::Scene::Current().CreateObject("child", &parent->transform());
    // The target is a world position. With the parent at x = 10, world x = 12 has to end as local
    // x = 2.
    tw::Move(child->transform(), {12.f, 1.f, 0.f}, 1.f);
    tw::LocalRotate(child->transform(), {0.f, 90.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Tick(0.5f);
    // Half way the rotation has turned 45 degrees (the shortest way).
    const Vec3 probe{0.f, 0.f, 1.f};
    // Compares what the rotations do to a vector, because a quaternion and its negative stand for
    // the same rotation while their components differ.
    ExpectVec(child->transform().localRotation().Rotate(probe), engine::Quat::Euler({0.f, 45.f, 0.f}).Rotate(probe));
    Tick(0.5f);
    ExpectVec(child->transform().position(), {12.f, 1.f, 0.f});
    ExpectVec(child->transform().localPosition(), {2.f, 1.f, 0.f});
    EXPECT_EQ(child->transform().localRotation(), engine::Quat::Euler({0.f, 90.f, 0.f}));
}

TEST_F(Tween, CatmullRomPolylinePassesThroughEveryPoint) {
    const std::vector<Vec3> points{{0.f, 0.f, 0.f}, {1.f, 2.f, 0.f}, {3.f, -1.f, 1.f}, {4.f, 0.f, 0.f}};
    std::vector<Vec3> poly;
    // Ten samples for each of the three segments plus the closing point make 31, so point i sits
    // at index i * 10. The longest segment is about 3.74 units, or 0.37 per sample, which leaves
    // the limit of 0.6 below some room for the curve.
    engine::SampleCatmullRom(points, 10, poly);
    ASSERT_EQ(poly.size(), 31u);
    for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(poly[i * 10], points[i]) << i;
    // A smooth curve: no sample strays far from its neighbours.
    for (size_t i = 1; i < poly.size(); ++i) EXPECT_LT(Vec3::Distance(poly[i - 1], poly[i]), 0.6f) << i;
}

TEST_F(Tween, PathStartsWhereTheObjectIsAndMovesAtConstantSpeed) {
    auto* go = NewObject();
    // Symmetric about x = 1: half the time is half the length, which is the top point.
    int completed = 0;
    // The list leaves out the start: the object's position, here the origin, becomes the first
    // point of the path.
    tw::Path(go->transform(), {{1.f, 1.f, 0.f}, {2.f, 0.f, 0.f}}, 2.f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    Tick(1.f);
    ExpectVec(go->transform().position(), {1.f, 1.f, 0.f}, 1e-3f);
    Tick(1.f);
    EXPECT_EQ(go->transform().position(), (Vec3{2.f, 0.f, 0.f}));
    EXPECT_EQ(completed, 1);

    // Uneven spacing on a line: the speed stays even (x grows with time, not per segment).
    auto* line = NewObject("line");
    // The whole way is 4 units, so a quarter of the time covers 1 unit and half of it 2. Giving
    // each segment an equal share of the time would put the object at 0.5 and 1 instead.
    tw::Path(line->transform(), {{1.f, 0.f, 0.f}, {4.f, 0.f, 0.f}}, 1.f).SetEase(Ease::Linear);
    Tick(0.25f);
    ExpectVec(line->transform().position(), {1.f, 0.f, 0.f}, 1e-3f);
    Tick(0.25f);
    ExpectVec(line->transform().position(), {2.f, 0.f, 0.f}, 1e-3f);
}

TEST_F(Tween, LocalPathUsesTheLocalPosition) {
    auto* parent = NewObject("parent");
    parent->transform().setLocalPosition({0.f, 100.f, 0.f});
    auto* child = engine::Scene::Current().CreateObject("child", &parent->transform());
    // The final true makes the points local. The parent stands at y = 100, so taking them as world
    // positions would leave a local y of -95.
    tw::Path(child->transform(), {{0.f, 5.f, 0.f}, {3.f, 5.f, 0.f}}, 1.f, true);
    Tick(1.f);
    EXPECT_EQ(child->transform().localPosition(), (Vec3{3.f, 5.f, 0.f}));
}

TEST_F(Tween, ShakesSwingAroundTheStartAndReturnToIt) {
    for (bool scale : {false, true}) {
        Reset();
        auto* go = NewObject();
        const Vec3 start{1.f, 2.f, 3.f};
        if (scale)
            go->transform().setLocalScale(start);
        else
            go->transform().setLocalPosition(start);
        // Reads whichever property this round shakes, so the checks below serve both kinds.
        auto read = [&] { return scale ? go->transform().localScale() : go->transform().localPosition(); };
        const Vec3 strength{0.5f, 0.5f, 0.f};
        if (scale)
            tw::ShakeScale(go->transform(), 1.f, strength, 10, false);
        else
            tw::ShakePosition(go->transform(), 1.f, strength, 10, false);
        float farthest = 0.f;
        // Stops one tick before the full second, so the shake is still running on every pass of
        // the loop.
        for (int i = 0; i < 59; ++i) {
            Tick(1.f / 60.f);
            const Vec3 off = read() - start;
            EXPECT_LE(std::fabs(off.x), 0.5f + 1e-4f);
            EXPECT_LE(std::fabs(off.y), 0.5f + 1e-4f);
            // No strength is given for z, so it must not move at all, not even by a rounding
            // error.
            EXPECT_EQ(off.z, 0.f);
            farthest = std::max(farthest, off.Length());
        }
        // The limits above would also hold for a shake that never moved, so some movement is
        // required as well.
        EXPECT_GT(farthest, 0.1f) << "scale " << scale;
        Tick(1.f / 60.f);
        EXPECT_EQ(read(), start) << "scale " << scale;
    }
}

TEST_F(Tween, AFadingShakeCalmsDownTowardsItsEnd) {
    auto* go = NewObject();
    // The final argument, false in the test above, is left out here. The object starts at the
    // origin, so its distance from there is the offset of the shake.
    tw::ShakePosition(go->transform(), 2.f, {1.f, 1.f, 1.f}, 10);
    float early = 0.f, late = 0.f;
    for (int i = 0; i < 120; ++i) {
        Tick(1.f / 60.f);
        const float off = go->transform().localPosition().Length();
        // The first 24 of 120 ticks are the first fifth of the 2 s, and the ticks from 96 on are
        // the last fifth. Comparing the peaks of both avoids relying on one sample, which may
        // happen to lie near zero.
        if (i < 24) early = std::max(early, off);
        if (i >= 96) late = std::max(late, off);
    }
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, early * 0.4f);
    EXPECT_EQ(go->transform().localPosition(), Vec3{});
}

TEST_F(Tween, TweensOnDestroyedObjectsAreDroppedWithoutCompleting) {
    int completed = 0;
    auto* a = NewObject("a");
    auto* b = NewObject("b");
    tw::LocalMove(a->transform(), {1.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++completed; });
    TweenHandle onB = tw::Scale(b->transform(), 2.f, 1.f).OnComplete([&] { ++completed; });
    auto* image = b->AddComponent<engine::Image>();
    TweenHandle onImage = tw::Fill(*image, 0.f, 1.f).OnComplete([&] { ++completed; });

    // Destroyed, memory still there until the end of the frame.
    engine::Scene::Destroy(a);
    Tick(0.5f);
    // The tween on "a" is gone although the object has not been freed yet; the two on "b" and its
    // image remain.
    EXPECT_EQ(TweenRunner::Instance().Count(), 2);

    // A destroyed widget on a living object stops its tween; the object's others go on.
    b->DestroyComponent(image);
    engine::Scene::Current().FlushDestroyed();
    Tick(0.1f);
    EXPECT_FALSE(onImage.IsActive());
    EXPECT_TRUE(onB.IsActive());

    // Freed outright: the handle must neither write nor complete.
    engine::Scene::Current().Clear();
    // Completing would normally jump to the end value, which here would write to an object that no
    // longer exists.
    onB.Kill(true);
    Tick(1.f, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenRunner::Instance().Count(), 0);
}

// A component whose field a generic tween drives.
struct Holder : engine::Component {
    float value = 0.f;
};

TEST_F(Tween, LinkedGenericTweensStopWithTheirObject) {
    auto* go = NewObject();
    float* value = &go->AddComponent<Holder>()->value;
    // The tween sees only a function and cannot tell which object the pointer belongs to.
    // SetLink() ties its life to the object that owns the field.
    tw::Float(0.f, 1.f, 1.f, [value](float v) { *value = v; }).SetLink(*go).SetEase(Ease::Linear);
    Tick(0.5f);
    EXPECT_NEAR(*value, 0.5f, 1e-5f);
    engine::Scene::Current().Clear();
    Tick(0.5f);  // would write freed memory if the link did not hold
    EXPECT_EQ(TweenRunner::Instance().Count(), 0);
}

TEST_F(Tween, KillTargetStopsOnlyThatObjectsTweens) {
    auto* a = NewObject("a");
    auto* b = NewObject("b");
    auto* group = a->AddComponent<engine::CanvasGroup>();
    TweenHandle moveA = tw::LocalMove(a->transform(), {1.f, 0.f, 0.f}, 1.f);
    // This tween drives a component of the object rather than its transform, so KillTarget(a) has
    // to find it through the owner.
    TweenHandle fadeA = tw::Fade(*group, 0.f, 1.f);
    TweenHandle moveB = tw::LocalMove(b->transform(), {1.f, 0.f, 0.f}, 1.f);
    Tick(0.5f);
    // Taken under way and compared after another half second, which shows that the kill neither
    // finishes the move nor puts it back.
    const Vec3 where = a->transform().localPosition();
    TweenRunner::Instance().KillTarget(a);
    Tick(0.5f);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(fadeA.IsActive());
    EXPECT_EQ(a->transform().localPosition(), where);
    EXPECT_EQ(b->transform().localPosition(), (Vec3{1.f, 0.f, 0.f}));
    EXPECT_FALSE(moveB.IsActive());  // finished normally
}

TEST_F(Tween, EmptyHandlesAreSafe) {
    TweenHandle h;
    // A default handle refers to no tween. The setters still have to return something that can be
    // chained, and Kill(true) must not call the completion, which would fail the test.
    h.SetEase(Ease::Linear).SetDelay(1.f).SetLoops(2).SetUpdate(true).OnComplete([] { FAIL(); });
    h.Kill(true);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(static_cast<bool>(h));
}

}  // namespace
