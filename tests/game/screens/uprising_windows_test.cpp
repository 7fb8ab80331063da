// The uprising windows over a real uprising: the offer's texts and fight button, the
// reward strip, collecting the victory prize plain or doubled, and the defeat text.
#include "screen_test_support.h"

#include "engine/ui/graphic.h"
#include "framework/tool_mgr.h"
#include "screens/uprising_windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace warden::testing {
namespace {

// Rooms 1 to 3 unlocked, the first guard posted in room 3.
class UprisingWindowTest : public ScreenTest {
protected:
    // The base fixture comes first, since StartPrison unlocks rooms and posts the guard in the
    // game it has set up.
    void SetUp() override {
        ScreenTest::SetUp();
        StartPrison();
    }
    // Opens and settles the window, then fetches the instance again, so a test can call it
    // repeatedly and use the pointer from the latest opening.
    warden::FightStartWindow* OpenStart() {
        WindowMgr::Instance().OpenWindow<warden::FightStartWindow>();
        Settle();
        return warden::FightStartWindow::Instance();
    }
    // Accepted, fought by taps and won; the victory window opens a second later.
    void Win() {
        // Each tap message hurts the attackers until the director leaves the Attack state. The
        // limit of 1000 keeps a fight that does not end from hanging the test. The 1.5 s run
        // afterwards, in steps of 0.05 s, covers the one second before the window opens.
        Offer();
        StartUprising();
        for (int i = 0; i < 1000 && Director().FightState() == EnemyFightState::Attack; ++i)
            Send::SendMsg(SendType::TapEnemy);
        RunGame(1.5f, 0.05f);
        ASSERT_TRUE(IsOpen("FightWinWindow"));
    }
    // The items a strip shows, in sibling order.
    static std::vector<FightRewardView*> ShownItems(const FightRewardProxy& strip) {
        // The views sit in itemViewList in the order they were made, which need not be the order
        // on screen, so the parent's children lead and each is matched to its view. Views kept for
        // reuse but not in use are skipped. The pointers returned stay owned by the strip.
        std::vector<FightRewardView*> shown;
        engine::Transform& parent = strip.ItemGO->transform();
        for (int i = 0; i < parent.childCount(); ++i)
            for (const auto& view : strip.itemViewList)
                if (view->Trans == parent.GetChild(i) && view->State == ItemState::Use && Shown(view->ItemGO))
                    shown.push_back(view.get());
        return shown;
    }

};

// Each fixture is named after the class it tests and hides that name from here on, which is why
// the tests write warden::FightStartWindow for the window itself.
class FightStartWindow : public UprisingWindowTest {};
class FightRewardProxy : public UprisingWindowTest {};
class FightWinWindow : public UprisingWindowTest {};
class FightFailedWindow : public UprisingWindowTest {};

TEST_F(FightStartWindow, FollowsTheCountdownAndTheFightState) {
    warden::FightStartWindow* w = OpenStart();
    EXPECT_EQ(w->txtLevel->text, "Level 1");
    EXPECT_EQ(w->txtTime->text, "00:60");
    EXPECT_FALSE(Shown(w->btnFight));
    RunGame(14.f);
    // The first check ties the text to the director's own, the second pins the value: 60 s less 14
    // s leaves 46. The next 46 s use up the rest.
    EXPECT_EQ(w->txtTime->text, Director().GetShowEnemyTimeDes());
    EXPECT_EQ(w->txtTime->text, "00:46");
    RunGame(46.f);  // offered while open
    EXPECT_EQ(w->txtTime->text, "Ready!");
    EXPECT_TRUE(Shown(w->btnFight));

    // No time runs between the state change and the checks, so the window has to answer the change
    // itself and not wait for its next tick.
    Director().SetFightState(EnemyFightState::Attack);
    EXPECT_EQ(w->txtTime->text, "Fight!");
    EXPECT_FALSE(Shown(w->btnFight));
    // Puts the offer back before closing, so that the window opened next finds it waiting.
    Director().SetFightState(EnemyFightState::WaitAttack);
    Tap(w->btnClose);
    Settle();
    EXPECT_FALSE(IsOpen("FightStartWindow"));

    // Opened on an offer that waits: ready at once.
    w = OpenStart();
    EXPECT_EQ(w->txtTime->text, "Ready!");
    EXPECT_TRUE(Shown(w->btnFight));
}

TEST_F(FightStartWindow, FightButtonStartsTheUprisingWithThePrizeShown) {
    Offer();
    warden::FightStartWindow* w = OpenStart();
    // Read before the tap, to compare the prize on offer with the one the message carries.
    const double gold = Director().GetRewardGold();
    MsgRecorder rec{SendType::HideFlyReward, SendType::TryStartFight};
    rec.WithOrder();
    ASSERT_TRUE(Tap(w->btnFight));
    // The flying reward is hidden before the fight is asked for, so the order of the two messages
    // matters as well as their number.
    ASSERT_EQ(rec.Order(), (std::vector<SendType>{SendType::HideFlyReward, SendType::TryStartFight}));
    // The message's arguments are gold, experience and a flag, read by position and by exact type.
    EXPECT_DOUBLE_EQ(rec.Last<double>(SendType::TryStartFight, 0), gold);
    EXPECT_EQ(rec.Last<std::int32_t>(SendType::TryStartFight, 1), 50);
    EXPECT_FALSE(rec.Last<bool>(SendType::TryStartFight, 2));
    EXPECT_EQ(Director().FightState(), EnemyFightState::Attack);
    EXPECT_EQ(Director().RewardExp, 50);
    EXPECT_FALSE(IsOpen("FightStartWindow"));
}

TEST_F(FightRewardProxy, ShowsGoldAndExperienceThenTheCardLast) {
    warden::FightStartWindow* w = OpenStart();
    std::vector<FightRewardView*> items = ShownItems(*w->rewardProxy);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->fightRewardType, FightRewardType::Gold);
    EXPECT_EQ(items[0]->txtDes->text, "+" + ToolMgr::ACNum(Director().GetRewardGold(), false, 3));
    EXPECT_NE(items[0]->imgIcon->sprite, nullptr);
    EXPECT_FALSE(Shown(items[0]->imgCard));
    EXPECT_EQ(items[1]->fightRewardType, FightRewardType::Exp);
    EXPECT_EQ(items[1]->txtDes->text, "+50");
    EXPECT_NE(items[1]->imgIcon->sprite, nullptr);
    // Each amount says what it is.
    ASSERT_TRUE(Shown(items[0]->txtKind) && Shown(items[1]->txtKind));
    EXPECT_EQ(items[0]->txtKind->text, "gold");
    EXPECT_EQ(items[1]->txtKind->text, "experience");
    // The pointers are kept to prove further down that the next opening uses the same views and
    // not equal copies.
    const std::vector<FightRewardView*> firstItems = items;
    Tap(w->btnClose);
    Settle();
    // Closing keeps the views in the list, hidden and in state None, ready for the next opening.
    for (const auto& view : w->rewardProxy->itemViewList) {
        EXPECT_EQ(view->State, ItemState::None);
        EXPECT_FALSE(Shown(view->ItemGO));
    }

