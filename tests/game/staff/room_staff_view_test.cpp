// The staff rooms: how many staff they keep, where new staff go, their work periods, trading
// places in a full room, and fights.
#include "staff_test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace warden::testing {
namespace {

class RoomStaffViewTest : public StaffTest {
protected:
    // One staff member's state changes, frame by frame: where it works and since when it has
    // been in its state.
    struct Watch {
        RoomStaffView* room = nullptr;
        StaffView* staff = nullptr;
        StaffState state = StaffState::Walk;
        StaffPointView* at = nullptr;
        float since = 0.f;
        int periods = 0;  // work periods seen from start to end
        int moves = 0;    // arrivals at another point than the last one
    };
    static int Owned(int index) { return static_cast<int>(StaffRoom(index).staffViewList.size()); }
    // Extra cooks that take every free usable point of the kitchen through its own rule,
    // without the kitchen owning them.
    static std::vector<StaffView*> TakeEveryFreePoint(RoomStaffView& room) {
        // Each pass makes one more figure and lets the room assign it a point. The loop stops at
        // the first refusal, so the last taker in the list is the one left without a point, and
        // the list is one longer than the number of points taken.
        std::vector<StaffView*> takers;
        for (;;) {
            StaffView* taker = Staff().CreateView(room.StaffName());
            taker->SetData(StaffState::Idle, room.exitPoint, 50, true);
            takers.push_back(taker);
            if (!room.SetStaffTarget(taker)) break;
        }
        return takers;
    }
};

TEST_F(RoomStaffViewTest, BuildingARoomStaffsItTwiceOver) {
    // The level refresh inside the base set-up staffs once and the set-up again after it,
    // each call re-taking the count before every creation: tier + 1 is reached at once only
    // for small tiers.
    struct Case {
        int index;
        int level;
        int staff;
        const char* figure;
    };
    // Level 20 wants 3. The first pass counts 3 at index 0, 2 at index 1 and 1 at index 2, so it
    // stops after two; the second pass adds the third. Level 40 wants 5: the first pass makes
    // three, the second counts 2, then 1 at index 1, and stops at four.
    for (const Case c :
         {Case{kKitchen, 1, 1, "cook"}, Case{kInfirmary, 1, 1, "doctor"}, Case{kGuardRoom, 1, 1, "cleaner"},
          Case{kKitchen, 20, 3, "cook"}, Case{kKitchen, 40, 4, "cook"}}) {
        SCOPED_TRACE(std::to_string(c.index) + " at level " + std::to_string(c.level));
        // The levels are stored before the views are built, so each case needs a world of its own.
        ResetGameWorld();
        SetUp();
        StartStaffScene({{c.index, c.level}});
        RoomStaffView& room = StaffRoom(c.index);
        ASSERT_EQ(Owned(c.index), c.staff);
        EXPECT_EQ(room.staffCount, c.staff);
        // Tier + 1 is not met yet at tier 4: a later refresh completes it.
        EXPECT_EQ(room.GetStaffCount(), c.level / 10 + 1 - c.staff);
        for (int i = 0; i < c.staff; ++i) {
            StaffView& staff = *room.staffViewList[static_cast<size_t>(i)];
            EXPECT_NE(staff.ItemGO->name().find(c.figure), std::string::npos);
            EXPECT_EQ(dynamic_cast<StaffCleanerView*>(&staff) != nullptr, std::string(c.figure) == "cleaner");
            // Priorities are handed out in order of creation from 20, and navIndex holds the next
            // one to give.
            EXPECT_EQ(staff.Agent()->avoidancePriority(), 20 + i);
            EXPECT_EQ(staff.State, StaffState::Walk);
            EXPECT_TRUE(AtExit(room, staff));  // they appear at the exit
            // A point is already assigned while the figure still stands at the exit.
            EXPECT_NE(PointOf(room, staff), nullptr);
        }
        EXPECT_EQ(room.navIndex, 20 + c.staff);
    }
}

TEST_F(RoomStaffViewTest, UpgradesFillTheKitchenOneRefreshAtATimeUpToFive) {
    StartStaffScene();
    ASSERT_EQ(Owned(kKitchen), 1);
    UpgradeTo(kKitchen, 40);  // tier 0 -> 4: counts 4, then 3 at index 1, then 2 at index 2
    EXPECT_EQ(Owned(kKitchen), 3);
    Refresh(kKitchen);
    EXPECT_EQ(Owned(kKitchen), 4);
    Refresh(kKitchen);
    EXPECT_EQ(Owned(kKitchen), 5);
    // Level 99 is tier 9, where tier + 1 would ask for ten; the limit of five holds, and the
    // number still wanted is zero instead of negative.
    UpgradeTo(kKitchen, 99);
    Refresh(kKitchen);
    EXPECT_EQ(Owned(kKitchen), 5);
    EXPECT_EQ(StaffRoom(kKitchen).staffCount, 5);
    EXPECT_EQ(StaffRoom(kKitchen).GetStaffCount(), 0);
}

TEST_F(RoomStaffViewTest, AvoidancePrioritiesCountUpAndWrapTo21) {
    StartStaffScene();
    RoomStaffView& kitchen = StaffRoom(kKitchen);
    // Two cooks are added by the upgrade and take 98 and 99. The next one gets 21 and not 20, the
    // value a room starts with.
    kitchen.navIndex = 98;
    UpgradeTo(kKitchen, 40);
    ASSERT_EQ(Owned(kKitchen), 3);
    EXPECT_EQ(kitchen.staffViewList[1]->Agent()->avoidancePriority(), 98);
    EXPECT_EQ(kitchen.staffViewList[2]->Agent()->avoidancePriority(), 99);
    Refresh(kKitchen);
    EXPECT_EQ(kitchen.staffViewList[3]->Agent()->avoidancePriority(), 21);
}

TEST_F(RoomStaffViewTest, ANewCookWithoutAFreePointStandsIdleAtTheExit) {
    StartStaffScene();
    RoomStaffView& kitchen = StaffRoom(kKitchen);
    // Level 10 first, so that the points it unlocks are taken too before it is announced.
    Room(kKitchen)->roomData->Upgrade(9);
    // The levels were added without the announcement, so the points have to be told to look at the
    // new level themselves.
    for (auto& p : kitchen.PointList) p->RefreshLevel();
    const std::vector<StaffView*> takers = TakeEveryFreePoint(kitchen);
    // Tier 1 wants two cooks and the kitchen has one, so this announcement adds exactly one, at a
    // time when no point is left for it.
    Refresh(kKitchen);
    ASSERT_EQ(Owned(kKitchen), 2);
    StaffView& late = *kitchen.staffViewList[1];
    // Long enough for the first cook to end several work periods. It keeps its point for want of
    // another, so nothing is freed for the latecomer.
    RunStaff(12.f);
    EXPECT_EQ(late.State, StaffState::Idle);
    EXPECT_TRUE(AtExit(kitchen, late));
    EXPECT_FALSE(late.isMove);
    EXPECT_EQ(late.targetTR, nullptr);
    (void)takers;
}

TEST_F(RoomStaffViewTest, AStaffMemberWithNoOtherFreePointKeepsItsOwn) {
    StartStaffScene();
    RoomStaffView& kitchen = StaffRoom(kKitchen);
    StaffView& cook = *kitchen.staffViewList[0];
    TakeEveryFreePoint(kitchen);
    StaffPointView* held = PointOf(kitchen, cook);
    ASSERT_NE(held, nullptr);
    // A period lasts five seconds at most, so the cook asks for another point several times and is
    // refused each time.
    RunStaff(20.f);  // several work periods
    EXPECT_EQ(PointOf(kitchen, cook), held);
    EXPECT_EQ(held->State, ItemState::Use);
    // A point kept this way must not be listed as free as well, or a second figure could be sent
    // to it.
    EXPECT_EQ(std::count(kitchen.waitUsePointList.begin(), kitchen.waitUsePointList.end(), held), 0);
    EXPECT_EQ(cook.State, StaffState::Work);
}

TEST_F(RoomStaffViewTest, StaffWorkThreeToFiveSecondsThenMoveToAnotherFreePoint) {
    // Work times and points are random: every seed gives other ones.
    constexpr int kRooms[] = {kKitchen, kInfirmary, kGuardRoom};
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ResetGameWorld();
        SetUp();
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        StartStaffScene({{kInfirmary, 1}});
        // One staff member per room at tier 0, with a second usable point to go to.
        std::vector<Watch> watches;
        for (int index : kRooms) watches.push_back(Watch{&StaffRoom(index), StaffRoom(index).staffViewList.at(0)});
        float now = 0.f;
        for (int frame = 0; frame < static_cast<int>(9.f / kDt); ++frame) {
            StaffFrame();
            now += kDt;
            for (size_t i = 0; i < watches.size(); ++i) {
                Watch& w = watches[i];
                const StaffState was = w.state;
                w.state = w.staff->State;
                if (w.state == was) continue;
                SCOPED_TRACE("room " + std::to_string(kRooms[i]));
                if (w.state == StaffState::Work) {
                    w.at = PointOf(*w.room, *w.staff);
                    w.since = now;
                    ASSERT_NE(w.at, nullptr);
                    EXPECT_LT(FloorDistance(w.staff->Trans->position(), w.at->Point->position()), StaffView::kNearDistance);
                    EXPECT_EQ(w.at->State, ItemState::Use);
                } else if (was == StaffState::Work) {
                    const float worked = now - w.since;
                    EXPECT_GE(worked, StaffView::kMinWorkSeconds - kDt);
                    EXPECT_LE(worked, StaffView::kMaxWorkSeconds + kDt);
                    ASSERT_EQ(w.state, StaffState::Walk);
                    StaffPointView* next = PointOf(*w.room, *w.staff);
                    ASSERT_NE(next, nullptr);
                    EXPECT_NE(next, w.at);  // another point was free
                    EXPECT_EQ(next->State, ItemState::Use);
                    EXPECT_EQ(w.at->State, ItemState::None);
                    EXPECT_EQ(std::count(w.room->waitUsePointList.begin(), w.room->waitUsePointList.end(), w.at), 1);
                    ++w.periods;
                }
            }
        }
        // The way in and one work period fit in 9 s whatever the draws.
        for (const Watch& w : watches) EXPECT_GE(w.periods, 1);
    }
}

