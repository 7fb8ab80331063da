// One staff figure: states and triggers, the delayed walk start, arrival, the work timer
// and recycling; and the pool of figures with its reuse by template name.
#include "staff_test_support.h"

#include "engine/anim/animator.h"

#include <algorithm>

namespace warden::testing {
namespace {

class StaffViewTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        StartStaffScene();
        kitchen = &StaffRoom(kKitchen);
    }
    // A figure of its own, not owned by any room, standing at the kitchen's exit.
    StaffView& Fresh(const char* name) {
        // CreateView puts the figure into the pool's in-use list, so StaffFrame updates it along
        // with the rooms' own staff.
        StaffView* staff = Staff().CreateView(name);
        EXPECT_NE(staff, nullptr);
        staff->SetData(StaffState::Idle, kitchen->exitPoint, 40, true);
        return *staff;
    }
    static bool InUse(const StaffView* s) {
        return std::find(Staff().UseViewList.begin(), Staff().UseViewList.end(), s) != Staff().UseViewList.end();
    }
    static bool Spare(const StaffView* s) {
        return std::find(Staff().WaitViewList.begin(), Staff().WaitViewList.end(), s) != Staff().WaitViewList.end();
    }

    RoomStaffView* kitchen = nullptr;
};

TEST_F(StaffViewTest, SetDataPlacesTheFigureAndStateTriggersItsAnimator) {
    StaffView& cook = Fresh("cook");
    EXPECT_TRUE(AtExit(*kitchen, cook));
    EXPECT_EQ(cook.Agent()->avoidancePriority(), 40);
    EXPECT_FALSE(cook.Agent()->enabled());
    EXPECT_TRUE(cook.ItemGO->activeSelf());
    EXPECT_EQ(cook.lastAnim, "Idle");
    cook.SetState(StaffState::Work);
    // The trigger is recorded at once, but the animator changes its state only when it is stepped.
    StaffFrame();
    EXPECT_EQ(cook.Anim()->currentState(), "Work");
    EXPECT_EQ(cook.lastAnim, "Work");
    // A value no trigger writes: if it survives, the second SetState set none.
    cook.lastAnim = "sentinel";
    cook.SetState(StaffState::Work);  // unchanged: no trigger
    EXPECT_EQ(cook.lastAnim, "sentinel");
}

TEST_F(StaffViewTest, AWalkStartsOnTheNextFrameAndEndsInWorkAtTheTarget) {
    StaffView& cook = Fresh("cook");
    engine::Transform* target = kitchen->PointList.back()->Point;
    int done = 0;
    cook.MoveToTarget(StaffState::Walk, target, [&done] { ++done; });
    EXPECT_EQ(cook.State, StaffState::Walk);
    // The obstacle goes off at once and the agent comes on a frame later; on arrival they swap
    // back. The figure is not left as both at any point checked here.
    EXPECT_FALSE(cook.Obstacle()->enabled());
    EXPECT_TRUE(cook.HasPendingStart());
    EXPECT_FALSE(cook.isMove);
    StaffFrame();
    EXPECT_TRUE(cook.isMove);
    EXPECT_TRUE(cook.Agent()->enabled());
    EXPECT_FALSE(cook.Agent()->isStopped());
    ASSERT_TRUE(RunStaffUntil([&] { return cook.State == StaffState::Work; }, 8.f));
    EXPECT_TRUE(cook.IsMoveComplete());
    EXPECT_FALSE(cook.Agent()->enabled());
    EXPECT_TRUE(cook.Obstacle()->enabled());
    EXPECT_FALSE(cook.isMove);
    EXPECT_GE(cook.maxTime, StaffView::kMinWorkSeconds);
    EXPECT_LE(cook.maxTime, StaffView::kMaxWorkSeconds);
    EXPECT_EQ(done, 0);  // the action waits for the end of the work
    // maxTime is drawn on arrival, so the wait has to use the drawn value, plus a little for frame
    // rounding.
    RunStaff(cook.maxTime + 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cook.State, StaffState::Work);  // an action that sends it nowhere keeps it there
    // A new period of three to five seconds began after the first action. Just over five seconds
    // is enough to end it but too short for another, which would need six in total, so exactly one
    // more call is due.
    RunStaff(StaffView::kMaxWorkSeconds + 0.1f);
    EXPECT_EQ(done, 2);
}