    // Level 5 with four rooms unlocked offers a card too: three items, the card last, and
    // the items made before are reused.
    UnlockRooms({4});
    // A guard window brought up by unlocking room 4 would otherwise lie over the start window.
    WindowMgr::Instance().CloseWindow("SoldierDataWindow");
    Director().SetEnemyAttackLevel(5);
    ASSERT_TRUE(Director().GetRewardCard());
    w = OpenStart();
    items = ShownItems(*w->rewardProxy);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], firstItems[0]);
    EXPECT_EQ(items[1], firstItems[1]);
    EXPECT_EQ(items[2]->fightRewardType, FightRewardType::Card);
    EXPECT_TRUE(Shown(items[2]->imgCard));
    EXPECT_FALSE(Shown(items[2]->imgIcon));
    EXPECT_FALSE(Shown(items[2]->txtDes));
    EXPECT_FALSE(Shown(items[2]->txtKind)) << "the card names itself";
    // Two views were there from the first opening, so the card adds just one.
    EXPECT_EQ(w->rewardProxy->itemViewList.size(), 3u);

    // Shown again without closing: the same three items, nothing new made.
    w->rewardProxy->OnClose();
    // Gold 1, experience 2 and a card fill the three existing views again. OnClose has to release
    // them first for the list to stay at three.
    w->rewardProxy->RefreshReward(1, 2, true);
    EXPECT_EQ(ShownItems(*w->rewardProxy).size(), 3u);
    EXPECT_EQ(w->rewardProxy->itemViewList.size(), 3u);
}