TEST_F(RoomStaffViewTest, AFullInfirmaryKeepsMovingAsDoctorsTradePlaces) {
    // From tier 4 the infirmary has a doctor for every bed, so no bed is ever free.
    constexpr float kSeconds = 30.f;
    // Every walk here is one half of a trade: across the room, held up for a while by the
    // doctor coming the other way and those standing between.
    constexpr float kLongestWalk = 8.f;
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ResetGameWorld();
        SetUp();
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        StartStaffScene({{kInfirmary, 40}});
        Refresh(kInfirmary);  // the fifth doctor
        RoomStaffView& room = StaffRoom(kInfirmary);
        ASSERT_EQ(Owned(kInfirmary), 5);
        ASSERT_EQ(room.PointList.size(), 5u);
        ASSERT_TRUE(room.waitUsePointList.empty());
        std::vector<Watch> watches;
        for (StaffView* doctor : room.staffViewList) watches.push_back(Watch{&room, doctor});
        float now = 0.f;
        for (int frame = 0; frame < static_cast<int>(kSeconds / kDt); ++frame) {
            StaffFrame();
            now += kDt;
            // Each bed is held by one doctor, walking to it or working there.
            for (const auto& bed : room.PointList) {
                const auto holders = std::count_if(watches.begin(), watches.end(),
                                                   [&](const Watch& w) { return PointOf(room, *w.staff) == bed.get(); });
                ASSERT_EQ(holders, 1);
                ASSERT_EQ(bed->State, ItemState::Use);
            }
            for (size_t i = 0; i < watches.size(); ++i) {
                Watch& w = watches[i];
                const StaffState was = w.state;
                w.state = w.staff->State;
                if (w.state == was) {
                    if (w.state == StaffState::Walk) {
                        ASSERT_LE(now - w.since, kLongestWalk) << "doctor " << i << " stuck on its way";
                    }
                    continue;
                }
                if (w.state == StaffState::Work) {
                    if (w.at && PointOf(room, *w.staff) != w.at) ++w.moves;
                    w.at = PointOf(room, *w.staff);
                    ASSERT_NE(w.at, nullptr);
                } else if (was == StaffState::Work) {
                    // Called away by a trade or trading itself: no work is cut short.
                    EXPECT_GE(now - w.since, StaffView::kMinWorkSeconds - kDt) << "doctor " << i;
                }
                w.since = now;
            }
        }
        for (size_t i = 0; i < watches.size(); ++i) EXPECT_GE(watches[i].moves, 2) << "doctor " << i;
    }
}

