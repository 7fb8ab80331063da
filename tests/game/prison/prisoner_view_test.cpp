// One prisoner: placing, the one-frame delayed walk start, arrival, carried props, the bare
// body and recycling.
#include "prison_test_support.h"

#include "engine/assets/asset_store.h"
#include "engine/nav/nav_world.h"
#include "engine/render/sprite_renderer.h"
#include "prison/prisoner_nav_index.h"

namespace warden::testing {
namespace {

// These tests drive single prisoners directly: the prison starts without room views, so no room
// creates or moves anyone. Walks only progress through PrisonFrame, which updates the prisoner
// manager after the scene.
class PrisonerViewTest : public PrisonTest {
protected:
    void SetUp() override {
        PrisonTest::SetUp();
        AddDefaultPrison();
        StartPrison(false);
        // A floor to walk on around the spawn.
        engine::GameObject* floor = engine::Scene::Current().CreateObject("Floor");
        floor->transform().setPosition({5.f, 0.f, 1.f});
        // The farthest walk target below lies 2 units along z from the spawn, less than half of
        // this 6-unit side.
        floor->AddComponent<engine::NavSurface>()->size = {6.f, 0.f, 6.f};
        // The surface gets its size only after it is added, so the navigation world is told that
        // its data is stale.
        engine::NavWorld::Instance().MarkDirty();
        spawn = &engine::Scene::Current().CreateObject("Spawn")->transform();
        spawn->setPosition({5.f, 0.f, 1.f});
    }
    // Takes a prisoner from the pool and stands it at the spawn. The index ends up as the agent's
    // avoidance priority. EXPECT is used because ASSERT needs a function returning void.
    PrisonerView* Make(int navIndex = 42) {
        PrisonerView* p = PrisonerMgr::Instance().CreateView();
        EXPECT_NE(p, nullptr);
        p->SetData(PrisonerState::Idle, spawn, navIndex, true);
        return p;
    }
    engine::Transform* spawn = nullptr;
};

TEST_F(PrisonerViewTest, SetDataPlacesAnActiveStandingObstacle) {
    PrisonerView* p = Make(42);
    EXPECT_TRUE(p->ItemGO->activeSelf());
    EXPECT_EQ(p->Trans->position(), spawn->position());
    EXPECT_EQ(p->Agent()->avoidancePriority(), 42);
    // Agent and obstacle take turns: a standing prisoner blocks others as an obstacle, a walking
    // one steers as an agent.
    EXPECT_FALSE(p->Agent()->enabled());
    EXPECT_TRUE(p->Obstacle()->enabled());
    EXPECT_EQ(p->State, PrisonerState::Idle);
    EXPECT_EQ(p->lastAnim, "Idle");
    // The trigger name is recorded at once, but the animator is checked only after a frame has
    // stepped it.
    PrisonFrame();
    EXPECT_EQ(AnimState(p->Anim()), "Idle");
    EXPECT_GE(p->Index, 1);
    EXPECT_LE(p->Index, 8);
    // The index picks the figure, so index 3 gives "prisoner-3(Clone)".
    EXPECT_EQ(p->ItemGO->name(), "prisoner-" + std::to_string(p->Index) + "(Clone)");
    EXPECT_NE(p->platePoint, nullptr);
    ASSERT_NE(p->ballGO, nullptr);
    EXPECT_FALSE(p->ballGO->activeSelf());
}

TEST_F(PrisonerViewTest, AWalkStartsOneFrameLaterAndTheActionRunsOnceOnArrival) {
    PrisonerView* p = Make();
    int arrivals = 0;
    const engine::Vec3 target = spawn->position() + engine::Vec3{0.f, 0.f, 1.6f};
    p->MoveToTarget(PrisonerState::Walk, target, [&] { ++arrivals; });
    EXPECT_EQ(p->State, PrisonerState::Walk);
    // Until the next frame both are off: the obstacle goes at once, the agent waits for the
    // delayed start.
    EXPECT_FALSE(p->Obstacle()->enabled());
    EXPECT_FALSE(p->Agent()->enabled());
    EXPECT_FALSE(p->isMove);
    EXPECT_TRUE(p->HasPendingStart());
    PrisonFrame();
    EXPECT_TRUE(p->isMove);
    EXPECT_TRUE(p->Agent()->enabled());
    EXPECT_EQ(p->Agent()->destination(), target);
    EXPECT_FALSE(p->Agent()->isStopped());
    EXPECT_FALSE(p->HasPendingStart());
    ASSERT_TRUE(RunPrisonUntil([&] { return arrivals > 0; }, 3.f));
    EXPECT_EQ(p->State, PrisonerState::Idle);
    EXPECT_FALSE(p->isMove);
    EXPECT_FALSE(p->Agent()->enabled());
    EXPECT_TRUE(p->Obstacle()->enabled());
    EXPECT_TRUE(p->IsNear(target));
    // Eight more frames at 1/16 s show that the arrival action does not repeat.
    RunPrison(0.5f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PrisonerViewTest, StoppingOrRecyclingBeforeTheStartFrameCancelsTheWalk) {
    PrisonerView* stopped = Make();
    stopped->MoveToTarget(PrisonerState::Walk, spawn->position() + engine::Vec3{0.f, 0.f, 2.f}, nullptr);
    stopped->StopMove(PrisonerState::Down);
    // The first prisoner is still in use, so this is a second one and both ways of cancelling run
    // over the same frames.
    PrisonerView* recycled = Make();
    recycled->MoveToTarget(PrisonerState::Walk, spawn->position() + engine::Vec3{0.f, 0.f, 2.f}, nullptr);
    recycled->ClearData();
    RunPrison(0.5f);
    EXPECT_FALSE(stopped->isMove);
    EXPECT_EQ(stopped->State, PrisonerState::Down);
    EXPECT_EQ(stopped->Trans->position(), spawn->position());
    EXPECT_FALSE(recycled->isMove);
    EXPECT_FALSE(recycled->Agent()->enabled());
    EXPECT_EQ(recycled->State, PrisonerState::None);
    // The recycled one keeps its last trigger name, so the next state resets it.
    EXPECT_EQ(recycled->lastAnim, "Walk");
}

TEST_F(PrisonerViewTest, PropsComeFromAndGoBackToThePool) {
    PrisonerView* p = Make();
    p->AddPlate();
    engine::GameObject* plate = p->plateGO;
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->transform().parent(), p->platePoint);
    EXPECT_EQ(plate->transform().localPosition(), (engine::Vec3{}));
    p->AddPlate();  // the carried one goes back first
    // The pool may hand the same plate straight back, in which case it is not free but carried
    // again. Either outcome is accepted.
    EXPECT_TRUE(ObjectPool::Instance().IsFree(plate) || p->plateGO == plate);
    // Running away drops the plate.
    p->MoveToTarget(PrisonerState::Run, spawn->position(), nullptr);
    EXPECT_EQ(p->plateGO, nullptr);
    EXPECT_TRUE(ObjectPool::Instance().IsFree(plate));

    p->AddClothes();
    engine::GameObject* clothes = p->clothesGO;
    ASSERT_NE(clothes, nullptr);
    p->SetBall(true);
    EXPECT_TRUE(p->ballGO->activeSelf());
    p->ClearData();
    EXPECT_TRUE(ObjectPool::Instance().IsFree(clothes));
    EXPECT_EQ(p->clothesGO, nullptr);
    // The ball is hidden and stays with the figure, while clothes return to the pool.
    EXPECT_FALSE(p->ballGO->activeSelf());
}

TEST_F(PrisonerViewTest, TheBareBodyFollowsTheSkinAndSetDataGivesTheOwnBodyBack) {
    // The manager holds pointers to these locals, so they are set to null before the test ends.
    // Only their addresses are compared.
    engine::Sprite white, block;
    PrisonerMgr::Instance().matBody1 = &white;
    PrisonerMgr::Instance().matBody2 = &block;
    PrisonerView* p = Make();
    const engine::Sprite* own = p->BodyRenderer()->sprite;
    EXPECT_EQ(own, p->matBody);
    p->SetNaked();
    EXPECT_EQ(p->BodyRenderer()->sprite, p->Index > 4 ? &block : &white);
    // Writing the index by hand checks both sides of the border, 4 and 5, whichever figure the
    // pool gave.
    p->Index = 5;
    p->SetNaked();
    EXPECT_EQ(p->BodyRenderer()->sprite, &block);
    p->Index = 4;
    p->SetNaked();
    EXPECT_EQ(p->BodyRenderer()->sprite, &white);
    p->ClearData();
    p->SetData(PrisonerState::Idle, spawn, 50, true);
    // The own body returns although the index was overwritten, so it comes from the remembered
    // sprite.
    EXPECT_EQ(p->BodyRenderer()->sprite, own);
    // Without the bare bodies a prisoner keeps its clothes on.
    PrisonerMgr::Instance().matBody1 = PrisonerMgr::Instance().matBody2 = nullptr;
    p->SetNaked();
    EXPECT_EQ(p->BodyRenderer()->sprite, own);
}

// No fixture is needed, as the functions work on a plain counter passed by reference.
TEST(PrisonerNavIndex, CountersWrapAsTheRoomsHandThemOut) {
    struct Case {
        int start;
        int (*take)(int&);
        std::vector<int> values;
    };
    // Each call returns the current value, then steps. Going down, 20 is followed by 99; going up,
    // 99 is followed by 21, so 20 appears there only as a starting value.
    const Case cases[] = {
        {99, TakeNavIndexDown, {99, 98, 97}},
        {21, TakeNavIndexDown, {21, 20, 99, 98}},
        {20, TakeNavIndexDown, {20, 99}},  // the playground's start
        {20, TakeNavIndexUp, {20, 21, 22}},
        {98, TakeNavIndexUp, {98, 99, 21, 22}},
    };
    for (const Case& c : cases) {
        int counter = c.start;
        std::vector<int> got;
        // The expected list sets the number of calls, and the counter carries over between them.
        for (size_t i = 0; i < c.values.size(); ++i) got.push_back(c.take(counter));
        EXPECT_EQ(got, c.values) << c.start;
    }
}

}  // namespace
}  // namespace warden::testing