TEST_F(FightWinWindow, CollectPaysThePrizeOnceAndShowsIt) {
    Win();
    warden::FightWinWindow* w = warden::FightWinWindow::Instance();
    Settle();
    // Prize, gold and experience are read before the tap, since collecting changes the last two.
    const double prize = Director().RewardGold;
    const double before = Gold().Gold();
    const int exp = prisonGuard->SoldierExp();
    MsgRecorder rec{SendType::AddFightReward};
    ASSERT_TRUE(Tap(w->btnOpen));
    EXPECT_EQ(rec.Count(SendType::AddFightReward), 1);
    // The argument is the multiplier of the prize: 1 for a plain collect, 2 after an
    // advertisement.
    EXPECT_EQ(rec.Last<std::int32_t>(SendType::AddFightReward, 0), 1);
    // The counter holds whole gold, so the sum is rounded as one: 100 and 12.6 would give 113.
    EXPECT_DOUBLE_EQ(Gold().Gold(), std::nearbyint(before + prize));
    EXPECT_EQ(prisonGuard->SoldierExp(), exp + Director().RewardExp);
    EXPECT_FALSE(IsOpen("FightWinWindow"));
    ASSERT_TRUE(IsOpen("FightRewardWindow"));
    Settle();
    warden::FightRewardWindow* shown = warden::FightRewardWindow::Instance();
    const std::vector<FightRewardView*> items = ShownItems(*shown->rewardProxy);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->txtDes->text, "+" + ToolMgr::ACNum(prize, false, 3));
    ASSERT_TRUE(Tap(shown->btnClose));
    Settle();
    EXPECT_FALSE(IsOpen("FightRewardWindow"));
    // The recorder is still listening, so this shows that closing the reward window does not pay a
    // second time.
    EXPECT_EQ(rec.Count(SendType::AddFightReward), 1);
}

TEST_F(FightWinWindow, TheAdvertisementDoublesTheGoldButNotTheExperience) {
    Win();
    warden::FightWinWindow* w = warden::FightWinWindow::Instance();
    Settle();
    const std::vector<FightRewardView*> offered = ShownItems(*w->rewardProxy);
    ASSERT_EQ(offered.size(), 2u);
    // The text is copied now, to be compared with the reward window's after the gold has doubled.
    const std::string expText = offered[1]->txtDes->text;
    const double prize = Director().RewardGold;

    // Not watched: the window stays and the prize waits.
    ads->nextOutcome = ScriptedAdNetwork::Outcome::FailToShow;
    ASSERT_TRUE(Tap(w->btnAD));
    Settle();
    EXPECT_TRUE(IsOpen("FightWinWindow"));
    EXPECT_DOUBLE_EQ(Director().RewardGold, prize);

    ads->nextOutcome = ScriptedAdNetwork::Outcome::Complete;
    // Made after the failed attempt, so it counts just the messages of the completed one.
    MsgRecorder rec{SendType::AddFightReward};
    ASSERT_TRUE(Tap(w->btnAD));
    EXPECT_EQ(ads->lastPlacement, "fight_double");
    Settle();
    ASSERT_EQ(rec.Count(SendType::AddFightReward), 1);
    EXPECT_EQ(rec.Last<std::int32_t>(SendType::AddFightReward, 0), 2);
    EXPECT_FALSE(IsOpen("FightWinWindow"));
    ASSERT_TRUE(IsOpen("FightRewardWindow"));
    const std::vector<FightRewardView*> granted = ShownItems(*warden::FightRewardWindow::Instance()->rewardProxy);
    ASSERT_EQ(granted.size(), 2u);
    // The gold is doubled before it is formatted, so the text is that of the doubled number.
    EXPECT_EQ(granted[0]->txtDes->text, "+" + ToolMgr::ACNum(prize * 2, false, 3));
    EXPECT_EQ(granted[1]->txtDes->text, expText);
}