TEST_F(RoomStaffViewTest, CooksFaceTheirPointAndCleanersTurnBySomeRandomYaw) {
    StartStaffScene();
    RoomStaffView& kitchen = StaffRoom(kKitchen);
    // Gives the points a known yaw for the cook to turn to.
    for (auto& p : kitchen.PointList) p->Point->setLocalEulerAngles({0.f, 90.f, 0.f});
    StaffView& cook = *kitchen.staffViewList[0];
    ASSERT_TRUE(RunStaffUntil([&] { return cook.State == StaffState::Work; }, 8.f));
    RunStaff(StaffView::kTurnSeconds + 0.05f);
    // Comparing forward vectors avoids the ambiguity of Euler angles, where 0 and 360 degrees are
    // the same direction.
    const engine::Vec3 facing = cook.Trans->rotation().Rotate({0.f, 0.f, 1.f});
    const engine::Vec3 wanted = PointOf(kitchen, cook)->Point->rotation().Rotate({0.f, 0.f, 1.f});
    EXPECT_LT((facing - wanted).Length(), 1e-3f);

    RoomStaffView& guardRoom = StaffRoom(kGuardRoom);
    auto& cleaner = dynamic_cast<StaffCleanerView&>(*guardRoom.staffViewList[0]);
    std::set<int> yaws;
    for (int period = 0; period < 3; ++period) {
        ASSERT_TRUE(RunStaffUntil([&] { return cleaner.State == StaffState::Work; }, 8.f));
        // Has to be read as soon as the work begins, because the turn that follows changes it.
        const float before = cleaner.Trans->localEulerAngles().y;
        EXPECT_EQ(cleaner.rotatePos.x, 0.f);
        EXPECT_EQ(cleaner.rotatePos.z, 0.f);
        // Folds the difference into -180 to 180 degrees: from 350 to 20 is -330 by subtraction,
        // but a turn of 30.
        float turn = std::remainder(cleaner.rotatePos.y - before, 360.f);
        EXPECT_LE(std::abs(turn), StaffCleanerView::kMaxTurnDegrees + 1e-3f);
        RunStaff(StaffCleanerView::kCleanerTurnSeconds + 0.05f);
        const engine::Vec3 now = cleaner.Trans->localRotation().Rotate({0.f, 0.f, 1.f});
        const engine::Vec3 aim = engine::Quat::Euler(cleaner.rotatePos).Rotate({0.f, 0.f, 1.f});
        EXPECT_LT((now - aim).Length(), 1e-3f);
        yaws.insert(static_cast<int>(std::lround(turn)));
        // Waits for the cleaner to leave, so that the next round catches the start of a new work
        // period and not the rest of this one.
        ASSERT_TRUE(RunStaffUntil([&] { return cleaner.State == StaffState::Walk; }, 6.f));
    }
    // Turns are compared in whole degrees. The random seed is fixed in the set-up, so the outcome
    // repeats from run to run.
    EXPECT_GT(yaws.size(), 1u);  // random turns
}

