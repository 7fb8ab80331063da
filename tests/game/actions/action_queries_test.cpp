// The player's commands as actions, on the booted game: each action's query names the reason
// it refuses in each state that forbids it, a refused execute changes nothing (and shows the
// tip only for the unlock and upgrade the gold cannot pay), and an allowed one does its work.
#include "../booted_game.h"

#include "actions/barrier_actions.h"
#include "actions/bonus_actions.h"
#include "actions/chest_actions.h"
#include "actions/guard_actions.h"
#include "actions/room_actions.h"
#include "actions/uprising_actions.h"
#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "engine/ui/graphic.h"
#include "framework/window_mgr.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "screens/msg_tip_window.h"
#include "uprising/enemy_mgr.h"

#include <cmath>
#include <functional>
#include <string>

namespace warden::testing {
namespace {

// Runs the player's action objects against a booted game whose rooms, gold, guards, chests and
// uprising live in global managers. The fixture's helpers put those managers straight into a
// wanted state, and the actions are then queried and executed on it. The first test walks a table
// of refusals: it arranges a state, asks for the verdict, takes a snapshot, executes and compares,
// with a fresh boot between rows because the managers hold shared state. The other two tests each
// stay in one game, so their later steps build on the levels, guards and gold that earlier steps
// left.
class ActionQueriesTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        // A fatal failure here makes gtest skip the test body, so a test starts only once the main
        // screen has been entered.
        ASSERT_TRUE(EnterMain());
    }
    // A fresh game for the next case of a table.
    void Reboot() {
        // Ends the running game before the next boot. The pairs stay balanced: gtest's own SetUp
        // and TearDown enclose the test, and each call here adds one TearDown and one SetUp
        // between them.
        TearDown();
        SetUp();
    }

    // Looked up on every call, so a lambda that names a room by position finds the room of the
    // current game, also after a Reboot. The result is dereferenced unchecked: the position must
    // exist in the table.
    static RoomInfo& Room(int position) { return *RoomMgr::Instance().GetRoomInfoFormID(1, position); }
    // The first room of the shown world that stands behind a timed barrier.
    static RoomInfo& BarrierRoom() {
        for (RoomInfo* r : RoomMgr::Instance().CurrentRoomInfoList())
            if (r->IsBarrier()) return *r;
        // The helper has to return a reference, so it can't use a fatal ASSERT, which needs a void
        // function. It records the failure and falls back to room 1.
        ADD_FAILURE() << "no room behind a barrier";
        return Room(1);
    }
    static void SetGold(double gold) { CurrencyMgr::Instance().SetGold(gold); }
    static void Open(RoomInfo& room) {
        // Leaves the balance at 1e30, so a case that needs an empty purse must set the gold after
        // calling Open, not before.
        SetGold(1e30);
        // The state is set directly and not through UnlockRoomAction, so opening a room here
        // doesn't depend on the action under test.
        room.SetState(ROOM_STATE::NORMAL);
        // Worked out last, with the gold already in place, because the price of the MAX step
        // follows the balance.
        room.upgradePrice = room.roomData->CalculateUpgradePrice();
    }
    // A guard of the table made the player's, not posted.
    static SoldierInfo* OwnedGuard(int n = 0) {
        SoldierInfo* g = SoldierMgr::Instance().SoldierInfoList().at(static_cast<size_t>(n));
        // Table rows call this again in their query and execute steps. The same n gives the same
        // guard each time, so the unlock and the refresh must be harmless when repeated, even on a
        // guard that is already posted.
        g->SetIsSoldierUnlock(true);
        g->RefreshState();
        return g;
    }
    static SoldierInfo* GuardNotOwned() {
        for (SoldierInfo* g : SoldierMgr::Instance().SoldierInfoList())
            if (!g->IsSoldierUnlock()) return g;
        // With every guard owned this gives null, and the actions then answer NoGuard instead of
        // the expected GuardNotOwned, so the row fails rather than passing unnoticed.
        return nullptr;
    }
    static std::string TipShown() {
        MsgTipWindow* tip = MsgTipWindow::Instance();
        // An empty string stands for no tip, whether the window was never made or is closed now.
        // The open check matters because an instance alone doesn't prove that the tip is on show.
        if (!tip || !WindowMgr::Instance().IsOpen("MsgTipWindow")) return {};
        return tip->txtTitle ? tip->txtTitle->text : std::string();
    }
};

