// The laundry: the walk in with clothes, loading the machine (turn, clothes in, 12 s of
// shaking), waiting on a bench seat or at the machine, fetching the clothes and leaving, and
// a fight while a prisoner sits on a bench.
#include "service_rooms_test_support.h"

#include "prison/room_laundry_view.h"

namespace warden::testing {
namespace {

class RoomlaundryViewTest : public ServiceRoomTest {
protected:
    static constexpr int kKind = 8;

    static RoomlaundryPointView* MachineOf(const RoomlaundryView& l, const PrisonerView* p) {
        for (const auto& m : l.pointList)
            if (m->prisonerView == p) return m.get();
        return nullptr;
    }
    static int SeatsInUse(const RoomlaundryView& l) {
        int n = 0;
        for (const auto& s : l.sitPointList) n += s->State == ItemState::Use ? 1 : 0;
        return n;
    }
};

TEST_F(RoomlaundryViewTest, APrisonerLoadsAMachineWaitsOnABenchForTwelveSecondsAndLeavesWithItsClothes) {
    auto* l = Build<RoomlaundryView>(kKind, 1);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->tempPrisonerList.size(), 2u);  // tier 0 aims at two, both at set-up
    PrisonerView* p = l->tempPrisonerList[0];
    RoomlaundryPointView* machine = MachineOf(*l, p);
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(machine->viewTR, nullptr);
    EXPECT_EQ(p->State, PrisonerState::Hold);
    EXPECT_NE(p->clothesGO, nullptr);
    EXPECT_TRUE(HeadsTo(p, machine->Point));
    const engine::Vec3 bodyRest = machine->viewTR->localPosition();

    // Loaded 0.25 s after arriving: the clothes go in and the machine shakes.
    ASSERT_TRUE(RunPrisonUntil([&] { return machine->isWash; }, 15.f));
    const float washFrom = now;
    EXPECT_EQ(p->clothesGO, nullptr);
    LaundrySitPoint* seat = machine->sitPoint;
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->State, ItemState::Use);
    EXPECT_FALSE(Contains(l->freeSitPointList, seat));
    bool shook = false;
    for (int i = 0; i < 8; ++i) {
        PrisonFrame();
        shook = shook || FloorDistance(machine->viewTR->localPosition(), bodyRest) > 1e-3f;
    }
    EXPECT_TRUE(shook);
    EXPECT_LE(FloorDistance(machine->viewTR->localPosition(), bodyRest), 0.031f * 2.f);

    // A 1-s pause and a turn, then the walk to the bench, where it sits.
    ASSERT_TRUE(RunPrisonUntil([&] { return p->State == PrisonerState::Sit; }, 10.f));
    EXPECT_LT(FloorDistance(p->Trans->position(), seat->Trans->position()), 0.11f);

    // After 12 s of washing it walks back at once, freeing the bench.
    ASSERT_TRUE(RunPrisonUntil([&] { return !machine->isWash; }, 13.f));
    EXPECT_NEAR(now - washFrom, 12.f, 2 * kDt);
    EXPECT_EQ(seat->State, ItemState::None);
    EXPECT_TRUE(Contains(l->freeSitPointList, seat));
    EXPECT_EQ(p->State, PrisonerState::Walk);
    EXPECT_TRUE(HeadsTo(p, machine->Point));
    EXPECT_EQ(machine->State, ItemState::Use);  // until it has fetched its clothes
    EXPECT_LT(FloorDistance(machine->viewTR->localPosition(), bodyRest), 1e-4f);

    ASSERT_TRUE(RunPrisonUntil([&] { return p->State == PrisonerState::Hold; }, 10.f));
    EXPECT_NE(p->clothesGO, nullptr);
    EXPECT_TRUE(HeadsTo(p, l->exitPoint));
    EXPECT_EQ(machine->State, ItemState::None);
    EXPECT_TRUE(Contains(l->freePointList, machine));
    ASSERT_TRUE(RunPrisonUntil([&] { return !Contains(l->tempPrisonerList, p); }, 10.f));
    EXPECT_TRUE(Recycled(p));
}

TEST_F(RoomlaundryViewTest, WithoutAFreeBenchSeatThePrisonerWaitsAtItsMachine) {
    auto* l = Build<RoomlaundryView>(kKind, 1, {"Root/Room/sitPoints"});
    ASSERT_TRUE(l->sitPointList.empty());
    PrisonerView* p = l->tempPrisonerList.at(0);
    RoomlaundryPointView* machine = MachineOf(*l, p);
    ASSERT_TRUE(RunPrisonUntil([&] { return machine->isWash; }, 15.f));
    EXPECT_EQ(machine->sitPoint, nullptr);
    const engine::Vec3 at = p->Trans->position();
    RunPrison(11.f);
    EXPECT_EQ(p->State, PrisonerState::Idle);
    EXPECT_LT(FloorDistance(p->Trans->position(), at), 1e-3f);
    ASSERT_TRUE(RunPrisonUntil([&] { return p->State == PrisonerState::Hold; }, 3.f));
    EXPECT_TRUE(HeadsTo(p, l->exitPoint));
}

TEST_F(RoomlaundryViewTest, AFightWhileOneSitsOnABenchSendsItRunningWithoutClothesAndFreesTheBench) {
    auto* l = Build<RoomlaundryView>(kKind, 1);
    PrisonerView* sitter = nullptr;
    ASSERT_TRUE(RunPrisonUntil(
        [&] {
            for (PrisonerView* p : l->tempPrisonerList)
                if (p->State == PrisonerState::Sit) sitter = p;
            return sitter != nullptr;
        },
        20.f));
    const std::vector<PrisonerView*> owned = l->tempPrisonerList;
    ASSERT_EQ(SeatsInUse(*l), static_cast<int>(owned.size()));

    StartFight(kKind);
    for (PrisonerView* p : owned) {
        EXPECT_EQ(p->State, PrisonerState::Run);
        EXPECT_EQ(p->clothesGO, nullptr);
        EXPECT_TRUE(HeadsTo(p, l->exitPoint));
    }
    EXPECT_EQ(SeatsInUse(*l), 0);
    EXPECT_EQ(l->freeSitPointList.size(), l->sitPointList.size());
    EXPECT_EQ(l->freePointList.size(), l->pointList.size());
    for (const auto& m : l->pointList) EXPECT_FALSE(m->isWash);
    EXPECT_TRUE(l->tempPrisonerList.empty());
    ASSERT_TRUE(RunPrisonUntil([&] { return InUse().empty(); }, 10.f));
    for (PrisonerView* p : owned) EXPECT_TRUE(Recycled(p));
    // The fight's end brings nobody; the 12-s timer does.
    EndFight(kKind);
    EXPECT_TRUE(InUse().empty());
    RunPrison(12.f);
    EXPECT_FALSE(l->tempPrisonerList.empty());
}

}  // namespace
}  // namespace warden::testing