TEST_F(StaffViewTest, OnlyCleanersCountWorkTimeWhileIdle) {
    struct Case {
        const char* name;
        int runs;
    };
    for (const Case c : {Case{"cook", 0}, Case{"doctor", 0}, Case{"cleaner", 1}}) {
        SCOPED_TRACE(c.name);
        StaffView& staff = Fresh(c.name);
        int runs = 0;
        staff.action = [&runs] { ++runs; };
        // Set by hand, since a figure that has not arrived anywhere has drawn no work time. The
        // run goes just past it, leaving room for one call only.
        staff.maxTime = 3.f;
        RunStaff(3.1f);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(staff.State, StaffState::Idle);
        staff.ClearData();
    }
}

TEST_F(StaffViewTest, ClearDataRecyclesWithoutATriggerAndForgetsTheWalk) {
    StaffView& cook = Fresh("cook");
    int done = 0;
    cook.MoveToTarget(StaffState::Walk, kitchen->PointList.front()->Point, [&done] { ++done; });
    // The start is still pending here and must be dropped with the rest, or the spare figure would
    // set off on the next frame.
    cook.ClearData();  // before the walk has started
    EXPECT_EQ(cook.State, StaffState::None);
    // The state None has no trigger, so the last one recorded remains that of the walk.
    EXPECT_EQ(cook.lastAnim, "Walk");
    EXPECT_FALSE(cook.ItemGO->activeSelf());
    EXPECT_FALSE(cook.Agent()->enabled());
    EXPECT_TRUE(Spare(&cook));
    EXPECT_FALSE(InUse(&cook));
    // Longer than the walk and one work period together, so a surviving start or action would
    // show.
    RunStaff(10.f);
    EXPECT_FALSE(cook.isMove);
    EXPECT_EQ(done, 0);
    cook.ClearData();  // twice: still one spare entry
    EXPECT_EQ(std::count(Staff().WaitViewList.begin(), Staff().WaitViewList.end(), &cook), 1);
}

TEST_F(StaffViewTest, CreateViewReusesASpareOfTheSameNameOnly) {
    StaffView& cook = Fresh("cook");
    StaffView& cleaner = Fresh("cleaner");
    engine::GameObject* cookGO = cook.ItemGO;
    cook.ClearData();
    cleaner.ClearData();
    // The cook was recycled first, so taking simply the oldest spare would return the wrong
    // figure.
    EXPECT_EQ(Staff().CreateView("cleaner"), &cleaner);
    // No doctor is spare. A new one is built although a cook is waiting, since the template
    // decides how a figure looks.
    StaffView* doctor = Staff().CreateView("doctor");
    ASSERT_NE(doctor, nullptr);
    EXPECT_NE(doctor, &cook);
    EXPECT_NE(doctor->ItemGO->name().find("doctor"), std::string::npos);
    EXPECT_EQ(Staff().CreateView("cook")->ItemGO, cookGO);
    EXPECT_TRUE(Staff().WaitViewList.empty());
    EXPECT_TRUE(InUse(&cleaner) && InUse(&cook) && InUse(doctor));
}

TEST_F(StaffViewTest, AMissingTemplateGivesNoFigure) {
    engine::LogCapture cap;
    EXPECT_EQ(Staff().CreateView("janitor"), nullptr);
    EXPECT_FALSE(cap.Entries().empty());
    // The failed request must leave no entry behind, because the manager's update goes through
    // this list.
    EXPECT_EQ(Staff().UseViewList.size(), 3u);  // the three staff rooms' own
}

TEST_F(StaffViewTest, HideAllViewRecyclesEveryStaffMember) {
    // One refresh takes the kitchen from one cook to two: it counts 2 at index 0, then 1 at index
    // 1. With the doctor and cleaner of the other rooms and the extra doctor below, that makes
    // five.
    UpgradeTo(kKitchen, 20);
    Fresh("doctor");
    RunStaff(1.f);
    // A copy, since the message empties the list.
    const std::vector<StaffView*> inUse = Staff().UseViewList;
    ASSERT_GE(inUse.size(), 5u);
    Send::SendMsg(SendType::HideAllView);
    EXPECT_TRUE(Staff().UseViewList.empty());
    EXPECT_EQ(Staff().WaitViewList.size(), inUse.size());
    for (const StaffView* s : inUse) {
        EXPECT_EQ(s->State, StaffState::None);
        EXPECT_FALSE(s->ItemGO->activeSelf());
    }
    // A room staffed again takes the spares back.
    Send::SendMsg(SendType::RoomCompleteFight, Room(kKitchen));
    EXPECT_FALSE(Staff().UseViewList.empty());
    // At level 20 an empty kitchen takes two cooks in one pass and two are spare, so the total
    // stays the same and no new figure is built.
    EXPECT_EQ(Staff().WaitViewList.size() + Staff().UseViewList.size(), inUse.size());
}

}  // namespace
}  // namespace warden::testing