// One row of the refusal table. The steps are functions, not values, so nothing touches the game
// until the row's own boot is done.
struct RefusalCase {
    const char* name;
    // Sets the game up for the case; then the action is asked, and run.
    std::function<void()> arrange;
    std::function<Verdict()> query;
    // Builds its own action instead of reusing the queried one, so execute has to find the reason
    // for refusal by itself.
    std::function<bool()> execute;
    Refusal expected;
    // Expected both of the verdict's tip flag and of the tip window after execute. Two rows can
    // share a refusal and differ here: NotEnoughCash shows a tip for an upgrade but not for a
    // barrier.
    bool tip;
};

TEST_F(ActionQueriesTest, EachActionRefusesWithItsReasonAndARefusedExecuteChangesNothing) {
    // Room 1 is the first room; the room with a barrier is found in the table.
    const RefusalCase cases[] = {
        {"unlock: room already open", [] { Open(Room(1)); }, [] { return UnlockRoomAction(Room(1)).Query(); },
         [] { return UnlockRoomAction(Room(1)).Execute(); }, Refusal::RoomUnlocked, false},
        {"unlock: not enough gold",
         [] {
             Open(Room(1));
             SetGold(0);
         },
         [] { return UnlockRoomAction(Room(2)).Query(); }, [] { return UnlockRoomAction(Room(2)).Execute(); },
         Refusal::NotEnoughCash, true},
        {"unlock: barrier still stands", [] { SetGold(1e30); }, [] { return UnlockRoomAction(BarrierRoom()).Query(); },
         [] { return UnlockRoomAction(BarrierRoom()).Execute(); }, Refusal::BehindBarrier, false},
        {"upgrade: room locked", [] { SetGold(1e30); }, [] { return UpgradeRoomAction(Room(2)).Query(); },
         [] { return UpgradeRoomAction(Room(2)).Execute(); }, Refusal::RoomLocked, false},
        {"upgrade: not enough gold",
         [] {
             Open(Room(1));
             // Comes after Open, which fills the purse. The room itself must be open, or the
             // refusal would be RoomLocked as in the row above.
             SetGold(0);
         },
         [] { return UpgradeRoomAction(Room(1)).Query(); }, [] { return UpgradeRoomAction(Room(1)).Execute(); },
         Refusal::NotEnoughCash, true},
        {"buy barrier: room has none", [] { SetGold(1e30); }, [] { return BuyBarrierAction(Room(1)).Query(); },
         [] { return BuyBarrierAction(Room(1)).Execute(); }, Refusal::NoBarrier, false},
        {"buy barrier: not enough gold (no tip)", [] { SetGold(0); },
         [] { return BuyBarrierAction(BarrierRoom()).Query(); },
         [] { return BuyBarrierAction(BarrierRoom()).Execute(); }, Refusal::NotEnoughCash, false},
        {"buy barrier: already bought",
         [] {
             SetGold(1e30);
             BarrierRoom().TryUnlockBarrier();
         },
         [] { return BuyBarrierAction(BarrierRoom()).Query(); },
         [] { return BuyBarrierAction(BarrierRoom()).Execute(); }, Refusal::BarrierBought, false},
        {"skip barrier: not bought yet", [] {}, [] { return SkipBarrierAction(BarrierRoom()).Query(); },
         [] { return SkipBarrierAction(BarrierRoom()).Execute(); }, Refusal::BarrierNotBought, false},
        {"skip barrier: skips used up",
         [] {
             SetGold(1e30);
             BarrierRoom().TryUnlockBarrier();
             // Puts the counter at the limit without running a skip, so the row keeps working if
             // the limit changes.
             BarrierRoom().SetAdsCount(RoomData::GetLimitedAdsUse());
         },
         [] { return SkipBarrierAction(BarrierRoom()).Query(); },
         [] { return SkipBarrierAction(BarrierRoom()).Execute(); }, Refusal::NoAdsLeft, false},
        {"open barrier: not bought yet", [] {}, [] { return OpenBarrierAction(BarrierRoom()).Query(); },
         [] { return OpenBarrierAction(BarrierRoom()).Execute(); }, Refusal::BarrierNotBought, false},
        {"open barrier: still counting down",
         [] {
             SetGold(1e30);
             BarrierRoom().TryUnlockBarrier();
         },
         [] { return OpenBarrierAction(BarrierRoom()).Query(); },
         [] { return OpenBarrierAction(BarrierRoom()).Execute(); }, Refusal::BarrierNotReady, false},
        {"open barrier: already open",
         [] {
             SetGold(1e30);
             BarrierRoom().TryUnlockBarrier();
             // Stands in for waiting out the countdown: a barrier that is only bought refuses to
             // open with BarrierNotReady, as the row above shows.
             BarrierRoom().SetBarrierState(BARRIER_STATE::WAIT_OPEN);
             BarrierRoom().TryOpenBarrier();
         },
         [] { return OpenBarrierAction(BarrierRoom()).Query(); },
         [] { return OpenBarrierAction(BarrierRoom()).Execute(); }, Refusal::NoBarrier, false},
        {"post: no guard to post", [] { Open(Room(1)); }, [] { return PostGuardAction(nullptr, Room(1)).Query(); },
         [] { return PostGuardAction(nullptr, Room(1)).Execute(); }, Refusal::NoGuard, false},
        {"post: guard not owned", [] { Open(Room(1)); },
         [] { return PostGuardAction(GuardNotOwned(), Room(1)).Query(); },
         [] { return PostGuardAction(GuardNotOwned(), Room(1)).Execute(); }, Refusal::GuardNotOwned, false},
        {"post: room locked", [] { OwnedGuard(); }, [] { return PostGuardAction(OwnedGuard(), Room(2)).Query(); },
         [] { return PostGuardAction(OwnedGuard(), Room(2)).Execute(); }, Refusal::RoomLocked, false},
        {"post: already posted here",
         [] {
             Open(Room(1));
             // Posts the guard on the room directly. The later OwnedGuard() calls return this same
             // guard, so the action is asked to post him where he already stands.
             Room(1).AddSoldier(OwnedGuard());
         },
         [] { return PostGuardAction(OwnedGuard(), Room(1)).Query(); },
         [] { return PostGuardAction(OwnedGuard(), Room(1)).Execute(); }, Refusal::GuardPostedHere, false},
        {"remove: no guard posted", [] { Open(Room(1)); }, [] { return RemoveGuardAction(Room(1)).Query(); },
         [] { return RemoveGuardAction(Room(1)).Execute(); }, Refusal::NoGuardPosted, false},
        {"promote: no guard", [] {}, [] { return PromoteGuardAction(nullptr).Query(); },
         [] { return PromoteGuardAction(nullptr).Execute(); }, Refusal::NoGuard, false},
        {"promote: guard not owned", [] {}, [] { return PromoteGuardAction(GuardNotOwned()).Query(); },
         [] { return PromoteGuardAction(GuardNotOwned()).Execute(); }, Refusal::GuardNotOwned, false},
        {"promote: experience short of the next level",
         [] { OwnedGuard()->SetSoldierExp(OwnedGuard()->upgradeExp - 1); },
         [] { return PromoteGuardAction(OwnedGuard()).Query(); },
         [] { return PromoteGuardAction(OwnedGuard()).Execute(); }, Refusal::NotEnoughExperience, false},
        {"start uprising: none offered", [] { EnemyMgr::Instance().SetFightState(EnemyFightState::None); },
         [] { return StartUprisingAction::Query(); }, [] { return StartUprisingAction::Offered().Execute(); },
         Refusal::NoUprisingOffered, false},
        {"start uprising: fight already running", [] { EnemyMgr::Instance().SetFightState(EnemyFightState::Attack); },
         [] { return StartUprisingAction::Query(); }, [] { return StartUprisingAction::Offered().Execute(); },
         Refusal::FightRunning, false},
        {"start uprising: no room to strike", [] { EnemyMgr::Instance().SetFightState(EnemyFightState::WaitAttack); },
         [] { return StartUprisingAction::Query(); }, [] { return StartUprisingAction::Offered().Execute(); },
         Refusal::NoRoomToDefend, false},
        {"collect reward: no victory to pay", [] {}, [] { return CollectFightRewardAction(2).Query(); },
         [] { return CollectFightRewardAction(2).Execute(); }, Refusal::NoRewardDue, false},
        {"open chest: no key left", [] { SoldierMgr::Instance().KeyCount = 0; },
         [] { return OpenChestAction(0).Query(); }, [] { return OpenChestAction(0).Execute(); }, Refusal::NoKeys,
         false},
        {"open chest: the set is open",
         [] {
             NewChestSetAction().Execute();
             // The new set brings keys, so NoKeys can't be the reason and the full open count is
             // what refuses.
             SoldierMgr::Instance().OpenCount = SoldierMgr::CHEST_COUNT;
         },
         [] { return OpenChestAction(0).Query(); }, [] { return OpenChestAction(0).Execute(); }, Refusal::ChestsOpened,
         false},
        {"refill keys: a key is left", [] { NewChestSetAction().Execute(); }, [] { return RefillKeysAction().Query(); },
         [] { return RefillKeysAction().Execute(); }, Refusal::KeysLeft, false},
        {"refill keys: the set is open",
         [] {
             NewChestSetAction().Execute();
             // A key left over would be a reason of its own, KeysLeft, so the keys are cleared to
             // leave the opened set as the only one.
             SoldierMgr::Instance().KeyCount = 0;
             SoldierMgr::Instance().OpenCount = SoldierMgr::CHEST_COUNT;
         },
         [] { return RefillKeysAction().Query(); }, [] { return RefillKeysAction().Execute(); }, Refusal::ChestsOpened,
         false},
        {"collect offline earnings: offer gone", [] {},
         [] { return CollectOfflineEarningsAction(100.0, false).Query(); },
         [] { return CollectOfflineEarningsAction(100.0, false).Execute(); }, Refusal::NoOffer, false},
    };
    bool first = true;
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row uses the game booted by SetUp. The trace is set before this call, so a
        // failure during the boot is reported with the row's name too.
        if (!first) Reboot();
        first = false;
        c.arrange();
        const Verdict v = c.query();
        EXPECT_FALSE(v.ok());
        EXPECT_EQ(v.refusal, c.expected);
        EXPECT_FALSE(v.reason().empty());
        EXPECT_EQ(v.tip, c.tip);

        // Nothing the command would change moves.
        const double gold = CurrencyMgr::Instance().Gold();
        // The snapshot is taken between query and execute, so the comparisons below judge execute
        // alone.
        const EnemyFightState fight = EnemyMgr::Instance().FightState();
        const int keys = SoldierMgr::Instance().KeyCount;
        const int opened = SoldierMgr::Instance().OpenCount;
        const int level = Room(1).roomData->GetUpgradeTime();
        const ROOM_STATE state2 = Room(2).State();
        SoldierInfo* guard1 = Room(1).UseSoldierInfo();
        // The front of the list is also the guard that OwnedGuard() hands out, so the guard rows
        // are watched through it.
        const SoldierInfo* firstGuard = SoldierMgr::Instance().SoldierInfoList().front();
        const int guardLevel = firstGuard->SoldierLevel();
        const SoldierState guardState = firstGuard->soldierState;
        // Kept as a reference across execute, so the same room is compared even if a new search
        // would stop at another one.
        RoomInfo& barrier = BarrierRoom();
        const BARRIER_STATE barrierState = barrier.BarrierState();
        const int ads = barrier.AdsCount();
        const engine::UtcMicros barrierEnd = barrier.timeStart;
        EXPECT_FALSE(c.execute());
        EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold);
        EXPECT_EQ(EnemyMgr::Instance().FightState(), fight);
        EXPECT_EQ(SoldierMgr::Instance().KeyCount, keys);
        EXPECT_EQ(SoldierMgr::Instance().OpenCount, opened);
        EXPECT_EQ(Room(1).roomData->GetUpgradeTime(), level);
        EXPECT_EQ(Room(2).State(), state2);
        EXPECT_EQ(Room(1).UseSoldierInfo(), guard1);
        EXPECT_EQ(firstGuard->SoldierLevel(), guardLevel);
        EXPECT_EQ(firstGuard->soldierState, guardState);
        EXPECT_EQ(barrier.BarrierState(), barrierState);
        EXPECT_EQ(barrier.AdsCount(), ads);
        EXPECT_EQ(barrier.timeStart, barrierEnd);
        // Gives the game one step after the command before the tip window is read.
        host->Step();
        // Checks both ways: a row without a tip expects the empty string, so an unwanted tip fails
        // as well.
        EXPECT_EQ(TipShown(), c.tip ? std::string(RoomInfo::NOT_ENOUGH_CASH) : std::string());
    }
}

