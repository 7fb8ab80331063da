// The hall: creation interval by tier, queueing at unlocked desks, 3 s of service at the
// desk, walking out, fights and world changes.
#include "prison_test_support.h"

#include "prison/wait_point_proxy.h"

#include <algorithm>
#include <vector>

namespace warden::testing {
namespace {

class RoomHallViewTest : public PrisonTest {
protected:
    static RoomHallView* Hall() { return dynamic_cast<RoomHallView*>(View(1)); }
    static WaitPointProxy* Point(RoomHallView* hall, int index) {
        for (WaitPointProxy* p : hall->waitPointList)
            if (p->Index == index) return p;
        return nullptr;
    }
    static size_t Queued(RoomHallView* hall) {
        size_t n = 0;
        for (WaitPointProxy* p : hall->waitPointList) n += p->prisonerViewList.size();
        return n;
    }
};

TEST_F(RoomHallViewTest, CreationIntervalFollowsTheTier) {
    const std::pair<int, float> cases[] = {{0, 8.f}, {1, 5.f}, {2, 2.f}, {3, 2.f}, {9, 2.f}};
    for (auto [tier, seconds] : cases) EXPECT_FLOAT_EQ(RoomHallView::CreateInterval(tier), seconds) << tier;
}

TEST_F(RoomHallViewTest, ALevel25HallCreatesEveryTwoSecondsAndServesEachForThreeAtTheDesk) {
    AddDefaultPrison();
    StoreRoom(1, 25);
    StartPrison(false);
    auto* hall = BuildView<RoomHallView>(1, {"Root/WaitPoint/Point1", "Root/WaitPoint/Point2"});
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->waitPointList.size(), 1u);
    WaitPointProxy* desk = hall->waitPointList[0];
    ASSERT_TRUE(desk->IsUnlcok);

    // One new prisoner every 2 s, each at the exit point, joining the desk's queue.
    RunPrison(2.f - kDt);
    EXPECT_TRUE(InUse().empty());
    PrisonFrame();
    ASSERT_EQ(InUse().size(), 1u);
    EXPECT_EQ(desk->prisonerViewList.size(), 1u);
    EXPECT_LT((InUse()[0]->Trans->position() - hall->exitPoint->position()).Length(), 1e-4f);

    // Each one is served for 3 s from the moment it stands at the desk; the queue grows.
    std::vector<float> arrived, served;
    PrisonerView* front = desk->prisonerViewList.front();
    bool frontAtDesk = false;
    for (float t = 0.f; t < 18.f; t += kDt) {
        PrisonFrame();
        if (!desk->prisonerViewList.empty() && desk->prisonerViewList.front() != front) {
            served.push_back(now);
            front = desk->prisonerViewList.front();
            frontAtDesk = false;
        }
        if (!frontAtDesk && front->IsNear(desk->Trans->position())) {
            frontAtDesk = true;
            arrived.push_back(now);
        }
    }
    ASSERT_GE(served.size(), 3u);
    for (size_t i = 0; i < served.size(); ++i) EXPECT_NEAR(served[i] - arrived[i], 3.f, 2 * kDt) << i;
    EXPECT_GE(desk->prisonerViewList.size(), 4u);
    // Queued prisoners stand 0.5 apart along X behind the desk, facing (0, -90, 0).
    // (Once the second in line has reached its place after the last move up, and turned.)
    for (float t = 0.f; t < 3.f && desk->prisonerViewList[1]->isMove; t += kDt) PrisonFrame();
    RunPrison(0.3f);
    PrisonerView* second = desk->prisonerViewList[1];
    EXPECT_TRUE(second->IsNear(desk->QueuePosition(1)));
    EXPECT_NEAR(desk->QueuePosition(1).x - desk->Trans->position().x, 0.5f, 1e-5f);
    EXPECT_EQ(second->State, PrisonerState::Idle);
    EXPECT_NEAR(second->Trans->localEulerAngles().y, 270.f, 0.5f);  // -90, wrapped
}

// A busy hall on the real floor: prisoners step into the front place behind each desk and
// all leave by the one exit, so neither the queues nor the crowd at the exit pile up.
TEST_F(RoomHallViewTest, AFullTierHallKeepsItsQueuesShortAndItsExitClear) {
    AddDefaultPrison();
    StoreRoom(1, 45);
    StartPrison(false);
    auto* hall = BuildView<RoomHallView>(1, {});
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->waitPointList.size(), 3u);
    size_t most = 0;
    for (int s = 0; s < 12; ++s) {
        RunPrison(10.f);
        most = std::max(most, InUse().size());
        for (WaitPointProxy* p : hall->waitPointList) EXPECT_LE(p->prisonerViewList.size(), 4u) << s;
    }
    EXPECT_LE(most, 16u);
}

