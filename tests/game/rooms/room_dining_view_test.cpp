// The dining room: seats by tier, the 3-s creation while fewer than six are inside, 1 s at
// the counter with the server's "Put", 4 s of eating with the plate on the table, fights,
// world switches and a room without counters.
#include "service_rooms_test_support.h"

#include "engine/core/log.h"
#include "prison/room_dining_view.h"

#include <set>

namespace warden::testing {
namespace {

class RoomDiningViewTest : public ServiceRoomTest {
protected:
    static constexpr int kKind = 3;

    RoomDiningView* Dining(int level, std::initializer_list<const char*> removed = {}) {
        return Build<RoomDiningView>(kKind, level, removed);
    }
    static size_t Queued(const RoomDiningView& d) {
        size_t n = 0;
        for (const auto& p : d.waitPointList) n += p->prisonerViewList.size();
        return n;
    }
    static std::vector<DiningPointView*> InUseSeats(const RoomDiningView& d) {
        std::vector<DiningPointView*> seats;
        for (const auto& s : d.sitPointList)
            if (s->State == ItemState::Use) seats.push_back(s.get());
        return seats;
    }
    // `n` prisoners handed to the room as if just served.
    std::vector<PrisonerView*> Served(RoomDiningView& d, int n) {
        std::vector<PrisonerView*> out;
        for (int i = 0; i < n; ++i) {
            PrisonerView* p = PrisonerMgr::Instance().CreateView();
            p->SetData(PrisonerState::Idle, d.exitPoint, 50, true);
            d.MoveToHide(p, PrisonerState::Walk);
            out.push_back(p);
        }
        return out;
    }
};

TEST_F(RoomDiningViewTest, TierZeroSeatsOnlyOnChair1SeatsAndFromLevel10OnEverySeat) {
    RoomDiningView* d = Dining(1);
    ASSERT_NE(d, nullptr);
    d->CreateTime = 1000.f;  // only the prisoners handed over below
    size_t chair1 = 0;
    for (const auto& s : d->sitPointList) {
        const bool first = s->ItemGO->name().find("Chair1") != std::string::npos;
        chair1 += first ? 1 : 0;
        EXPECT_EQ(s->Index, first ? 0 : 1) << s->ItemGO->name();
        EXPECT_EQ(s->isUnlock, first) << s->ItemGO->name();
    }
    ASSERT_GT(chair1, 0u);
    ASSERT_LT(chair1, d->sitPointList.size());

    // More served prisoners than Chair1 seats: the rest walk straight out with their plate.
    std::vector<PrisonerView*> served = Served(*d, static_cast<int>(chair1) + 2);
    EXPECT_EQ(d->tempMoveToDinnerList.size(), chair1);
    ASSERT_EQ(d->tempPrisonerList.size(), 2u);
    for (PrisonerView* p : served) {
        EXPECT_EQ(p->State, PrisonerState::Hold);
        EXPECT_NE(p->plateGO, nullptr);
    }
    for (PrisonerView* p : d->tempPrisonerList) EXPECT_TRUE(HeadsTo(p, d->exitPoint));
    for (const DiningPointView* s : d->waitUsePointList) EXPECT_EQ(s->Index, 1) << s->ItemGO->name();
    std::set<std::string> sat;
    RunPrisonUntil(
        [&] {
            for (DiningPointView* s : InUseSeats(*d)) sat.insert(s->ItemGO->name());
            return d->tempMoveToDinnerList.empty() && d->tempPrisonerList.empty();
        },
        30.f);
    EXPECT_EQ(sat.size(), chair1);
    for (const std::string& name : sat) EXPECT_NE(name.find("Chair1"), std::string::npos) << name;

    Upgrade(kKind, 10, *d);
    for (const auto& s : d->sitPointList) EXPECT_TRUE(s->isUnlock) << s->ItemGO->name();
    const size_t freeSeats = d->waitUsePointList.size();
    ASSERT_EQ(freeSeats, d->sitPointList.size());
    Served(*d, static_cast<int>(freeSeats));
    EXPECT_EQ(d->tempMoveToDinnerList.size(), freeSeats);
    EXPECT_TRUE(d->waitUsePointList.empty());
}

TEST_F(RoomDiningViewTest, APrisonerComesEveryThreeSecondsIsServedForOneAndEatsForFour) {
    RoomDiningView* d = Dining(1);
    ASSERT_FALSE(d->waitPointList.empty());
    RunPrison(3.f - kDt);
    EXPECT_TRUE(InUse().empty());
    PrisonFrame();
    ASSERT_EQ(InUse().size(), 1u);
    PrisonerView* p = InUse()[0];
    EXPECT_EQ(d->prisonerCount, 1);
    EXPECT_LT(FloorDistance(p->Trans->position(), d->exitPoint->position()), 1e-3f);
    EXPECT_EQ(p->Agent()->avoidancePriority(), 20);  // the dining room counts up from 20
    // The first counter (unlocked) takes it.
    WaitPointProxy* counter = nullptr;
    for (const auto& w : d->waitPointList)
        if (!w->prisonerViewList.empty()) counter = w.get();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->IsUnlcok);
    EXPECT_EQ(counter->WaitTime, 1.f);