// All steps run on one room of one game, so each price is that of the level already reached: MAX
// starts after 1 + 10 + 50 = 61 bought levels.
TEST_F(ActionQueriesTest, UpgradeBuysTheLevelsOfEachStepAndRefusesWhatTheGoldCannotPay) {
    RoomInfo& room = Room(1);
    Open(room);
    const struct {
        UPGRADE_TYPE step;
        int levels;  // 0: as many as the balance pays (MAX)
    } cases[] = {{UPGRADE_TYPE::X1, 1}, {UPGRADE_TYPE::X10, 10}, {UPGRADE_TYPE::X50, 50}, {UPGRADE_TYPE::MAX, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // Each execute moves on to another step. Four tries are enough for the four steps, and the
        // assert below stops the test if the wanted one never came up.
        for (int i = 0; i < 4 && BattleMgr::Instance().UpgradeType() != c.step; ++i)
            ChangeUpgradeStepAction().Execute();
        ASSERT_EQ(BattleMgr::Instance().UpgradeType(), c.step);
        if (c.levels == 0) {
            SetGold(1e9);  // the MAX price follows the balance
        } else {
            EXPECT_EQ(room.roomData->maxUpgrade, c.levels);
            const double price = room.UpgradePrice();
            // Keeps the balance set below from going negative: a price of exactly 1 gives a
            // balance of 0.
            ASSERT_GE(price, 1.0);
            // The largest whole balance that can't pay. A price of 12.3 gives 12 here, which is
            // refused, and 13 further down, which is accepted; a price of exactly 40 gives 39 and
            // 40.
            SetGold(std::ceil(price) - 1.0);
            const Verdict short1 = UpgradeRoomAction(room).Query();
            EXPECT_EQ(short1.refusal, Refusal::NotEnoughCash);
            EXPECT_TRUE(short1.tip);
            SetGold(std::ceil(price));
        }
        ASSERT_TRUE(UpgradeRoomAction(room).Query());
        // Read once the gold is set and before execute, since under MAX the number of levels
        // depends on the balance that the purchase then spends.
        const int levels = room.roomData->maxUpgrade;
        const int before = room.roomData->GetUpgradeTime();
        EXPECT_TRUE(UpgradeRoomAction(room).Execute());
        EXPECT_EQ(room.roomData->GetUpgradeTime(), before + levels);
        if (c.levels == 0) {
            // MAX has to beat the largest fixed step, 50, or it couldn't be told apart from it.
            EXPECT_GT(levels, 50);
        }
    }
}

TEST_F(ActionQueriesTest, AllowedCommandsDoTheirWork) {
    RoomInfo& first = Room(1);
    Open(first);
    RoomInfo& second = Room(2);
    SetGold(1e30);
    ASSERT_TRUE(UnlockRoomAction(second).Query());
    EXPECT_TRUE(UnlockRoomAction(second).Execute());
    EXPECT_TRUE(second.IsUnlocked());
    const int level = first.roomData->GetUpgradeTime();
    EXPECT_TRUE(UpgradeRoomAction(first).Execute());
    // Only asks for a rise, because this test doesn't choose the upgrade step and so fixes no
    // number of levels.
    EXPECT_GT(first.roomData->GetUpgradeTime(), level);

    // A guard posted, moved to the next room (the first is left empty), then taken off.
    SoldierInfo* guard = OwnedGuard();
    EXPECT_TRUE(PostGuardAction(guard, first).Execute());
    EXPECT_EQ(first.UseSoldierInfo(), guard);
    EXPECT_TRUE(PostGuardAction(guard, second).Execute());
    EXPECT_EQ(second.UseSoldierInfo(), guard);
    EXPECT_EQ(first.UseSoldierInfo(), nullptr);
    // The posting is held on both sides, in the room and in the guard, and a move has to update
    // the two together.
    EXPECT_EQ(guard->CurRoomInfo, &second);
    // Another guard posted where one stands takes its place; the one relieved is idle.
    SoldierInfo* other = OwnedGuard(1);
    EXPECT_TRUE(PostGuardAction(other, second).Execute());
    EXPECT_EQ(second.UseSoldierInfo(), other);
    EXPECT_EQ(guard->soldierState, SoldierState::Unlock);
    EXPECT_EQ(guard->CurRoomInfo, nullptr);
    // Names the room, not the guard, so it takes off whoever stands there: by now that is the
    // second guard.
    EXPECT_TRUE(RemoveGuardAction(second).Execute());
    EXPECT_EQ(second.UseSoldierInfo(), nullptr);
    EXPECT_EQ(other->soldierState, SoldierState::Unlock);

    // Exactly upgradeExp is enough. One point less is the table's NotEnoughExperience row.
    guard->SetSoldierExp(guard->upgradeExp);
    const int guardLevel = guard->SoldierLevel();
    EXPECT_TRUE(PromoteGuardAction(guard).Execute());
    EXPECT_EQ(guard->SoldierLevel(), guardLevel + 1);

    // The barrier: bought, skipped down to its end, opened.
    RoomInfo& barrier = BarrierRoom();
    EXPECT_TRUE(BuyBarrierAction(barrier).Execute());
    EXPECT_EQ(barrier.BarrierState(), BARRIER_STATE::UNLOCKING);
    EXPECT_TRUE(SkipBarrierAction(barrier).Query());
    // The query may end the loop before the limit is reached. The check after it then demands that
    // the skips ran out, so an early stop for another reason fails.
    for (int i = 0; i < RoomData::GetLimitedAdsUse() && SkipBarrierAction(barrier).Query(); ++i)
        EXPECT_TRUE(SkipBarrierAction(barrier).Execute());
    EXPECT_EQ(SkipBarrierAction(barrier).Query().refusal, Refusal::NoAdsLeft);

    // The chests: a set, a key per chest, refilled when the keys run out.
    NewChestSetAction().Execute();
    const int keys = SoldierMgr::Instance().KeyCount;
    // Without a key the loop below would do nothing and prove nothing.
    ASSERT_GT(keys, 0);
    for (int i = 0; i < keys; ++i) EXPECT_TRUE(OpenChestAction(i).Execute());
    // Chests count from 0, so `keys` is the index of the first one still closed: with 3 keys,
    // chests 0 to 2 are opened and chest 3 is refused. The same chest is allowed again after the
    // refill.
    EXPECT_EQ(OpenChestAction(keys).Query().refusal, Refusal::NoKeys);
    EXPECT_TRUE(RefillKeysAction().Execute());
    EXPECT_TRUE(OpenChestAction(keys).Query());

    // The gifts: the offline earnings while their offer stands, the flying bonus of gold.
    SetGold(0);
    // The flag says that the offer stands; with false, the table's last row gets NoOffer. Starting
    // from 0 gold, 250 + 50 must give exactly the 300 checked below.
    EXPECT_TRUE(CollectOfflineEarningsAction(250.0, true).Execute());
    EXPECT_TRUE(CollectFlyingBonusAction::Coins(50.0).Execute());
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 300.0);
}

}  // namespace
}  // namespace warden::testing
