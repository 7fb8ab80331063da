// The guard roster, the room's guard list and the guard details, driven through their
// buttons: list sizes, assignment and removal, level-up, the chest advertisement.
#include "screen_test_support.h"

#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "screens/choose_soldiers_window.h"
#include "screens/soldier_data_window.h"
#include "screens/soldiers_window.h"

#include <gtest/gtest.h>

namespace warden::testing {
namespace {

// Drives three guard windows by tapping their buttons: the roster of owned guards, the guard list
// of one room, and the details that either list opens. SetUp fills the guard table and starts the
// game; the helpers own guards, open a window and let it settle, and find the card of a given
// guard. A tap on a card carries the guard to the details, together with the room when it came
// from a room's list, and this decides whether assigning is offered. Results are checked both in
// the windows and in the guard and room records behind them.
class GuardWindows : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Seven guards, 1001 to 1007, with stars running 1, 2, 3, 1, 2, 3, 1. They are added
        // before the game starts.
        for (int i = 0; i < 7; ++i) AddSoldier({.id = 1001 + i, .star = 1 + i % 3});
        StartGame();
        Gold().SetGold(1e12);
    }
    // Owns the first `n` guards of the table.
    static void OwnGuards(int n) {
        // Counts from 1001 each time, so a later call with a larger n goes over the guards already
        // owned as well.
        for (int i = 0; i < n; ++i) Own(Guard(1001 + i));
    }
    SoldiersWindow* OpenRoster() {
        WindowMgr::Instance().OpenWindow<SoldiersWindow>();
        Settle();
        return SoldiersWindow::Instance();
    }
    ChooseSoldiersWindow* OpenRoom(int index) {
        WindowMgr::Instance().OpenWindow<ChooseSoldiersWindow>();
        ChooseSoldiersWindow* w = ChooseSoldiersWindow::Instance();
        // The room is handed over after the window has been opened, and the cards are read only
        // once both have settled.
        w->SetData(Room(index));
        Settle();
        return w;
    }
    // Counts cards by what is visible and not by the list's length, so a card kept but hidden is
    // left out.
    static int ShownCards(const SoldierCardList& cards) {
        int n = 0;
        for (const auto& card : cards.itemProxyList) n += Shown(card->ItemGO) ? 1 : 0;
        return n;
    }
    // The pointer still belongs to the list, and null means that no visible card shows this guard.
    // Look the card up again after a change that may rebuild the list.
    static ChooseSoldierItemView* CardOf(const SoldierCardList& cards, const SoldierInfo* guard) {
        for (const auto& card : cards.itemProxyList)
            if (card->CurSoldierInfo == guard && Shown(card->ItemGO)) return card.get();
        return nullptr;
    }
    static SoldierDataWindow& Details() { return *SoldierDataWindow::Instance(); }
    // Three rooms open and the first guard owned, with the roster open: that guard's card.
    ChooseSoldierItemView* FirstGuardCardInRoster() {
        // Stops at three rooms because the fourth hands out a guard itself and opens the details
        // window over the roster.
        UnlockRooms({1, 2, 3});
        OwnGuards(1);
        return CardOf(OpenRoster()->cards, Guard(1001));
    }
};