    // Served for 1 s once at the counter, with the server's gesture.
    ASSERT_TRUE(RunPrisonUntil([&] { return p->IsNear(counter->Trans->position()); }, 10.f));
    PrisonFrame();
    auto* server = counter->Trans->GetChild(0)->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(AnimState(server), "Put");
    const float servedAt = now;
    ASSERT_TRUE(RunPrisonUntil([&] { return counter->prisonerViewList.empty(); }, 3.f));
    EXPECT_NEAR(now - servedAt, 1.f, 2 * kDt);
    EXPECT_EQ(p->State, PrisonerState::Hold);
    ASSERT_NE(p->plateGO, nullptr);
    ASSERT_TRUE(Contains(d->tempMoveToDinnerList, p));

    // At the seat: it eats, its plate is on the table, for 4 s.
    ASSERT_TRUE(RunPrisonUntil([&] { return !InUseSeats(*d).empty(); }, 10.f));
    DiningPointView* seat = InUseSeats(*d)[0];
    const float satAt = now;
    EXPECT_EQ(seat->prisonerView, p);
    EXPECT_EQ(p->State, PrisonerState::Eat);
    EXPECT_EQ(p->plateGO, nullptr);
    ASSERT_NE(seat->plateGO, nullptr);
    EXPECT_EQ(seat->plateGO->transform().parent(), seat->PlatePoint);
    engine::GameObject* tablePlate = seat->plateGO;
    RunPrison(0.5f);
    EXPECT_LT(FloorDistance(p->Trans->position(), seat->PrisonPoint->position()), 0.02f);
    ASSERT_TRUE(RunPrisonUntil([&] { return seat->State != ItemState::Use; }, 6.f));
    EXPECT_NEAR(now - satAt, 4.f, 2 * kDt);

