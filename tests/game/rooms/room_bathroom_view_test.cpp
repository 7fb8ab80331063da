// The bathroom: InitRole's re-evaluated count (tier + 2 washers, twice at set-up), the
// bare-chested walk to a shower, 10 s under the spray, leaving by the hide point, the 12-s
// refill, and fleeing to the nearer of the exit and the hide point.
#include "service_rooms_test_support.h"

#include "engine/anim/particle_system.h"
#include "prison/room_bathroom_view.h"

namespace warden::testing {
namespace {

// The tests follow washers from creation to recycling: each takes a free shower, walks there,
// washes and leaves by the hide point, while a timer refills the room up to its target. The view's
// list of prisoners and its showers' states must change together, so most checks compare both.
// Time advances in frames, and a fight interrupts the cycle by sending everyone out and freeing
// the showers at once.
class RoomBathroomViewTest : public ServiceRoomTest {
protected:
    static constexpr int kKind = 7;

    // The view owns the showers; these plain pointers are valid only as long as it keeps them.
    static std::vector<BathroomPointView*> Busy(const RoomBathroomView& b) {
        std::vector<BathroomPointView*> out;
        for (const auto& s : b.pointList)
            if (s->State == ItemState::Use) out.push_back(s.get());
        return out;
    }
    // Gives null for a prisoner without a shower, so callers that use the result directly rely on
    // one being assigned.
    static BathroomPointView* ShowerOf(const RoomBathroomView& b, const PrisonerView* p) {
        for (const auto& s : b.pointList)
            if (s->prisonerView == p) return s.get();
        return nullptr;
    }
};

TEST_F(RoomBathroomViewTest, ALevel1BathroomAimsAtTwoAndBuildingTheViewCreatesBoth) {
    AddTenRooms();
    StoreRoom(kKind, 1);
    LocalSave::SetInt("ROOM_COUNT_1", kKind);
    StartPrison();
    auto* b = dynamic_cast<RoomBathroomView*>(View(kKind));
    ASSERT_NE(b, nullptr);
    // With fewer than two showers the target of two could not be met, whatever the creation code
    // did.
    ASSERT_GE(b->pointList.size(), 2u);
    EXPECT_EQ(b->tempPrisonerList.size(), 2u);
    EXPECT_EQ(Busy(*b).size(), 2u);
    EXPECT_EQ(b->BusyCount(), 2);
    for (PrisonerView* p : b->tempPrisonerList) {
        EXPECT_EQ(p->State, PrisonerState::Walk);
        EXPECT_TRUE(HeadsTo(p, ShowerOf(*b, p)->Spawn));
        EXPECT_NE(p->BodyRenderer()->sprite, p->matBody);  // bare-chested
    }
    // Down from 99.
    EXPECT_EQ(b->tempPrisonerList[0]->Agent()->avoidancePriority(), 99);
    // Each creation takes the next lower priority, so list order is also creation order.
    EXPECT_EQ(b->tempPrisonerList[1]->Agent()->avoidancePriority(), 98);
    // Two busy: another InitRole adds nobody.
    b->InitRole();
    EXPECT_EQ(b->tempPrisonerList.size(), 2u);
}

TEST_F(RoomBathroomViewTest, OneInitRoleCreatesOneSoAnUnlockBringsOneAndTheTimerTheOther) {
    AddTenRooms();
    StartPrison(false);
    auto* b = BuildView<RoomBathroomView>(kKind);  // still locked: nobody comes
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(InUse().empty());
    Room(kKind)->SetState(ROOM_STATE::NORMAL);
    // The state is changed first, because a room that is still locked brings nobody.
    b->RoomUnlock();
    EXPECT_EQ(b->tempPrisonerList.size(), 1u);
    // Ends one frame before the 12-s refill, which pins the second washer to the very next frame.
    RunPrison(12.f - kDt);
    EXPECT_EQ(b->tempPrisonerList.size(), 1u);
    PrisonFrame();
    EXPECT_EQ(b->tempPrisonerList.size(), 2u);
}

TEST_F(RoomBathroomViewTest, AWasherBathesTenSecondsUnderTheSprayThenLeavesByTheHidePoint) {
    auto* b = Build<RoomBathroomView>(kKind, 1);
    ASSERT_NE(b->hidePoint, nullptr);
    PrisonerView* p = b->tempPrisonerList.at(0);
    BathroomPointView* shower = ShowerOf(*b, p);
    ASSERT_NE(shower, nullptr);
    ASSERT_NE(shower->Effect, nullptr);
    EXPECT_FALSE(shower->Effect->activeSelf());
    ASSERT_TRUE(RunPrisonUntil([&] { return shower->isWash; }, 10.f));
    // Taken on the frame where washing is first seen, hence the tolerance of two frames when the
    // 10 s are checked.
    const float startedAt = now;
    EXPECT_EQ(p->State, PrisonerState::Bath);
    EXPECT_TRUE(shower->Effect->activeSelf());
    auto* spray = shower->Effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(spray, nullptr);
    EXPECT_TRUE(spray->isEmitting());
    RunPrison(0.5f);
    const float yaw = p->Trans->rotation().EulerAngles().y;
    // Either direction along X is accepted. A yaw of -90 reads as 270 once wrapped, and half a
    // second has passed for the turn to finish.
    EXPECT_TRUE(std::abs(yaw - 90.f) < 0.5f || std::abs(yaw - 270.f) < 0.5f) << yaw;

    ASSERT_TRUE(RunPrisonUntil([&] { return !shower->isWash; }, 11.f));
    EXPECT_NEAR(now - startedAt, 10.f, 2 * kDt);
    EXPECT_FALSE(shower->Effect->activeSelf());
    EXPECT_EQ(shower->State, ItemState::None);
    // The shower is free as soon as the washing ends, while its prisoner is still on the way out.
    EXPECT_TRUE(Contains(b->freePointList, shower));
    EXPECT_EQ(p->State, PrisonerState::Walk);
    EXPECT_TRUE(HeadsTo(p, b->hidePoint));
    ASSERT_TRUE(RunPrisonUntil([&] { return !Contains(b->tempPrisonerList, p); }, 10.f));
    EXPECT_TRUE(Recycled(p));
    EXPECT_LT(FloorDistance(p->Trans->position(), b->hidePoint->position()), 0.11f);
}

TEST_F(RoomBathroomViewTest, FleeingWashersTakeTheNearerOfTheExitAndTheHidePoint) {
    auto* b = Build<RoomBathroomView>(kKind, 1);
    // The size is tested first, so the two indexed reads happen only when both entries exist.
    ASSERT_TRUE(
        RunPrisonUntil([&] { return Busy(*b).size() == 2u && Busy(*b)[0]->isWash && Busy(*b)[1]->isWash; }, 15.f));
    PrisonerView* nearExit = b->tempPrisonerList[0];
    PrisonerView* nearHide = b->tempPrisonerList[1];
    const engine::Vec3 exitPos = b->exitPoint->position();
    const engine::Vec3 hidePos = b->hidePoint->position();
    // The two ends must lie apart, or neither would be clearly nearer.
    ASSERT_GT(FloorDistance(exitPos, hidePos), 1.f);
    // Stand them a fifth of the way from one end to the other.
    nearExit->Trans->setPosition(exitPos + (hidePos - exitPos) * 0.2f);
    // If the ends were 10 apart, each prisoner would stand 2 from its own end and 8 from the
    // other.
    nearHide->Trans->setPosition(hidePos + (exitPos - hidePos) * 0.2f);

    StartFight(kKind);
    EXPECT_EQ(nearExit->State, PrisonerState::Run);
    EXPECT_TRUE(HeadsTo(nearExit, b->exitPoint));
    EXPECT_EQ(nearHide->State, PrisonerState::Run);
    EXPECT_TRUE(HeadsTo(nearHide, b->hidePoint));
    // The room lets go of its washers when the fight starts, although they are still running;
    // recycling comes later, on arrival.
    EXPECT_TRUE(b->tempPrisonerList.empty());
    EXPECT_TRUE(Busy(*b).empty());
    EXPECT_EQ(b->freePointList.size(), b->pointList.size());
    for (const auto& s : b->pointList) EXPECT_FALSE(s->Effect->activeSelf());
    ASSERT_TRUE(RunPrisonUntil([&] { return InUse().empty(); }, 10.f));
    // Nobody comes during the fight; after it the 12-s timer brings them back.
    RunPrison(13.f);
    // 13 s is longer than the 12-s refill, so a timer creating washers during the fight would show
    // up here.
    EXPECT_TRUE(InUse().empty());
    EndFight(kKind);
    RunPrison(12.f);
    // One refill adds one washer, so the room is back to one and not yet to its target of two.
    EXPECT_EQ(b->tempPrisonerList.size(), 1u);
}

}  // namespace
}  // namespace warden::testing