TEST_F(GuardWindows, TheFourthRoomHandsOutTheFirstGuardInItsDetails) {
    // Three rooms must bring nothing, which ties the gift to the fourth room and not to unlocking
    // as such.
    UnlockRooms({1, 2, 3});
    EXPECT_FALSE(IsOpen("SoldierDataWindow"));
    UnlockRooms({4});
    ASSERT_TRUE(IsOpen("SoldierDataWindow"));
    Settle();
    SoldierDataWindow& w = Details();
    SoldierInfo* first = Guard(1001);
    EXPECT_EQ(w.soldierInfo, first);
    EXPECT_EQ(w.txtTitle->text, "New Guard!");
    EXPECT_EQ(w.txtName->text, "Guard1001");
    EXPECT_EQ(w.txtLevel->text, "Lv.1");
    EXPECT_EQ(w.txtHP->text, std::to_string(first->OriginHP));
    EXPECT_EQ(w.txtControl->text, std::to_string(first->Control));
    EXPECT_EQ(w.txtAbility1->text, "level 20 unlock");
    EXPECT_EQ(w.txtAbility2->text, "level 40 unlock");
    ASSERT_NE(w.imgIcon->sprite, nullptr);  // the card art "soldier1001"
    EXPECT_FALSE(Shown(w.btnSure));         // no room: nothing to assign to
    EXPECT_FALSE(Shown(w.txtPos));
    EXPECT_FALSE(Shown(w.btnUpgrade));

    // Closing forgets the guard; a tap on a roster card shows it again as plain details.
    Tap(w.btnClose);
    Settle();
    EXPECT_FALSE(IsOpen("SoldierDataWindow"));
    // The window instance outlives its closing, so w stays usable and a guard left in it would be
    // carried into the next opening.
    EXPECT_EQ(w.soldierInfo, nullptr);
    SoldiersWindow* roster = OpenRoster();
    ASSERT_TRUE(Tap(roster->cards.itemProxyList.at(0)->btn));
    Settle();
    EXPECT_EQ(w.soldierInfo, first);
    // Opened from the roster there is no room to assign to, which is what hides the button checked
    // below.
    EXPECT_EQ(w.enterRoomInfo, nullptr);
    EXPECT_EQ(w.txtTitle->text, "Guards Details");
    EXPECT_FALSE(Shown(w.btnSure));
}

TEST_F(GuardWindows, ListContentGrowsByOneRowForEveryThreeGuards) {
    // n guards: the roster is 368.64 + h x ((n-1)/3 + 2) high, the room list h x ((n-1)/3 + 1).
    struct Case {
        int guards, rosterRows, roomRows;
    };
    // The division drops the remainder: 4 guards give 3/3 = 1, so 3 roster rows and 2 room rows.
    // No guards give -1/3 = 0, the same as one guard. With a row height of 100, 4 guards make the
    // roster 668.64 high.
    const Case cases[] = {{0, 2, 1}, {1, 2, 1}, {3, 2, 1}, {4, 3, 2}, {6, 3, 2}, {7, 4, 3}};
    UnlockRooms({1, 2, 3});
    int owned = 0;
    for (const Case& c : cases) {
        OwnGuards(c.guards);
        owned = c.guards;
        SoldiersWindow* roster = OpenRoster();
        const float h = roster->cards.RowHeight();
        ASSERT_GT(h, 0.f);
        // Also shows that owning a guard a second time adds no second card, since OwnGuards
        // repeats the earlier ids.
        EXPECT_EQ(ShownCards(roster->cards), c.guards);
        EXPECT_FLOAT_EQ(roster->cards.contentRT->sizeDelta.y, 368.64f + h * static_cast<float>(c.rosterRows))
            << c.guards << " guards";
        EXPECT_FLOAT_EQ(roster->cards.contentRT->sizeDelta.x, 50.f);
        // Closed in each round so that the next opening has to size the list for the new number of
        // guards.
        Tap(roster->btnClose);
        Settle();

        ChooseSoldiersWindow* room = OpenRoom(3);
        EXPECT_EQ(ShownCards(room->cards), c.guards);
        EXPECT_FLOAT_EQ(room->cards.contentRT->sizeDelta.y, h * static_cast<float>(c.roomRows)) << c.guards << " guards";
        Tap(room->btnBack);
        Settle();
    }
    EXPECT_EQ(owned, 7);
}