TEST_F(RoomStaffViewTest, AFightSendsTheStaffOutAndItsEndStaffsTheRoomAgain) {
    StartStaffScene({{kKitchen, 20}});
    RoomStaffView& kitchen = StaffRoom(kKitchen);
    ASSERT_EQ(Owned(kKitchen), 3);
    RunStaff(6.f);  // at work or on the way
    // A copy, because the fight empties the room's own list while the figures are still running.
    const std::vector<StaffView*> fled = kitchen.staffViewList;
    Room(kKitchen)->Defensed();
    EXPECT_TRUE(kitchen.staffViewList.empty());
    EXPECT_EQ(kitchen.waitUsePointList.size(), kitchen.PointList.size());
    for (const auto& p : kitchen.PointList) EXPECT_EQ(p->State, ItemState::None);
    for (StaffView* s : fled) EXPECT_EQ(s->State, StaffState::Run);

    UpgradeTo(kKitchen, 30);  // nothing is staffed while the room fights
    EXPECT_TRUE(kitchen.staffViewList.empty());

    // Each one is recycled on the frame it reaches the exit, never working there.
    std::set<StaffView*> gone;
    // 300 frames are ten seconds; the limit ends the loop if a figure never gets out.
    for (int frame = 0; frame < 300 && gone.size() < fled.size(); ++frame) {
        // Taken before the frame is stepped: whoever already stands at the exit while running must
        // be recycled by that very frame.
        std::vector<StaffView*> arrived;
        for (StaffView* s : fled)
            if (!gone.contains(s) && s->State == StaffState::Run && AtExit(kitchen, *s)) arrived.push_back(s);
        StaffFrame();
        for (StaffView* s : fled) {
            if (gone.contains(s)) continue;
            EXPECT_NE(s->State, StaffState::Work);
            if (s->State == StaffState::None) gone.insert(s);
        }
        for (StaffView* s : arrived) EXPECT_TRUE(gone.contains(s));
    }
    ASSERT_EQ(gone.size(), fled.size());
    for (StaffView* s : fled) EXPECT_FALSE(s->ItemGO->activeSelf());
    EXPECT_EQ(Staff().WaitViewList.size(), fled.size());

    Room(kKitchen)->ResetFight();
    ASSERT_EQ(Owned(kKitchen), 2);  // tier 3 from an empty room: counts 4, 3, then 2 at index 2
    for (StaffView* s : kitchen.staffViewList) {
        EXPECT_NE(std::find(fled.begin(), fled.end(), s), fled.end());  // the spares come back
        EXPECT_TRUE(AtExit(kitchen, *s));
        EXPECT_EQ(s->State, StaffState::Walk);
    }
    // staffCount counts creations and is not lowered when staff flee: three before the fight and
    // two after it. The number still wanted goes by the staff present, otherwise 4 - 3 would have
    // brought back only one.
    EXPECT_EQ(kitchen.staffCount, 5);
}

