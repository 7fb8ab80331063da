// The attacker figures, driven through the bus and their handlers: placing, the boss, the
// hit timer, exits, taps, damage numbers and the missing room.
#include "engine/core/log.h"
#include "engine/nav/nav_components.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "fight/damage_tip_proxy.h"
#include "framework/object_pool.h"

#include "fight_test_support.h"

#include <gtest/gtest.h>

namespace warden {
namespace {

// Every test starts with rooms 1 to 3 open and one guard in room 3. That is the highest open room,
// so an uprising goes there and meets the guard.
class EnemyViewTest : public testing::FightGame {
protected:
    void SetUp() override {
        FightGame::SetUp();
        UnlockRooms(3);
        guard = PostGuard(1001, Room(3));
    }
    SoldierInfo* guard = nullptr;
};

TEST_F(EnemyViewTest, UprisingPlacesItsAttackersAtTheRoomEntranceRunning) {
    StartUprising();
    ASSERT_EQ(Attackers().size(), 3u);
    const engine::Vec3 enter = ViewOf(Room(3))->enterPoint->position();
    for (EnemyView* v : Attackers()) {
        EXPECT_EQ(v->State, ItemState::Use);
        EXPECT_TRUE(v->ItemGO->activeSelf());
        // The positions are compared before any frame runs; after a step the attackers would
        // already have left the entrance.
        EXPECT_LT((v->Trans->position() - enter).Length(), 1e-3f);
        EXPECT_EQ(v->roomView, ViewOf(Room(3)));
        EXPECT_EQ(v->AnimState, EnemyAnimState::Run);
        EXPECT_TRUE(v->bloodGO->activeSelf());
    }
    // Only the middle attacker carries the tap hint.
    EXPECT_FALSE(Attackers()[0]->teachGO->activeSelf());
    EXPECT_TRUE(Attackers()[1]->teachGO->activeSelf());
    // They head for the guard, who runs out to meet them.
    host->Step();
    EXPECT_EQ(guard->fightState, FightState::Run);
    EXPECT_EQ(Attackers()[0]->fightView, FigureOf(guard));
    EXPECT_TRUE(Attackers()[0]->isMove);
}

TEST_F(EnemyViewTest, BossUprisingShowsOnlyTheBoss) {
    StartUprising();
    std::vector<EnemyView*> normal = Attackers();
    // The first wave is cleared and the director reset before the second start, so the boss is the
    // only figure in use. The level is set to 5 in between, because the next uprising reads it to
    // choose a boss wave.
    Send::SendMsg(SendType::ClearAllEnemyView);
    Director().SetEnemyAttackLevel(5);
    Send::SendMsg(SendType::WorldChange);  // the director back to its countdown
    StartUprising();
    ASSERT_EQ(Attackers().size(), 1u);
    EnemyView* boss = Attackers()[0];
    EXPECT_EQ(boss, EnemyViewMgr::Instance().bossView.get());
    EXPECT_EQ(boss->ItemGO->name(), "EnemyBoss(Clone)");
    for (EnemyView* v : normal) {
        EXPECT_FALSE(v->ItemGO->activeSelf());
        EXPECT_EQ(v->State, ItemState::None);
    }
}

TEST_F(EnemyViewTest, HitTimerRestartsAfterEachHitAndKeepsPartialTimeAcrossAPause) {
    StartUprising();
    EnemyView* v = Attackers()[0];
    const int hpBefore = guard->HP();
    const engine::Vec3 at = FigureOf(guard)->Trans->position();
    // The message stands in for the guard's trigger, so the attacker need not walk there. It
    // carries the attacker's object and the position of the guard it has reached.
    Send::SendMsg(SendType::EnemyEnter, v->ItemGO, at.x, at.y, at.z);
    ASSERT_EQ(v->enemyInfo->State, EnemyState::Attack);
    // The agent and the obstacle swap roles: a standing attacker stops navigating and becomes
    // something that others walk around.
    EXPECT_FALSE(v->navmesh->enabled());
    EXPECT_TRUE(v->meshObstacle->enabled());
    host->RunSeconds(1.5);
    EXPECT_EQ(guard->HP(), hpBefore);
    // Out of reach for a while, then back: the timer goes on from where it stood.
    Send::SendMsg(SendType::EnemyExit, v->ItemGO);
    ASSERT_EQ(v->enemyInfo->State, EnemyState::MoveShow);
    const float partial = v->curWaitTime;
    EXPECT_GT(partial, 1.4f);
    Send::SendMsg(SendType::EnemyEnter, v->ItemGO, at.x, at.y, at.z);
    EXPECT_FLOAT_EQ(v->curWaitTime, partial);
    // Before the exit 1.5 seconds had passed, and 0.6 more make about 2.1, enough for exactly one
    // hit. A timer restarted on re-entry would stand at only 0.6 and the guard would still be
    // unhurt. The small remainder afterwards shows that the hit itself did restart it.
    host->RunSeconds(0.6);
    EXPECT_EQ(guard->HP(), hpBefore - v->enemyInfo->damage);
    EXPECT_LT(v->curWaitTime, 0.2f);
}

TEST_F(EnemyViewTest, ExitsHideTheirAttackerAndIgnoreOtherObjects) {
    StartUprising();
    EnemyView* v = Attackers()[0];
    // The message reaches the view with an object that is not its own, here the guard's, and must
    // leave it visible. Only its own object hides it.
    Send::SendMsg(SendType::EnemyHidEnter, FigureOf(guard)->ItemGO);
    EXPECT_TRUE(v->ItemGO->activeSelf());
    Send::SendMsg(SendType::EnemyHidEnter, v->ItemGO);
    EXPECT_FALSE(v->ItemGO->activeSelf());
    EXPECT_EQ(v->enemyInfo->State, EnemyState::Hide);
}

TEST_F(EnemyViewTest, TapsOnLiveAttackersDamageAllAndDeadOnesPostNothing) {
    StartUprising();
    std::vector<EnemyView*> views = Attackers();
    views[0]->OnClick();
    // One tap on one figure costs each attacker of the wave 30, not just the one tapped.
    for (EnemyView* v : views) EXPECT_EQ(v->enemyInfo->Blood(), v->enemyInfo->originBlood - 30);
    // This attacker is killed outright, so the health compared below can only change if a tap on a
    // dead figure still counted.
    views[1]->enemyInfo->BeATK(1'000'000, false);
    const int before = views[0]->enemyInfo->Blood();
    views[1]->OnClick();
    EXPECT_EQ(views[0]->enemyInfo->Blood(), before);
    // The death animation left every guard's reach at once.
    EXPECT_EQ(views[1]->AnimState, EnemyAnimState::Death);
    EXPECT_FALSE(views[1]->capsuleCollider->enabled());
}

TEST_F(EnemyViewTest, TenRapidHitsShowTenNumbersNearTheRememberedHeight) {
    StartUprising();
    EnemyView* v = Attackers()[0];
    // The health is raised far above ten hits, because a death partway would end the series of
    // numbers.
    v->enemyInfo->SetBlood(1'000'000);
    // Collects the positions of the visible numbers only. Finished ones stay as inactive children
    // of the root, so the child count alone would be too high.
    auto starts = [&] {
        std::vector<engine::Vec2> out;
        for (int i = 0; i < v->damageRoot->childCount(); ++i) {
            engine::GameObject& go = v->damageRoot->GetChild(i)->gameObject();
            if (go.activeSelf()) out.push_back(go.GetComponent<engine::RectTransform>()->anchoredPosition());
        }
        return out;
    };
    for (int i = 0; i < 10; ++i) Send::SendMsg(SendType::SoldierHit, guard, v->ItemGO);
    const std::vector<engine::Vec2> first = starts();
    ASSERT_EQ(first.size(), 10u);
    // The start points are scattered within 100 either side of the centre and 50 around a height
    // of 500, so that rapid hits do not cover each other.
    for (engine::Vec2 p : first) {
        EXPECT_GE(p.x, -100.f);
        EXPECT_LE(p.x, 100.f);
        EXPECT_GE(p.y, 450.f);
        EXPECT_LE(p.y, 550.f);
    }
    auto* label = v->damageRoot->GetChild(0)->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "-" + std::to_string(guard->Control));
    EXPECT_EQ(label->color, EnemyViewMgr::Instance().colorSoldier);
    // They rise and go back to the pool; the next ones drift from where these started.
    host->RunSeconds(0.6);
    EXPECT_TRUE(starts().empty());
    std::vector<DamageTipProxy*> tips;
    for (int i = 0; i < 10; ++i) {
        Send::SendMsg(SendType::SoldierHit, guard, v->ItemGO);
    }
    for (int i = 0; i < v->damageRoot->childCount(); ++i) {
        auto* tip = v->damageRoot->GetChild(i)->gameObject().GetComponent<DamageTipProxy>();
        if (tip && tip->gameObject().activeSelf()) tips.push_back(tip);
    }
    ASSERT_EQ(tips.size(), 10u);
    // A number taken from the pool a second time must have its recycle flag cleared, or it would
    // still count as returned while it is on screen.
    for (DamageTipProxy* tip : tips) EXPECT_FALSE(tip->isRecycle);
}

TEST_F(EnemyViewTest, AttackerWithoutARoomLogsAndIsReleased) {
    engine::LogCapture cap;
    StartUprising();
    EnemyView* v = Attackers()[0];
    EnemyInfo* attacker = v->enemyInfo;
    // The room is removed and the same attacker handed to the view again, so SetData meets a null
    // room. The view must let go of its figure instead of keeping a half-placed one in use.
    attacker->FightRoomInfo = nullptr;
    v->SetData(attacker);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "FightRoom is null!"));
    EXPECT_EQ(v->State, ItemState::None);
    EXPECT_FALSE(v->ItemGO->activeSelf());
}

TEST_F(EnemyViewTest, GuardDeathSendsTheAttackersAtItOnToTheExit) {
    StartUprising();
    EnemyView* v = Attackers()[0];
    const engine::Vec3 at = FigureOf(guard)->Trans->position();
    Send::SendMsg(SendType::EnemyEnter, v->ItemGO, at.x, at.y, at.z);
    // Damage equal to the remaining hit points is just enough to kill. The death message must
    // reach the attacker at once, which drops its target and moves on before any frame runs.
    guard->BeATK(guard->HP());
    EXPECT_EQ(guard->fightState, FightState::Death);
    EXPECT_EQ(v->enemyInfo->State, EnemyState::MoveShow);
    EXPECT_EQ(v->fightView, nullptr);
    host->Step();
    Frames(2);  // the obstacle leaves the navigation data a frame before the walk
    EXPECT_TRUE(v->navmesh->enabled());
    EXPECT_FALSE(v->meshObstacle->enabled());
    EXPECT_EQ(v->targetPos.z, ViewOf(Room(3))->exitPoint->position().z);
}

}  // namespace
}  // namespace warden