TEST_F(GuardWindows, AssigningFromTheRoomListMovesTheGuardInOneTap) {
    UnlockRooms({1, 2, 3});
    OwnGuards(2);
    SoldierInfo* guard = Guard(1002);
    // The guard starts at another post, so the single tap below must both free room 2 and fill
    // room 3.
    Room(2)->AddSoldier(guard);

    ChooseSoldiersWindow* room = OpenRoom(3);
    EXPECT_TRUE(Shown(room->cardGO));  // nobody posted here yet
    EXPECT_FALSE(Shown(room->btnRemove));
    EXPECT_EQ(room->txtTitle->text, "");
    ChooseSoldierItemView* card = CardOf(room->cards, guard);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->workGO));  // it works in room 2
    EXPECT_EQ(card->txtWorking->text, "Locate\n1-Room2");

    ASSERT_TRUE(Tap(card->btn));
    ASSERT_TRUE(IsOpen("SoldierDataWindow"));
    Settle();
    // The details hold the room that was opened, while the position text further down still names
    // the room where the guard works.
    EXPECT_EQ(Details().enterRoomInfo, Room(3));
    EXPECT_TRUE(Shown(Details().btnSure));
    EXPECT_EQ(Details().txtSure->text, "Assign");
    EXPECT_TRUE(Shown(Details().txtPos));
    EXPECT_EQ(Details().txtPos->text, "1-Room2");
    ASSERT_TRUE(Tap(Details().btnSure));
    // Guard and rooms point at each other, so three records must agree after a move: the guard's
    // room, the emptied room and the new one. A missed one would leave the guard in two places.
    EXPECT_EQ(guard->CurRoomInfo, Room(3));
    EXPECT_EQ(Room(2)->UseSoldierInfo(), nullptr);
    EXPECT_EQ(Room(3)->UseSoldierInfo(), guard);
    Settle();
    EXPECT_FALSE(IsOpen("SoldierDataWindow"));

    // The room header now shows the posted guard.
    EXPECT_FALSE(Shown(room->cardGO));
    ASSERT_NE(room->currentSoldierView, nullptr);
    EXPECT_EQ(room->currentSoldierView->CurSoldierInfo, guard);
    EXPECT_FALSE(Shown(room->currentSoldierView->workGO));  // the header card never shows the post
    EXPECT_TRUE(Shown(room->btnRemove));
    EXPECT_EQ(room->txtHp->text, std::to_string(guard->HP()));
    EXPECT_EQ(room->txtControl->text, std::to_string(guard->Control));
    EXPECT_EQ(room->txtTitle->text, "Room3");
    // The card is looked up again instead of reusing the earlier pointer, as the assignment
    // refreshed the list.
    EXPECT_EQ(CardOf(room->cards, guard)->txtWorking->text, "Locate\n1-Room3");

    // From this room the details offer "Remove", which only removes.
    ASSERT_TRUE(Tap(room->currentSoldierView->btn));
    Settle();
    EXPECT_EQ(Details().txtSure->text, "Remove");
    ASSERT_TRUE(Tap(Details().btnSure));
    // Removal leaves the guard owned but without a post. It does not send the guard back to room
    // 2, where it worked before.
    EXPECT_EQ(guard->soldierState, SoldierState::Unlock);
    EXPECT_EQ(Room(3)->UseSoldierInfo(), nullptr);
    EXPECT_EQ(Room(2)->UseSoldierInfo(), nullptr);
    EXPECT_TRUE(Shown(room->cardGO));
}

TEST_F(GuardWindows, RemoveInTheRoomHeaderFreesTheRoom) {
    UnlockRooms({1, 2, 3});
    OwnGuards(3);
    SoldierMgr::Instance().OnTryChangeSortType({});  // Status: posted guards first
    // The order checks below hold only for this sorting, so the test stops here if the change led
    // elsewhere.
    ASSERT_EQ(SoldierMgr::Instance().GetCurSortType(), SoldierSortType::Status);
    SoldierInfo* guard = Guard(1001);
    Room(3)->AddSoldier(guard);
    ChooseSoldiersWindow* room = OpenRoom(3);
    // A posted guard sorts ahead of the two free ones, which gives the removal an order to change.
    EXPECT_EQ(room->cards.itemProxyList.at(0)->CurSoldierInfo, guard);

    ASSERT_TRUE(Tap(room->btnRemove));
    EXPECT_EQ(Room(3)->UseSoldierInfo(), nullptr);
    EXPECT_TRUE(Shown(room->cardGO));
    EXPECT_FALSE(Shown(room->btnRemove));
    EXPECT_FALSE(Shown(room->curretGO));
    EXPECT_EQ(room->txtHp->text, "");
    EXPECT_EQ(room->txtControl->text, "");
    // Sorted by status the list was rebuilt: the freed guard (lowest id) is now last.
    EXPECT_EQ(room->cards.itemProxyList.at(2)->CurSoldierInfo, guard);
    // The card has been moved to its new place and must also have dropped its working mark.
    EXPECT_FALSE(Shown(room->cards.itemProxyList.at(2)->workGO));
}