TEST_F(FightWinWindow, AnAdvertisementEndingAfterCollectPaysNothingMore) {
    Win();
    warden::FightWinWindow* w = warden::FightWinWindow::Instance();
    Settle();
    // Hold leaves the advertisement pending, so Collect can be tapped while it is still up. Its
    // earned and closed events then arrive at a window that has already paid.
    ads->nextOutcome = ScriptedAdNetwork::Outcome::Hold;
    MsgRecorder rec{SendType::AddFightReward};
    ASSERT_TRUE(Tap(w->btnAD));
    ASSERT_TRUE(Tap(w->btnOpen));
    ads->FireEarned();
    ads->FireClosed();
    Settle();
    ASSERT_EQ(rec.Count(SendType::AddFightReward), 1);
    EXPECT_EQ(rec.Last<std::int32_t>(SendType::AddFightReward, 0), 1);
}

TEST_F(FightWinWindow, TheBackKeyCollectsThePlainPrize) {
    Win();
    Settle();
    MsgRecorder rec{SendType::AddFightReward};
    // The window is closed through the manager, without its button, and the prize still has to be
    // paid once with multiplier 1.
    ASSERT_TRUE(WindowMgr::Instance().CloseTopWindow("MainWindow"));
    ASSERT_EQ(rec.Count(SendType::AddFightReward), 1);
    EXPECT_EQ(rec.Last<std::int32_t>(SendType::AddFightReward, 0), 1);
    EXPECT_FALSE(IsOpen("FightWinWindow"));
    EXPECT_TRUE(IsOpen("FightRewardWindow"));
}

TEST_F(FightFailedWindow, ShowsTheGoldLostInTheDefeat) {
    Offer();
    StartUprising();
    // Taken while the fight is still running, so the expected loss does not depend on what the
    // defeat changes.
    const double lost = RoomMgr::Instance().GetSecondRewardGold(30.f);
    // With one hit point left, a single attack is enough to bring the guard down.
    prisonGuard->SetHP(1);
    for (warden::EnemyInfo* a : Director().UseEnemyInfoList) a->SetState(EnemyState::Attack);
    Director().UseEnemyInfoList[0]->ATK();
    // The attackers are walked through the defeat by hand: three rounds of Hide for those still
    // alive, then all of them in the Hide state, and HideWin on one to finish. The window has to
    // be open right after that call.
    for (int room = 0; room < 3; ++room)
        for (warden::EnemyInfo* a : Director().UseEnemyInfoList)
            if (a->State != EnemyState::Death) a->Hide();
    for (warden::EnemyInfo* a : Director().UseEnemyInfoList) a->SetState(EnemyState::Hide);
    Director().UseEnemyInfoList[0]->HideWin();
    ASSERT_TRUE(IsOpen("FightFailedWindow"));
    Settle();
    warden::FightFailedWindow* w = warden::FightFailedWindow::Instance();
    EXPECT_EQ(w->txtGold->text, "-" + ToolMgr::ACNumToRound(lost, 3));
    // SetData shows the text it is given as it stands, without formatting it or adding a sign.
    w->SetData("-1.5K");
    EXPECT_EQ(w->txtGold->text, "-1.5K");
    ASSERT_TRUE(Tap(w->btnClose));
    Settle();
    EXPECT_FALSE(IsOpen("FightFailedWindow"));
}

}  // namespace
}  // namespace warden::testing
