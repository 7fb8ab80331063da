// What a first session tells the player on a booted game: the pointing hand with the line
// of each tutorial step, the next goal under the gold, and what a guard seat says before
// guards come.
#include "main_screen_test_support.h"

#include "economy/teach_mgr.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "framework/ref_records.h"
#include "framework/tool_mgr.h"
#include "scene/room_ui.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"
#include "screens/next_goal.h"

#include <string>

namespace warden::testing {
namespace {

class FirstSessionTest : public MainScreenTest {
protected:
    // The panel of a room of world 1, or nullptr while the room has no view.
    static RoomUI* PanelOf(int position) {
        RoomView* view = RoomViewMgr::Instance().GetUseRoomViewFromInfo(Room(1, position));
        return view ? &view->Panel() : nullptr;
    }
    static RoomUI& Panel(int position) {
        RoomUI* panel = PanelOf(position);
        EXPECT_NE(panel, nullptr) << position;
        return *panel;
    }
    // The hint object's line, or "" when the hint is hidden; its hand must be drawn.
    static std::string HintLine(engine::GameObject* hint, const char* hand) {
        if (!hint || !hint->activeInHierarchy()) return "";
        const engine::Transform* handTR = hint->transform().Find(hand);
        EXPECT_TRUE(handTR && handTR->gameObject().activeInHierarchy());
        const auto* image = handTR ? handTR->gameObject().GetComponent<engine::Image>() : nullptr;
        EXPECT_TRUE(image && image->sprite) << "a hand is drawn beside the line";
        const engine::Transform* line = hint->transform().Find("Bubble/txtTeach");
        return line ? line->gameObject().GetComponent<engine::Text>()->text : "?";
    }
    // Every hint on the screen that shows a line now, by place.
    struct Hints {
        std::string unlock1, unlock2, upgrade, step;
    };
    static Hints ShownHints() {
        RoomUI* second = PanelOf(2);
        return {HintLine(Panel(1).teachUnlockGO, "Hand"), second ? HintLine(second->teachUnlockGO, "Hand") : "",
                HintLine(Panel(1).teachUpgradeGO, "Hand"), HintLine(Main()->teachGO, "Arrow")};
    }
    std::string GoalLine() {
        Run(0.3f);
        if (!Main()->nextGoalGO->activeInHierarchy()) return "";
        std::string line = Main()->txtGoal->text;
        if (Shown(Main()->txtGoalPrice) && !Main()->txtGoalPrice->text.empty()) line += " | " + Main()->txtGoalPrice->text;
        return line;
    }
};

TEST_F(FirstSessionTest, EachTutorialStepPointsAtItsControlWithItsOwnLine) {
    const Hints fresh = ShownHints();
    EXPECT_EQ(fresh.unlock1, "Tap to open your first room");
    EXPECT_EQ(fresh.upgrade + fresh.step + fresh.unlock2, "") << "one hint at a time";

    UnlockRooms(1);
    CurrencyMgr::Instance().AddCoin(1e7);  // every upgrade and the second room affordable
    struct Case {
        TeachType step;
        std::string Hints::*place;
        const char* line;
    };
    const Case cases[] = {
        {TeachType::UpgradeX10, &Hints::upgrade, "Upgrade it to level 10"},
        {TeachType::Mul, &Hints::step, "Tap to upgrade 10 levels at a time"},
        {TeachType::UpgradeX100, &Hints::upgrade, "Now take it to level 100"},
        {TeachType::Unlock2, &Hints::unlock2, "Open the next room"},
        {TeachType::None, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TeachMgr::Instance().SetCurTeachType(c.step);
        Run(0.1f);
        Hints shown = ShownHints();
        if (c.place) {
            EXPECT_EQ(shown.*c.place, c.line);
            shown.*c.place = "";
        }
        EXPECT_EQ(shown.unlock1 + shown.unlock2 + shown.upgrade + shown.step, "") << "no other hint";
    }
}

TEST_F(FirstSessionTest, TheNextGoalNamesTheNextRoomItsPriceAndTheBarrierOnTheWay) {
    const auto price = [](double gold) { return ToolMgr::ACNum(gold, false, 3); };
    RoomInfo* hall = Room(1, 1);
    EXPECT_EQ(GoalLine(), "Next: Reception Hall | " + price(hall->roomData->UnlockRoomCost()));
    UnlockRooms(1);
    EXPECT_EQ(GoalLine(), "Next: Cell Block A | " + price(Room(1, 2)->roomData->UnlockRoomCost()));

    UnlockRooms(4);  // up to the Yard; Cell Block B stands behind a 10-minute barrier
    RoomInfo* block = Room(1, 6);
    ASSERT_EQ(block->State(), ROOM_STATE::UNLOCKING);
    EXPECT_EQ(GoalLine(), "Build: Cell Block B | " + price(block->roomData->UnlockBarrierCost()));
    CurrencyMgr::Instance().AddCoin(block->roomData->UnlockBarrierCost());
    block->TryUnlockBarrier();
    EXPECT_EQ(GoalLine(), "Cell Block B opens in | 0:10:00");
    Run(60.f);
    EXPECT_EQ(GoalLine(), "Cell Block B opens in | 0:09:00") << "the line counts down with the barrier";
    block->SetBarrierState(BARRIER_STATE::WAIT_OPEN);
    EXPECT_EQ(GoalLine(), "Cell Block B is ready: open it!");
    EXPECT_FALSE(Main()->imgGoalCoin->activeInHierarchy());

    UnlockRooms(5);
    EXPECT_EQ(GoalLine(), "Every room is open: on to the next world!");
    EXPECT_EQ(DescribeNextGoal(RoomMgr::Instance().CurrentRoomInfoList(), true).kind, NextGoal::Kind::None)
        << "after the last world there is nothing more to name";
}

TEST_F(FirstSessionTest, AGuardSeatSaysWhichRoomBringsGuardsUntilTheyCome) {
    UnlockRooms(1);
    RoomUI& hall = Panel(1);
    ASSERT_NE(hall.txtGuard, nullptr);
    EXPECT_EQ(hall.txtGuard->text, "Guards from room 4");
    UnlockRooms(2);
    EXPECT_EQ(Panel(3).txtGuard->text, "Guards from room 4");
    UnlockRooms(1);  // the fourth room hands out the first guard
    EXPECT_EQ(hall.txtGuard->text, "GUARD");
    EXPECT_EQ(Panel(4).txtGuard->text, "GUARD");
}

}  // namespace
}  // namespace warden::testing
