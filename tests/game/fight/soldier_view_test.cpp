// The guard figures, driven through their handlers and the bus: posting, the dead pose, the
// hit-point bar, the reach, walking back, promotion by tap.
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/nav/nav_components.h"
#include "engine/ui/graphic.h"
#include "framework/object_pool.h"
#include "framework/time_mgr.h"
#include "framework/util.h"
#include "scene/soldier_click_proxy.h"

#include "fight_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace warden {
namespace {

// Each test starts with the guard standing in room 3 and its figure already found. Most call the
// figure's handlers directly, so reach and taps happen at a chosen moment and not when the physics
// reports them.
class SoldierViewTest : public testing::FightGame {
protected:
    void SetUp() override {
        FightGame::SetUp();
        UnlockRooms(3);
        guard = PostGuard(1001, Room(3));
        figure = FigureOf(guard);
        ASSERT_NE(figure, nullptr);
    }
    // Attacker figures at the room's entrance (the walk rule then moves them).
    std::vector<engine::GameObject*> AttackerObjects() {
        StartUprising();
        std::vector<engine::GameObject*> out;
        for (EnemyView* v : Attackers()) out.push_back(v->ItemGO);
        return out;
    }
    SoldierInfo* guard = nullptr;
    SoldierView* figure = nullptr;
};

TEST_F(SoldierViewTest, PostedGuardStandsAtThePostAndIsReleasedWithTheRoom) {
    RoomView* view = ViewOf(Room(3));
    EXPECT_EQ(figure->ItemGO->name(), "Soldier1001(Clone)");
    EXPECT_EQ(figure->State, ItemState::Use);
    // The figure hangs under the room's post, which makes that parent the place it later walks
    // back to.
    EXPECT_EQ(figure->Trans->parent(), view->copPoint);
    EXPECT_TRUE(figure->ItemGO->activeSelf());
    EXPECT_TRUE(figure->effectGO->activeSelf());
    EXPECT_FALSE(figure->levelUpGO->activeSelf());
    EXPECT_EQ(view->GuardButton().itemView, figure);

    Room(3)->RemoveSoldier();
    EXPECT_EQ(figure->State, ItemState::None);
    EXPECT_FALSE(figure->ItemGO->activeSelf());
    EXPECT_TRUE(guard->IsMoveBack);
    // Posted again, the free figure of the same model is reused.
    PostGuard(1001, Room(2));
    EXPECT_EQ(FigureOf(guard), figure);
    // The count stays at one after the second posting, so the figure was reused and no new one was
    // made.
    EXPECT_EQ(SoldierViewMgr::Instance().soldierViewList.size(), 1u);
    Send::SendMsg(SendType::HideAllView);
    EXPECT_EQ(FigureOf(guard), nullptr);
}

TEST_F(SoldierViewTest, GuardLoadedDeadShowsTheDeadPoseAtOnceAndTheCountdown) {
    Room(3)->RemoveSoldier();
    // The death is dated ten seconds back and set before the guard is posted, because the figure
    // takes its pose and countdown when it appears. With 80 seconds still shown, the full wait is
    // 90.
    guard->SetSoldierDeathTime(TimeMgr::GetTimeStamp(true) - 10);
    guard->fightState = FightState::Death;
    Room(3)->AddSoldier(guard);
    SoldierView* dead = FigureOf(guard);
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->AnimState, SoldierAnimState::Death);
    EXPECT_TRUE(dead->TimeGO->activeSelf());
    EXPECT_EQ(dead->txtTime->text, "80s");
    bool fell = false;
    // Every one of the first frames is sampled, since a fall that played briefly would be over by
    // the final check. Death is the falling animation and Dead the lying pose.
    for (int i = 0; i < 5; ++i) {
        host->Step();
        fell = fell || dead->anim->currentState() == "Death";
    }
    EXPECT_FALSE(fell) << "the fall must not play for a guard shown dead";
    EXPECT_EQ(dead->anim->currentState(), "Dead");
    EXPECT_FALSE(dead->collider->enabled());
    EXPECT_FALSE(dead->zoneCollider->enabled());
}

TEST_F(SoldierViewTest, BarShowsOnlyBetweenEmptyAndFull) {
    struct Case {
        double share;
        bool shown;
    };
    // The bar is hidden at exactly full and exactly empty. The 0.99 case shows that the smallest
    // visible loss brings it up, and placing it after 0.0 shows that it comes back from empty.
    for (const Case c : {Case{1.0, false}, Case{0.5, true}, Case{0.0, false}, Case{0.99, true}}) {
        guard->SetHP(static_cast<int>(guard->OriginHP * c.share));
        EXPECT_EQ(figure->bloodGO->activeSelf(), c.shown) << c.share;
    }
    guard->SetHP(guard->OriginHP / 2);
    // The fill moves toward its new value over time, so it is read only after a short wait.
    host->RunSeconds(0.2);
    EXPECT_NEAR(figure->imgFill->fillAmount, 0.5f, 0.01f);
}