TEST_F(GuardWindows, LevelUpHintAndButtonFollowTheExperience) {
    ChooseSoldierItemView* card = FirstGuardCardInRoster();
    ASSERT_NE(card, nullptr);
    SoldierInfo* guard = Guard(1001);
    EXPECT_FALSE(Shown(card->upgradeTipGO));
    EXPECT_FLOAT_EQ(card->imgFill->fillAmount, 0.f);

    // If a level costs 10, the guard now has 12: one level is paid and 2 remain, too few for the
    // next, so the upgrade button must vanish after one tap.
    guard->AddExp(guard->upgradeExp + 2);  // enough for one level, two to spare
    // The roster was not reopened, so the open card has to follow the guard's experience by
    // itself.
    EXPECT_TRUE(Shown(card->upgradeTipGO));
    EXPECT_FLOAT_EQ(card->imgFill->fillAmount, guard->GetExpFill());

    ASSERT_TRUE(Tap(card->btn));
    Settle();
    SoldierDataWindow& w = Details();
    EXPECT_TRUE(Shown(w.btnUpgrade));
    ASSERT_TRUE(Tap(w.btnUpgrade));
    EXPECT_EQ(guard->SoldierLevel(), 2);
    EXPECT_EQ(w.txtLevel->text, "Lv.2");
    EXPECT_EQ(w.txtHP->text, std::to_string(guard->OriginHP));
    EXPECT_FALSE(Shown(w.btnUpgrade));
    // The roster behind refreshed too.
    EXPECT_EQ(card->txtLevel->text, "Lv.2");
    // The hint goes out on the card behind the details as well, without the roster being opened
    // again.
    EXPECT_FALSE(Shown(card->upgradeTipGO));
}

TEST_F(GuardWindows, DetailsOpenedAgainAndAgainTakeEachTapOnce) {
    ChooseSoldierItemView* card = FirstGuardCardInRoster();
    ASSERT_NE(card, nullptr);
    SoldierInfo* guard = Guard(1001);
    // A listener added on each opening and not removed would pile up here. With the opening that
    // follows the loop there would be four, and one tap would count four times.
    for (int open = 0; open < 3; ++open) {
        ASSERT_TRUE(Tap(card->btn));
        Settle();
        ASSERT_TRUE(IsOpen("SoldierDataWindow"));
        Tap(Details().btnClose);
        Settle();
        ASSERT_FALSE(IsOpen("SoldierDataWindow"));
    }
    // Experience for several levels: one tap on the upgrade button is one level.
    ASSERT_TRUE(Tap(card->btn));
    Settle();
    // Experience well beyond one level, so that a tap handled more than once would show as a level
    // above 2.
    guard->AddExp(guard->upgradeExp * 12);
    ASSERT_TRUE(Tap(Details().btnUpgrade));
    EXPECT_EQ(guard->SoldierLevel(), 2);
    // The count is checked too, because a doubled listener on the close button would not show in
    // the guard's level.
    EXPECT_EQ(Details().btnUpgrade->listenerCount(), 1);
    EXPECT_EQ(Details().btnClose->listenerCount(), 1);
    // Closed, it takes no taps at all.
    Tap(Details().btnClose);
    Settle();
    // The listeners go when the window closes, which is what keeps the count at one on the next
    // opening.
    EXPECT_EQ(Details().btnUpgrade->listenerCount(), 0);
}

