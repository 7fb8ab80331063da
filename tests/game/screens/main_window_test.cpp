// The main screen driven through its widgets on a booted game: which buttons and arrows
// show in which world and uprising state, the step button, the uprising countdown, the
// tutorial hint, and where the buttons lead.
#include "main_screen_test_support.h"

#include "economy/battle_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/anim/animator.h"
#include "engine/ui/graphic.h"
#include "framework/send.h"
#include "game/economy/economy_test_support.h"
#include "scene/world_mgr.h"
#include "screens/anim_text.h"
#include "uprising/enemy_mgr.h"

namespace warden::testing {
namespace {

class MainWindowTest : public MainScreenTest {
protected:
    // Sets the state directly on the shared manager, with no countdown or fight, so a test can
    // look at one state by itself.
    static void SetFightState(EnemyFightState state) { EnemyMgr::Instance().SetFightState(state); }
};

TEST_F(MainWindowTest, FreshGameShowsOnlyTheStepButtonAndTheGold) {
    MainWindow& w = *Main();
    EXPECT_TRUE(Shown(w.btnUpgradeType));
    EXPECT_FALSE(Shown(w.btnSoldier));
    EXPECT_FALSE(Shown(w.btnFight));
    EXPECT_FALSE(Shown(w.btnLeft));
    EXPECT_FALSE(Shown(w.btnRight));
    EXPECT_EQ(w.txtGold->text, "75");
    EXPECT_EQ(w.txtUpgradeType->text, "X1");
}

TEST_F(MainWindowTest, FightButtonNeedsThreeRoomsInTheFirstWorldAndOneInTheOthers) {
    MainWindow& w = *Main();
    // The argument counts further rooms, not a total: 2, then 1, then the 7 below add up to the
    // ten rooms of world 1.
    UnlockRooms(2);
    EXPECT_FALSE(Shown(w.btnFight));
    UnlockRooms(1);
    EXPECT_TRUE(Shown(w.btnFight));

    UnlockRooms(7);  // every room of world 1: the way on opens
    ASSERT_TRUE(Shown(w.btnRight));
    EXPECT_FALSE(Shown(w.btnLeft));
    // After the arrow the fight button goes by the rooms of world 2, so the ten rooms just
    // unlocked no longer keep it visible.
    ASSERT_TRUE(Tap(w.btnRight));
    ASSERT_EQ(WorldMgr::Instance().WorldID(), 2);
    EXPECT_FALSE(Shown(w.btnFight)) << "no room of world 2 yet";
    EXPECT_TRUE(Shown(w.btnLeft));
    EXPECT_FALSE(Shown(w.btnRight)) << "world 2 is not complete";
    UnlockRooms(1);
    EXPECT_TRUE(Shown(w.btnFight));

    ASSERT_TRUE(Tap(w.btnLeft));
    EXPECT_EQ(WorldMgr::Instance().WorldID(), 1);
    EXPECT_FALSE(Shown(w.btnLeft));
    EXPECT_TRUE(Shown(w.btnRight));
    EXPECT_TRUE(Shown(w.btnFight));
}

TEST_F(MainWindowTest, AnAttackHidesTheArrowsAndTheFightButtonUntilItEnds) {
    MainWindow& w = *Main();
    UnlockRooms(10);
    ASSERT_TRUE(Tap(w.btnRight));
    UnlockRooms(1);
    // Both must be visible first; otherwise the hidden checks below would also pass for widgets
    // that had never been shown.
    ASSERT_TRUE(Shown(w.btnLeft) && Shown(w.btnFight));

    SetFightState(EnemyFightState::Attack);
    EXPECT_FALSE(Shown(w.btnLeft));
    EXPECT_FALSE(Shown(w.btnRight));
    EXPECT_FALSE(Shown(w.btnFight));
    // Only the left arrow and the fight button are expected back: world 2 has a single room and is
    // not complete, so its right arrow has no reason to show.
    SetFightState(EnemyFightState::None);
    EXPECT_TRUE(Shown(w.btnLeft));
    EXPECT_TRUE(Shown(w.btnFight));
}

TEST_F(MainWindowTest, GuardsButtonShowsOnceGuardsAreUnlocked) {
    MainWindow& w = *Main();
    UnlockRooms(3);
    // Compared with the model's own flag instead of a fixed value, so the button has to agree with
    // it before the fourth room as well.
    EXPECT_EQ(Shown(w.btnSoldier), RoomMgr::Instance().IsUnlcokSolider());
    UnlockRooms(1);  // the fourth room hands out the first guard
    ASSERT_TRUE(RoomMgr::Instance().IsUnlcokSolider());
    EXPECT_TRUE(Shown(w.btnSoldier));
    ASSERT_TRUE(Tap(w.btnSoldier));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SoldiersWindow"));
}

TEST_F(MainWindowTest, StepButtonCyclesX1X10X50Max) {
    MainWindow& w = *Main();
    // The screen starts at X1, so four taps pass through X10, X50 and MAX, and the last one wraps
    // round to X1.
    for (const char* expected : {"X10", "X50", "MAX", "X1"}) {
        ASSERT_TRUE(Tap(w.btnUpgradeType));
        EXPECT_EQ(w.txtUpgradeType->text, expected);
        // The manager's step is checked along with the label, so the text cannot change while the
        // real step stays behind.
        EXPECT_EQ(MainWindow::UpgradeTypeName(BattleMgr::Instance().UpgradeType()), expected);
    }
}

TEST_F(MainWindowTest, StepButtonDuringMulSendsTheStepChangeThenNextTeachAndTheHintGoes) {
    MainWindow& w = *Main();
    EXPECT_FALSE(w.teachGO->activeSelf());
    TeachMgr::Instance().SetCurTeachType(TeachType::Mul);
    EXPECT_TRUE(w.teachGO->activeSelf());

    // Records just these two types; WithOrder keeps their sequence, since the step has to change
    // before the tutorial moves on.
    MsgRecorder rec({SendType::TryChangeUpgradeType, SendType::NextTeach});
    rec.WithOrder();
    ASSERT_TRUE(Tap(w.btnUpgradeType));
    EXPECT_EQ(rec.Order(), (std::vector<SendType>{SendType::TryChangeUpgradeType, SendType::NextTeach}));
    // NextTeach moved the tutorial on from Mul, and the hint belongs to Mul, so it hides without a
    // frame being run.
    EXPECT_EQ(TeachMgr::Instance().CurTeachType(), TeachType::UpgradeX100);
    EXPECT_FALSE(w.teachGO->activeSelf());

    rec.Clear();
    ASSERT_TRUE(Tap(w.btnUpgradeType));  // outside the step: no tutorial message
    EXPECT_EQ(rec.Order(), (std::vector<SendType>{SendType::TryChangeUpgradeType}));
}

TEST_F(MainWindowTest, FightButtonCountsDownThenAnnouncesTheUprisingAndOpensItsWindow) {
    MainWindow& w = *Main();
    UnlockRooms(3);
    EnemyMgr& enemies = EnemyMgr::Instance();
    ASSERT_EQ(enemies.FightState(), EnemyFightState::None);
    Run(1.1f);
    EXPECT_EQ(w.txtFightDes->text, "Wait");
    EXPECT_EQ(w.txtFightTime->text, enemies.GetShowEnemyTimeDes());
    // A copy, because the label's own text is overwritten by the next refresh.
    const std::string before = w.txtFightTime->text;
    Run(2.f);
    EXPECT_NE(w.txtFightTime->text, before) << "the countdown moves every second";
    EXPECT_EQ(w.animFight->currentState(), "Idle");

    // Waits for the state rather than a fixed time; the limit of 60 * 70 = 4200 makes a countdown
    // that never ends fail here instead of hanging the test.
    ASSERT_TRUE(host->RunUntil([&] { return enemies.FightState() == EnemyFightState::WaitAttack; }, 60 * 70));
    EXPECT_EQ(w.txtFightDes->text, "Prisoner");
    EXPECT_EQ(w.txtFightTime->text, "Uprising!");
    EXPECT_TRUE(w.animFight->GetBool("Show"));
    EXPECT_EQ(w.animFight->currentState(), "Show");
    ASSERT_TRUE(Tap(w.btnFight));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("FightStartWindow"));
}

TEST_F(MainWindowTest, GoldLabelFollowsTheBalance) {
    MainWindow& w = *Main();
    CurrencyMgr::Instance().AddCoin(2);  // a small change shows at once
    EXPECT_EQ(w.txtGold->text, "77");
    // 75 + 2 + 1000 = 1077, which is shown as 1.08K; until frames run, the label keeps the old 77.
    CurrencyMgr::Instance().AddCoin(1000);  // a large one counts
    EXPECT_EQ(w.txtGold->text, "77");
    // At 0.25 s the label is between the two values, and at 0.55 s in total it has reached the
    // end.
    Run(0.25f);
    EXPECT_NE(w.txtGold->text, "77");
    EXPECT_NE(w.txtGold->text, "1.08K");
    Run(0.3f);
    EXPECT_EQ(w.txtGold->text, "1.08K");
}

TEST_F(MainWindowTest, ClosedScreenNoLongerReactsToTheBus) {
    MainWindow& w = *Main();
    const SendType ids[] = {SendType::GoldChange, SendType::UpgradeTypeChange, SendType::ShowFlyReward,
                            SendType::SpeedBoostOpen};
    std::vector<size_t> before;
    // Other objects may listen to the same types, so the test compares each count with its earlier
    // value: closing has to remove exactly one listener per type.
    for (SendType id : ids) before.push_back(Send::CountOf(id));
    WindowMgr::Instance().CloseWindow("MainWindow");
    Run(0.1f);
    for (size_t i = 0; i < std::size(ids); ++i)
        EXPECT_EQ(Send::CountOf(ids[i]), before[i] - 1) << SendTypeName(ids[i]);
    // The window object is still read after its close, so it has to outlive it. The message below
    // is the one a tap on the step button sends, and the closed label must ignore it.
    const std::string text = w.txtUpgradeType->text;
    Send::SendMsg(SendType::TryChangeUpgradeType);
    EXPECT_EQ(w.txtUpgradeType->text, text);
    EXPECT_EQ(w.btnUpgradeType->listenerCount(), 0);
}

}  // namespace
}  // namespace warden::testing