    // It walks out: the count drops, the seat and its plate are free, and at the exit it is recycled.
    EXPECT_EQ(d->prisonerCount, static_cast<int>(InUse().size()) - 1);
    EXPECT_EQ(p->State, PrisonerState::Walk);
    EXPECT_TRUE(HeadsTo(p, d->exitPoint));
    EXPECT_TRUE(Contains(d->tempPrisonerList, p));
    EXPECT_FALSE(Contains(d->tempMoveToDinnerList, p));
    EXPECT_EQ(seat->plateGO, nullptr);
    EXPECT_TRUE(ObjectPool::Instance().IsFree(tablePlate));
    EXPECT_TRUE(Contains(d->waitUsePointList, seat));
    ASSERT_TRUE(RunPrisonUntil([&] { return !Contains(d->tempPrisonerList, p); }, 10.f));
    EXPECT_TRUE(Recycled(p));
}

TEST_F(RoomDiningViewTest, SixInsideAndNoneFinishedMeansNoSeventhUntilOneLeavesAfterEating) {
    RoomDiningView* d = Dining(1);
    for (const auto& s : d->sitPointList) s->WaitTime = 1000.f;  // nobody finishes
    RunPrison(6 * 3.f + 0.5f);
    EXPECT_EQ(d->prisonerCount, 6);
    RunPrison(20.f);
    EXPECT_EQ(d->prisonerCount, 6);
    EXPECT_EQ(d->curCreateTime, 0.f);
    // Only the eaters are left; those without a seat have left without lowering the count.
    ASSERT_FALSE(InUseSeats(*d).empty());
    const size_t inside = InUse().size();
    EXPECT_EQ(inside, InUseSeats(*d).size());

    DiningPointView* seat = InUseSeats(*d)[0];
    seat->WaitTime = DiningPointView::kWaitTime;
    PrisonFrame();
    EXPECT_EQ(d->prisonerCount, 5);
    RunPrison(3.f);
    EXPECT_EQ(d->prisonerCount, 6);
    EXPECT_EQ(Queued(*d), 1u);
}

TEST_F(RoomDiningViewTest, AFightSendsEveryoneRunningOutFreesEverySeatAndTheEndResetsTheCount) {
    RoomDiningView* d = Dining(10);
    ASSERT_TRUE(RunPrisonUntil([&] { return !InUseSeats(*d).empty() && Queued(*d) >= 1; }, 30.f));
    const std::vector<PrisonerView*> inside = InUse();
    ASSERT_GE(inside.size(), 2u);
    std::vector<engine::GameObject*> tablePlates;
    for (DiningPointView* s : InUseSeats(*d)) tablePlates.push_back(s->plateGO);

    StartFight(kKind);
    for (PrisonerView* p : inside) {
        EXPECT_EQ(p->State, PrisonerState::Run);
        EXPECT_TRUE(HeadsTo(p, d->exitPoint));
        EXPECT_EQ(p->plateGO, nullptr);
    }
    EXPECT_EQ(Queued(*d), 0u);
    EXPECT_TRUE(d->tempPrisonerList.empty());
    EXPECT_TRUE(d->tempMoveToDinnerList.empty());
    EXPECT_TRUE(InUseSeats(*d).empty());
    EXPECT_EQ(d->waitUsePointList.size(), d->sitPointList.size());  // seats taken on the way too
    for (engine::GameObject* plate : tablePlates) EXPECT_TRUE(ObjectPool::Instance().IsFree(plate));
    PrisonFrame();
    for (const auto& w : d->waitPointList) EXPECT_EQ(AnimState(w->animWork), "Down");

    // Nothing is created during the fight; everyone is recycled at the exit.
    ASSERT_TRUE(RunPrisonUntil([&] { return InUse().empty(); }, 10.f));
    RunPrison(4.f);
    EXPECT_TRUE(InUse().empty());
    for (PrisonerView* p : inside) EXPECT_TRUE(Recycled(p));

    d->curCreateTime = 2.f;
    EndFight(kKind);
    EXPECT_EQ(d->prisonerCount, 0);
    EXPECT_EQ(d->curCreateTime, 0.f);
    PrisonFrame();
    for (const auto& w : d->waitPointList) EXPECT_EQ(AnimState(w->animWork), "Idle");
    RunPrison(3.f);
    EXPECT_EQ(d->prisonerCount, 1);
}

TEST_F(RoomDiningViewTest, AWorldSwitchLetsGoOfThePrisonersAndReleasingTheViewReturnsThePlates) {
    RoomDiningView* d = Dining(10);
    ASSERT_TRUE(RunPrisonUntil([&] { return !InUseSeats(*d).empty(); }, 30.f));
    engine::GameObject* plate = InUseSeats(*d)[0]->plateGO;

    Send::SendMsg(SendType::HideAllView);
    EXPECT_TRUE(InUse().empty());
    EXPECT_TRUE(InUseSeats(*d).empty());
    EXPECT_TRUE(ObjectPool::Instance().IsFree(plate));
    EXPECT_EQ(Queued(*d), 0u);
    EXPECT_EQ(d->prisonerCount, 0);
    // The outgoing room creates nobody while it slides out, and its timers touch no one.
    RunPrison(8.f);
    EXPECT_TRUE(InUse().empty());

    d->ClearData();
    EXPECT_EQ(d->waitUsePointList.size(), d->sitPointList.size());
    EXPECT_FALSE(d->ItemGO->activeSelf());
    // Set up again, it works as before.
    d->SetData({0.f, 0.f, 0.f}, Room(kKind));
    RunPrison(3.f);
    EXPECT_EQ(d->prisonerCount, 1);
}

TEST_F(RoomDiningViewTest, WithoutCountersEachNewPrisonerIsRecycledAtOnce) {
    RoomDiningView* d = Dining(1, {"Root/WaitPoints"});
    ASSERT_TRUE(d->waitPointList.empty());
    engine::LogCapture cap;
    RunPrison(3.f);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "watiPoint is null!"));
    EXPECT_TRUE(InUse().empty());
    EXPECT_EQ(PrisonerMgr::Instance().WaitViewList.size(), 1u);
}

}  // namespace
}  // namespace warden::testing