TEST_F(GuardWindows, ChestAdvertisementOpensTheChestWindowOnceWatched) {
    UnlockRooms({1, 2, 3});
    OwnGuards(1);
    SoldiersWindow* roster = OpenRoster();
    // The failed ad comes first, while the key count is still 0, so the 3 keys further down can
    // come only from the watched one.
    ads->nextOutcome = ScriptedAdNetwork::Outcome::FailToShow;
    ASSERT_TRUE(Tap(roster->btnAdd));
    Settle();
    EXPECT_TRUE(IsOpen("SoldiersWindow"));
    EXPECT_FALSE(IsOpen("RewardSoldierWindow"));
    EXPECT_EQ(SoldierMgr::Instance().KeyCount, 0);

    ads->nextOutcome = ScriptedAdNetwork::Outcome::Complete;
    ASSERT_TRUE(Tap(roster->btnAdd));
    EXPECT_EQ(ads->lastPlacement, "add_soldier");
    Settle();
    // The roster makes way for the chest window, whereas the failed ad left it open.
    EXPECT_FALSE(IsOpen("SoldiersWindow"));
    EXPECT_TRUE(IsOpen("RewardSoldierWindow"));
    EXPECT_EQ(SoldierMgr::Instance().KeyCount, 3);

    // The room list offers the same.
    WindowMgr::Instance().CloseWindow("RewardSoldierWindow");
    ChooseSoldiersWindow* room = OpenRoom(3);
    ASSERT_TRUE(Tap(room->btnAD));
    Settle();
    EXPECT_FALSE(IsOpen("ChooseSoldiersWindow"));
    EXPECT_TRUE(IsOpen("RewardSoldierWindow"));
}

TEST_F(GuardWindows, RoomListShowsTheRoomGivenAfterOpeningWhateverTheAnimation) {
    UnlockRooms({1, 2, 3, 4});
    // Opening the fourth room has brought up the first guard's details, which would lie over the
    // room list.
    WindowMgr::Instance().CloseWindow("SoldierDataWindow");
    OwnGuards(2);
    ChooseSoldiersWindow* w = ChooseSoldiersWindow::Instance();
    ASSERT_NE(w, nullptr);
    // The room arrives after OpenWindow, so the cards must take it whether an opening animation is
    // still running or there is none.
    for (OpenAnimType anim : {OpenAnimType::ScaleAndAlpha, OpenAnimType::None}) {
        w->windowInfo()->openAnimType = anim;
        for (int index : {3, 4}) {
            ChooseSoldiersWindow* opened = OpenRoom(index);
            // The same window object serves all four openings, so a room left from the round
            // before could show up on the cards.
            ASSERT_EQ(opened, w);
            ASSERT_EQ(ShownCards(w->cards), 2);
            for (const auto& card : w->cards.itemProxyList) EXPECT_EQ(card->EnterFloorInfo, Room(index));
            Tap(w->btnBack);
            Settle();
            // Closing has to forget the room, otherwise the next opening could start from the old
            // one.
            EXPECT_EQ(w->roomInfo, nullptr);
        }
    }
}

TEST_F(GuardWindows, MissingGuardIsReported) {
    SoldiersWindow* roster = OpenRoster();
    ASSERT_NE(roster->cards.itemTemplate, nullptr);
    // Built straight from the list's template and given no guard, which the list's own cards would
    // have.
    ChooseSoldierItemView freeCard(*roster->cards.itemTemplate);
    engine::LogCapture cap;
    // The tap must end in a logged error and open nothing, instead of showing details without a
    // guard.
    freeCard.OnBtnClick();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "SoldierInfo is null!"));
    EXPECT_FALSE(IsOpen("SoldierDataWindow"));

    // The details have not been opened in this test, so they hold no guard either; the same log
    // capture is still listening.
    Details().RefreshState();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Soldier Info is Error!"));
}

}  // namespace
}  // namespace warden::testing