TEST_F(SoldierViewTest, ReachKeepsAttackingTheRemainingAttackerAndHitsTheFirst) {
    auto objects = AttackerObjects();
    ASSERT_EQ(objects.size(), 3u);
    // Two attackers enter in a known order, which fixes who is hit: the first in the list takes
    // the blow until it leaves.
    figure->OnZoneEnter(objects[0]);
    figure->OnZoneEnter(objects[1]);
    EXPECT_EQ(guard->fightState, FightState::Attack);
    EXPECT_EQ(Attackers()[0]->enemyInfo->State, EnemyState::Attack);
    EXPECT_TRUE(Attackers()[0]->isObstacle);

    // A hit lands on the first in reach (made tough enough to survive it).
    Attackers()[0]->enemyInfo->SetBlood(1'000'000);
    const int before = Attackers()[0]->enemyInfo->Blood();
    figure->Hit();
    EXPECT_EQ(Attackers()[0]->enemyInfo->Blood(), before - guard->Control);

    // The first leaves: the guard keeps attacking and turns to the other one.
    objects[1]->transform().setPosition(figure->Trans->position() + engine::Vec3{0.f, 0.f, -0.7f});
    figure->OnZoneLeave(objects[0]);
    EXPECT_EQ(guard->fightState, FightState::Attack);
    EXPECT_EQ(Attackers()[0]->enemyInfo->State, EnemyState::MoveShow);
    ASSERT_EQ(figure->attackList.size(), 1u);
    EXPECT_EQ(figure->attackList.front(), objects[1]);
    host->RunSeconds(0.3);
    const float yaw = figure->Trans->rotation().EulerAngles().y;
    // A turn of 180 can also be reported as -180. Adding 360 and taking the remainder maps both to
    // 180: -180 becomes 180, and 180 becomes 540 and then 180.
    EXPECT_NEAR(std::fmod(yaw + 360.f, 360.f), 180.f, 3.f) << "faces -Z, toward the remaining attacker";
}

TEST_F(SoldierViewTest, HitWithNobodyInReachPostsNothing) {
    int hits = 0;
    struct Counter {
        int* n;
        void On(MsgArgs) { ++*n; }
    } counter{&hits};
    Send::RegisterMsg(SendType::SoldierHit, BroadcastCallBack::Bind<&Counter::On>(&counter));
    // Both ways to a hit are tried, the direct call and the bus request, and neither may post
    // while the reach is empty. The counter is unregistered before it goes out of scope.
    figure->Hit();
    Send::SendMsg(SendType::TrySoldierHit, guard);
    Send::UnregisterMsg(SendType::SoldierHit, BroadcastCallBack::Bind<&Counter::On>(&counter));
    EXPECT_EQ(hits, 0);
}

TEST_F(SoldierViewTest, LastAttackerDyingSetsIdleAndARunawayGuardWalksBackBeforeItsEmojis) {
    auto objects = AttackerObjects();
    // Two have fallen already; the guard ran out toward the last and met it away from its post.
    Attackers()[1]->enemyInfo->BeATK(1'000'000, false);
    Attackers()[2]->enemyInfo->BeATK(1'000'000, false);
    guard->SetRun();
    host->Step();
    EXPECT_TRUE(figure->navmesh->enabled());
    // The guard is moved 1.5 from its post, far enough that it has to walk back once the fight
    // ends.
    figure->Trans->setPosition(figure->parentTR->position() + engine::Vec3{0.f, 0.f, 1.5f});
    figure->OnZoneEnter(objects[0]);
    ASSERT_EQ(guard->fightState, FightState::Attack);
    host->Step();
    EXPECT_FALSE(figure->navmesh->enabled());

    Attackers()[0]->enemyInfo->BeATK(1'000'000, false);
    EXPECT_TRUE(figure->attackList.empty());
    EXPECT_EQ(guard->fightState, FightState::Idle);
    // Idle comes at once, but the guard is not yet back. That gap is what starts the walk on the
    // next frame.
    EXPECT_FALSE(guard->IsMoveBack);
    figure->curEmojTime = 0.f;
    host->Step();
    EXPECT_TRUE(figure->navmesh->enabled());
    EXPECT_EQ(figure->AnimState, SoldierAnimState::Run);
    ASSERT_TRUE(RunUntil([&] { return guard->IsMoveBack; }, 5.0));
    // The emoji clock was set to zero before the walk and must still read exactly zero on arrival.
    // It starts running only with the frame after, when the guard stands as an obstacle again.
    EXPECT_EQ(figure->curEmojTime, 0.f) << "no emoji time while walking back";
    EXPECT_LT((figure->Trans->position() - figure->parentTR->position()).Length(), 0.1f);
    host->Step();
    EXPECT_FALSE(figure->navmesh->enabled());
    EXPECT_TRUE(figure->meshObstacle->enabled());
    EXPECT_EQ(figure->AnimState, SoldierAnimState::Idle);
    EXPECT_GT(figure->curEmojTime, 0.f);
}

TEST_F(SoldierViewTest, TwoTapsWithExperienceForOneLevelPromoteOnce) {
    // Adds just the experience that is missing for one level. The first tap spends it, so the
    // second finds nothing to promote with, and one label is shown instead of two.
    guard->AddExp(guard->upgradeExp - guard->SoldierExp());
    EXPECT_TRUE(figure->levelUpGO->activeSelf());
    figure->OnClick();
    figure->OnClick();
    EXPECT_EQ(guard->SoldierLevel(), 2);
    EXPECT_FALSE(figure->levelUpGO->activeSelf());
    ASSERT_EQ(figure->addLevelTR->childCount(), 1);
    auto* label = figure->addLevelTR->GetChild(0)->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Level +1");
}

TEST_F(SoldierViewTest, DamageNumbersOverTheGuardUseTheGuardColour) {
    guard->BeATK(5);
    ASSERT_EQ(figure->damageRoot->childCount(), 1);
    auto* label = figure->damageRoot->GetChild(0)->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "-5");
    // The colour comes from the guards' manager, which tells these numbers apart from those over
    // attackers.
    EXPECT_EQ(label->color, SoldierViewMgr::Instance().colorTip);
}

}  // namespace
}  // namespace warden