TEST_F(RoomHallViewTest, ServedPrisonersWalkOutAndAreRecycledAtTheExit) {
    AddDefaultPrison();
    StoreRoom(1, 1);
    StartPrison();
    RoomHallView* hall = Hall();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(RunPrisonUntil([&] { return !hall->tempPrisonerList.empty(); }, 20.f));
    PrisonerView* leaving = hall->tempPrisonerList.front();
    EXPECT_EQ(leaving->State, PrisonerState::Walk);
    EXPECT_EQ(AnimState(leaving->Anim()), "Walk");
    ASSERT_TRUE(RunPrisonUntil([&] { return hall->tempPrisonerList.empty(); }, 10.f));
    EXPECT_FALSE(leaving->ItemGO->activeSelf());
    EXPECT_EQ(leaving->State, PrisonerState::None);
    auto& spare = PrisonerMgr::Instance().WaitViewList;
    EXPECT_NE(std::find(spare.begin(), spare.end(), leaving), spare.end());
    EXPECT_LT((leaving->Trans->position() - hall->exitPoint->position()).Length(), 0.11f);
}

TEST_F(RoomHallViewTest, ANewlyUnlockedDeskOnlyGetsPrisonersFromTheNextCreation) {
    AddDefaultPrison();
    StoreRoom(1, 9);
    StartPrison();
    RoomHallView* hall = Hall();
    ASSERT_EQ(hall->waitPointList.size(), 3u);
    WaitPointProxy* first = Point(hall, 0);
    WaitPointProxy* second = Point(hall, 1);
    EXPECT_FALSE(second->IsUnlcok);
    EXPECT_FALSE(second->workerGO->activeSelf());
    RunPrison(8.f);
    ASSERT_EQ(first->prisonerViewList.size(), 1u);
    ASSERT_TRUE(Point(hall, 2)->prisonerViewList.empty());

    SetLevel(1, 10);
    EXPECT_TRUE(second->IsUnlcok);
    EXPECT_TRUE(second->workerGO->activeSelf());
    EXPECT_FALSE(Point(hall, 2)->IsUnlcok);
    EXPECT_EQ(first->prisonerViewList.size(), 1u);
    EXPECT_TRUE(second->prisonerViewList.empty());
    // The next creation (brought forward, before the first one is served) takes the empty desk.
    hall->curCreateTime = RoomHallView::CreateInterval(1) - kDt;
    PrisonFrame();
    ASSERT_EQ(first->prisonerViewList.size(), 1u);
    EXPECT_EQ(second->prisonerViewList.size(), 1u);
    EXPECT_TRUE(Point(hall, 2)->prisonerViewList.empty());
}

TEST_F(RoomHallViewTest, AFightSendsEveryoneRunningOutAndTheTimerRestartsAfterIt) {
    AddDefaultPrison();
    StoreRoom(1, 25);
    StartPrison();
    RoomHallView* hall = Hall();
    ASSERT_TRUE(RunPrisonUntil([&] { return !hall->tempPrisonerList.empty() && Queued(hall) >= 2; }, 20.f));
    std::vector<PrisonerView*> queued;
    for (WaitPointProxy* p : hall->waitPointList)
        queued.insert(queued.end(), p->prisonerViewList.begin(), p->prisonerViewList.end());
    PrisonerView* leaving = hall->tempPrisonerList.front();

    Room(1)->SetState(ROOM_STATE::FIGHT);
    Send::SendMsg(SendType::RoomStartFight, Room(1));
    EXPECT_EQ(Queued(hall), 0u);
    EXPECT_TRUE(hall->tempPrisonerList.empty());
    EXPECT_EQ(leaving->State, PrisonerState::Run);
    for (PrisonerView* p : queued) {
        EXPECT_EQ(p->State, PrisonerState::Run);
        EXPECT_LT((p->targetPos - hall->exitPoint->position()).Length(), 1e-4f);
    }
    PrisonFrame();
    for (WaitPointProxy* p : hall->waitPointList) EXPECT_EQ(AnimState(p->animWork), "Down");

    // No creation during the fight; everyone reaches the exit and is recycled.
    RunPrison(6.f);
    EXPECT_TRUE(InUse().empty());
    Room(1)->SetState(ROOM_STATE::NORMAL);
    hall->curCreateTime = 1.5f;
    Send::SendMsg(SendType::RoomCompleteFight, Room(1));
    EXPECT_EQ(hall->curCreateTime, 0.f);
    PrisonFrame();
    for (WaitPointProxy* p : hall->waitPointList) EXPECT_EQ(AnimState(p->animWork), "Work");
    RunPrison(2.f - 2 * kDt);
    EXPECT_TRUE(InUse().empty());
    PrisonFrame();
    EXPECT_EQ(InUse().size(), 1u);
}

TEST_F(RoomHallViewTest, AHallWithoutDesksRecyclesItsPrisonerAtOnce) {
    AddDefaultPrison();
    StoreRoom(1, 1);
    StartPrison(false);
    auto* hall = BuildView<RoomHallView>(1, {"Root/WaitPoint"});
    ASSERT_TRUE(hall->waitPointList.empty());
    RunPrison(8.f);
    EXPECT_TRUE(InUse().empty());
    EXPECT_EQ(PrisonerMgr::Instance().WaitViewList.size(), 1u);
}

}  // namespace
}  // namespace warden::testing