TEST_F(RoomStaffViewTest, TheGuardRoomTopsUpAgainstEveryCleanerItEverMade) {
    struct Case {
        bool fightFirst;
        int cleanersAfterUpgrade;
    };
    // Level 1 -> 20 (tier 2). Without a fight: top-up 2 - 1 = 1, then the refresh adds one.
    // After a fight the count of made cleaners is 2, so the top-up adds none.
    for (const Case c : {Case{false, 3}, Case{true, 2}}) {
        SCOPED_TRACE(c.fightFirst);
        ResetGameWorld();
        SetUp();
        StartStaffScene();
        RoomStaffView& guardRoom = StaffRoom(kGuardRoom);
        ASSERT_EQ(guardRoom.staffCount, 1);
        // The fight drops the first cleaner and its end creates another, so the room holds one but
        // has counted two.
        if (c.fightFirst) {
            Room(kGuardRoom)->Defensed();
            Room(kGuardRoom)->ResetFight();
            ASSERT_EQ(guardRoom.staffViewList.size(), 1u);
            ASSERT_EQ(guardRoom.staffCount, 2);
        }
        UpgradeTo(kGuardRoom, 20);
        EXPECT_EQ(static_cast<int>(guardRoom.staffViewList.size()), c.cleanersAfterUpgrade);
        // After a fight the refresh wants 3 and has 1: it counts 2 at index 0 and adds one, then 1
        // at index 1 and stops. That leaves two present and three counted.
        EXPECT_EQ(guardRoom.staffCount, c.cleanersAfterUpgrade + (c.fightFirst ? 1 : 0));
    }
}

TEST_F(RoomStaffViewTest, LevelBoundPointsServeFromTheirTier) {
    StartStaffScene();
    for (int index : {kKitchen, kInfirmary}) {
        SCOPED_TRACE(index);
        RoomStaffView& room = StaffRoom(index);
        ASSERT_FALSE(room.PointList.empty());
        // Levels must ascend, because UpgradeTo adds the difference to the current level. The
        // first step adds nothing and only announces.
        for (int level : {1, 10, 20, 30, 40}) {
            UpgradeTo(index, level);
            for (const auto& p : room.PointList) {
                auto& lp = dynamic_cast<LevelPointView&>(*p);
                // At level 20 the points of tiers 0 to 2 are open and those of tier 3 and above
                // are still closed.
                EXPECT_EQ(lp.IsUnlock, level / 10 >= lp.level);
            }
            // Staff are only ever sent to usable points.
            for (StaffView* s : room.staffViewList) {
                if (StaffPointView* p = PointOf(room, *s)) {
                    EXPECT_TRUE(p->IsUsable());
                }
            }
        }
    }
}

TEST_F(RoomStaffViewTest, AfterAWorldChangeARoomLeavesFiguresOthersReuseAlone) {
    StartStaffScene();
    RoomStaffView& kitchen = StaffRoom(kKitchen);
    // Puts the kitchen's cook into the pool. It is the only spare of that name, so the next
    // request for a cook receives the very figure the kitchen had.
    Send::SendMsg(SendType::HideAllView);
    StaffView* reused = Staff().CreateView("cook");  // another room takes the spare cook
    ASSERT_NE(reused, nullptr);
    reused->SetData(StaffState::Idle, kitchen.exitPoint, 30, true);
    Room(kKitchen)->Defensed();  // a fight in the outgoing world during its slide
    EXPECT_EQ(reused->State, StaffState::Idle);
    // Clearing the room is the second chance to recycle a figure it no longer owns, so the state
    // is checked after both steps.
    kitchen.ClearData();
    EXPECT_EQ(reused->State, StaffState::Idle);
    EXPECT_TRUE(reused->ItemGO->activeSelf());
}

}  // namespace
}  // namespace warden::testing
