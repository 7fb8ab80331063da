// The playground: tier + 1 trainees through the re-evaluated InitRole loop, the first free
// spot in child order, training with the ball, and fights.
#include "service_rooms_test_support.h"

#include "prison/room_playground_view.h"

namespace warden::testing {
namespace {

class RoomPlaygroundViewTest : public ServiceRoomTest {
protected:
    static constexpr int kKind = 5;

    // Returns indices into pointList in ascending order, so comparing with {0, 1, 2} checks that
    // the lowest free spots were taken and no gap was left between them.
    static std::vector<int> SpotsInUse(const RoomPlaygroundView& g) {
        std::vector<int> used;
        for (size_t i = 0; i < g.pointList.size(); ++i)
            if (g.pointList[i]->State == ItemState::Use) used.push_back(static_cast<int>(i));
        return used;
    }
};

TEST_F(RoomPlaygroundViewTest, TrainsTierPlusOneTheUpgradeFromTierZeroToThreeAddsTwoAndTheNextRefreshTheFourth) {
    auto* g = Build<RoomPlaygroundView>(kKind, 1);
    ASSERT_NE(g, nullptr);
    ASSERT_GE(g->pointList.size(), 4u);
    ASSERT_EQ(g->tempPrisonerList.size(), 1u);
    EXPECT_EQ(SpotsInUse(*g), (std::vector<int>{0}));
    EXPECT_EQ(g->tempPrisonerList[0]->Agent()->avoidancePriority(), 20);

    // Tier 3 wants four trainees and one is present. The shortfall is counted anew on each pass: 3
    // at index 0, 2 at index 1, then 1 at index 2, which ends the loop with three trainees.
    Upgrade(kKind, 30, *g);
    EXPECT_EQ(g->tempPrisonerList.size(), 3u);
    EXPECT_EQ(SpotsInUse(*g), (std::vector<int>{0, 1, 2}));
    // Counting down from the 20 set at set-up: 20, then 99, 98.
    EXPECT_EQ(g->tempPrisonerList[1]->Agent()->avoidancePriority(), 99);
    EXPECT_EQ(g->tempPrisonerList[2]->Agent()->avoidancePriority(), 98);
    // The shortfall is now 1, enough for one pass. The refresh after it finds a shortfall of 0 and
    // must add nobody.
    g->RefreshRoomLevel();
    EXPECT_EQ(g->tempPrisonerList.size(), 4u);
    g->RefreshRoomLevel();
    EXPECT_EQ(g->tempPrisonerList.size(), 4u);
    EXPECT_EQ(SpotsInUse(*g), (std::vector<int>{0, 1, 2, 3}));

    // Each walks to its spot and trains there with the ball, facing the spot's way.
    ASSERT_TRUE(RunPrisonUntil(
        [&] {
            for (PrisonerView* p : g->tempPrisonerList)
                if (p->State != PrisonerState::Train) return false;
            return true;
        },
        15.f));
    RunPrison(0.5f);
    for (size_t i = 0; i < g->tempPrisonerList.size(); ++i) {
        PrisonerView* p = g->tempPrisonerList[i];
        const engine::Transform* spot = g->pointList[i]->Trans;
        EXPECT_LT(FloorDistance(p->Trans->position(), spot->position()), 0.11f) << i;
        EXPECT_TRUE(p->ballGO->activeSelf()) << i;
        // Both yaws are angles in degrees, so equal directions may differ by a full turn. The
        // remainder folds the difference into -180 to 180: 359.8 becomes -0.2 and passes.
        const float turn = p->Trans->rotation().EulerAngles().y - spot->rotation().EulerAngles().y;
        EXPECT_NEAR(std::remainder(turn, 360.f), 0.f, 0.5f) << i;
    }
}

TEST_F(RoomPlaygroundViewTest, AFightSendsTheTraineesOutWithoutTheBallAndItsEndBringsThemBack) {
    auto* g = Build<RoomPlaygroundView>(kKind, 20);
    // The wait covers the count as well as the state, because a single refresh can stop short of
    // three trainees.
    ASSERT_TRUE(RunPrisonUntil(
        [&] { return g->tempPrisonerList.size() == 3u && g->tempPrisonerList[0]->State == PrisonerState::Train; },
        15.f));
    // A copy, since the fight empties tempPrisonerList while these prisoners still have to be
    // followed to the exit.
    const std::vector<PrisonerView*> trainees = g->tempPrisonerList;

    StartFight(kKind);
    for (PrisonerView* p : trainees) {
        EXPECT_EQ(p->State, PrisonerState::Run);
        EXPECT_FALSE(p->ballGO->activeSelf());
        EXPECT_TRUE(HeadsTo(p, g->exitPoint));
    }
    EXPECT_TRUE(g->tempPrisonerList.empty());
    EXPECT_TRUE(SpotsInUse(*g).empty());
    ASSERT_TRUE(RunPrisonUntil([&] { return InUse().empty(); }, 10.f));
    for (PrisonerView* p : trainees) EXPECT_TRUE(Recycled(p));

    EndFight(kKind);
    EXPECT_EQ(g->tempPrisonerList.size(), 2u);  // counts 3, then 2 at index 1
    // One trainee is still lacking after the fight's end, and the shortfall of 1 at index 0 adds
    // it.
    g->RefreshRoomLevel();
    EXPECT_EQ(g->tempPrisonerList.size(), 3u);
}

}  // namespace
}  // namespace warden::testing
