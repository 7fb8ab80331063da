/*
 * Drives whole rooms through production, boosts, fights, unlocking, barriers, upgrades and guards,
 * with the economy's managers running on a simulated clock. A test first adds table rows and
 * stored states, then calls StartEconomy or Restart, because the rooms take their saved values
 * when they are built. After that it acts on rooms found by index, moves time with Run and Frame,
 * and checks the balance, the bus messages and the saved keys. Moving only the wall clock lets
 * time pass without a room update, which separates what a call does at once from what waits for
 * the next frame.
 */
#include "economy_test_support.h"

#include "engine/core/dotnet_format.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "framework/window_mgr.h"
#include "guards/soldier_info.h"
#include "screens/msg_tip_window.h"
#include "uprising/enemy_mgr.h"

#include <cfloat>
#include <cmath>

namespace warden::testing {
namespace {

// Clock values are in microseconds, so second counts are multiplied by this before they are added
// to kStart.
constexpr engine::UtcMicros kSecond = 1'000'000;

class RoomInfoTest : public EconomyTest {
protected:
    // Stores a room state (by Index) before the rooms are built.
    static void StoreState(int index, ROOM_STATE state) {
        // The saved keys count from 0 while Index starts at 1, so room 3 is stored under
        // ROOM_STATE_KEY_2. The same shift applies to the barrier and advertisement keys in the
        // tests below.
        LocalSave::SetInt("ROOM_STATE_KEY_" + std::to_string(index - 1), static_cast<int>(state));
    }
    // Gives no text while the window or its title does not exist, so a missing tip fails the
    // comparison instead of crashing the test.
    static std::string TipText() {
        MsgTipWindow* tip = MsgTipWindow::Instance();
        return tip && tip->txtTitle ? tip->txtTitle->text : std::string();
    }
};

TEST_F(RoomInfoTest, ProductionPaysEachCycleAndShowsTipsOnlyForTheShownWorld) {
    AddDefaultPrison();
    for (int index : {1, 2, 20}) StoreState(index, ROOM_STATE::NORMAL);  // cycles 1 s, 2 s, 2 s
    StartEconomy();
    MsgRecorder msgs({SendType::CreateAddGoldTip, SendType::RoomProductTimeChange});

    // Run uses quarter-second frames, so one second is 4 frames and the three producing rooms
    // report progress 3 x 4 times.
    Run(1.f);
    EXPECT_DOUBLE_EQ(Gold().Gold(), 76);  // the one-second room pays its income per second
    EXPECT_EQ(msgs.Count(SendType::RoomProductTimeChange), 3 * 4);
    // Room 1 was paid, but its one-second cycle shows no tip.
    EXPECT_EQ(msgs.Count(SendType::CreateAddGoldTip), 0);
    EXPECT_FLOAT_EQ(Room(2)->GetProductFill(), 0.5f);

    Run(1.f);
    EXPECT_DOUBLE_EQ(Gold().Gold(), 81);  // 1 + cycle value 2 + the other world's 2
    // Rooms 1, 2 and 20 were all paid in this second; only room 2, in the shown world and with a
    // longer cycle, gets a tip.
    ASSERT_EQ(msgs.Count(SendType::CreateAddGoldTip), 1);
    EXPECT_EQ(msgs.Last<RoomInfo*>(SendType::CreateAddGoldTip, 0), Room(2));
    EXPECT_EQ(msgs.Last<std::string>(SendType::CreateAddGoldTip, 1), "2");
}

TEST_F(RoomInfoTest, BoostDoublesPayoutsUntilItsLastFrame) {
    AddDefaultPrison();
    for (int index : {1, 2, 20}) StoreState(index, ROOM_STATE::NORMAL);
    StartEconomy();
    // Starting the boost on a common cycle end makes every later payout fall wholly inside or
    // outside it.
    Run(2.f);  // every cycle has just ended
    MsgRecorder boost({SendType::SpeedBoostOpen});
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_TRUE(boost.Last<bool>(SendType::SpeedBoostOpen, 0));

    double before = Gold().Gold();
    Run(2.f);
    // In two seconds room 1 earns 2 x 1 and rooms 2 and 20 earn 2 each, and the boost doubles the
    // sum to 12.
    EXPECT_DOUBLE_EQ(Gold().Gold() - before, 2 * (2 + 2 + 2));

    Run(297.75f);  // 299.75 s into the boost
    EXPECT_TRUE(RoomMgr::Instance().BoostOpen());
    // A quarter of a second is left, shown as 0 whole seconds, while the boost is still open.
    EXPECT_EQ(RoomMgr::Instance().GetBoostTime(), 0);
    before = Gold().Gold();
    Frame(0.25f);  // the boost ends first, then every room's cycle ends in this frame
    EXPECT_FALSE(RoomMgr::Instance().BoostOpen());
    EXPECT_FALSE(boost.Last<bool>(SendType::SpeedBoostOpen, 0));
    EXPECT_EQ(boost.Count(SendType::SpeedBoostOpen), 2);
    // The payout is undoubled although nearly the whole cycle ran under the boost: what counts is
    // whether it is open when the cycle ends.
    EXPECT_DOUBLE_EQ(Gold().Gold() - before, 1 + 2 + 2);
}

TEST_F(RoomInfoTest, FightPausesProductionWithoutStoringTheState) {
    AddDefaultPrison();
    StoreState(1, ROOM_STATE::NORMAL);
    StartEconomy();
    MsgRecorder msgs({SendType::RoomStartFight, SendType::RoomCompleteFight, SendType::RoomStateChange});
    RoomInfo* room = Room(1);
    Run(0.5f);
    room->Defensed();
    // A second attack during the fight is ignored, so only one start is announced.
    room->Defensed();
    EXPECT_EQ(msgs.Count(SendType::RoomStartFight), 1);
    Run(3.f);
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75);
    // Three seconds of fighting added nothing to the half second already produced.
    EXPECT_FLOAT_EQ(room->productTime, 0.5f);
    room->BeOccupied();
    EXPECT_EQ(room->State(), ROOM_STATE::FAIL);
    // Returns the room from FAIL to NORMAL and announces the end of the fight, without a
    // RoomStateChange message.
    room->ResetFight();
    EXPECT_EQ(room->State(), ROOM_STATE::NORMAL);
    EXPECT_EQ(msgs.Count(SendType::RoomCompleteFight), 1);
    EXPECT_EQ(msgs.Count(SendType::RoomStateChange), 0);
    Run(0.5f);
    EXPECT_DOUBLE_EQ(Gold().Gold(), 76);  // the cycle went on from where it stopped
}

TEST_F(RoomInfoTest, UnlockChainAnnouncesTheNextRoomAndGatesAdvertising) {
    AddDefaultPrison();
    StartEconomy();
    Gold().SetGold(1e9);
    MsgRecorder msgs({SendType::UnlockNewRoom, SendType::TryCreateNewRoom, SendType::CreateNewRoomView,
                      SendType::ShowRoomUI, SendType::ShowRate, SendType::NextTeach});

    // Read before the purchase; the balance afterwards is rounded to whole gold. The cost is about
    // 38.7, so 1e9 becomes 999999961.
    const double cost = Room(1)->roomData->UnlockRoomCost();
    ASSERT_TRUE(Room(1)->IsCanUnlock());
    Room(1)->TryUnlockRoom();
    EXPECT_EQ(Room(1)->State(), ROOM_STATE::NORMAL);
    EXPECT_DOUBLE_EQ(Gold().Gold(), std::nearbyint(1e9 - cost));
    EXPECT_FALSE(Room(1)->IsCanUnlock());
    EXPECT_EQ(msgs.Last<RoomInfo*>(SendType::UnlockNewRoom, 0), Room(1));
    EXPECT_EQ(msgs.Count(SendType::NextTeach), 1);  // tutorial Unlock1 on room 1001
    // Room 2 has no barrier: it stays LOCK, yet its view is asked for and it is shown.
    EXPECT_EQ(Room(2)->State(), ROOM_STATE::LOCK);
    EXPECT_EQ(msgs.Last<RoomInfo*>(SendType::TryCreateNewRoom, 0), Room(2));
    EXPECT_EQ(msgs.Last<RoomInfo*>(SendType::CreateNewRoomView, 0), Room(2));
    EXPECT_EQ(msgs.Last<RoomInfo*>(SendType::ShowRoomUI, 0), Room(2));
    // Counts the unlocked rooms of world 1; room 2 is announced but still locked, so it is not
    // included.
    EXPECT_EQ(LocalSave::GetInt("ROOM_COUNT_1", 0), 1);
    EXPECT_EQ(ads->interstitialShows, 0);
    EXPECT_EQ(msgs.Count(SendType::ShowRate), 0);

    // The second unlock asks for a rating but still shows no interstitial.
    Room(2)->TryUnlockRoom();
    EXPECT_EQ(ads->interstitialShows, 0);
    EXPECT_EQ(msgs.Count(SendType::ShowRate), 1);
    EXPECT_EQ(Room(3)->State(), ROOM_STATE::UNLOCKING);  // behind a barrier

    // Room 3 is still behind its barrier, so this is the third unlock. It brings the first
    // interstitial and does not ask for a rating again.
    Room(4)->TryUnlockRoom();
    EXPECT_EQ(ads->interstitialShows, 1);
    EXPECT_EQ(msgs.Count(SendType::ShowRate), 1);
    EXPECT_EQ(analytics->Count("production_1_1"), 1);
    EXPECT_EQ(analytics->Count("production_1_4"), 1);
    // Key 3 belongs to room 4, and the state is stored without any save-all message.
    EXPECT_EQ(LocalSave::GetInt("ROOM_STATE_KEY_3", -1), static_cast<int>(ROOM_STATE::NORMAL));
}

TEST_F(RoomInfoTest, UnlockWithoutEnoughGoldShowsTheTipAndChangesNothing) {
    AddDefaultPrison();
    StartEconomy();
    // Room 1 costs about 38.7, so 5 gold cannot pay for it.
    Gold().SetGold(5);
    Room(1)->TryUnlockRoom();
    EXPECT_EQ(Room(1)->State(), ROOM_STATE::LOCK);
    EXPECT_DOUBLE_EQ(Gold().Gold(), 5);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    EXPECT_EQ(TipText(), "Not enough cash");
}

TEST_F(RoomInfoTest, BarrierSkipsReachTheEndAtTheNextSecondStep) {
    AddDefaultPrison();
    // A barrier can be bought only once the room has reached UNLOCKING, so that state is stored
    // before the start.
    StoreState(3, ROOM_STATE::UNLOCKING);  // 7200 s barrier
    StartEconomy();
    RoomInfo* room = Room(3);
    Gold().SetGold(1e6);
    const double price = room->roomData->UnlockBarrierCost();
    room->TryUnlockBarrier();
    EXPECT_EQ(room->BarrierState(), BARRIER_STATE::UNLOCKING);
    EXPECT_DOUBLE_EQ(Gold().Gold(), std::nearbyint(1e6 - price));
    // TsStart is the number of seconds left, and the fill goes with it: a barrier just bought is
    // full.
    EXPECT_DOUBLE_EQ(room->TsStart(), 7200);
    EXPECT_FLOAT_EQ(room->fillBarrierTime, 1.f);
    room->TryUnlockBarrier();  // bought once only
    EXPECT_DOUBLE_EQ(Gold().Gold(), std::nearbyint(1e6 - price));

    MsgRecorder msgs({SendType::RoomBarrierTimeChange, SendType::BarrierStateChange});
    // Each skip takes 1800 s off the wait, so four of them use up the whole 7200 s.
    for (int i = 0; i < 4; ++i) room->TrySkipBarrier(false);
    EXPECT_EQ(room->AdsCount(), 4);
    EXPECT_EQ(LocalSave::GetInt("ADS_COUNT_2", -1), 4);
    EXPECT_TRUE(room->IsWaitAdTime());
    EXPECT_EQ(msgs.Count(SendType::RoomBarrierTimeChange), 4);
    // Despite its name, timeStart holds the moment the barrier ends. Skips move it earlier, here
    // back to the moment of purchase.
    EXPECT_EQ(room->timeStart, kStart);  // 7200 - 4 x 1800
    EXPECT_EQ(room->BarrierState(), BARRIER_STATE::UNLOCKING);  // shown at the next step
    ASSERT_TRUE(room->AdsTime().has_value());
    // The fourth skip starts a cool-down of 10800 s, three hours, and AdsTime is the text of its
    // end.
    EXPECT_EQ(*room->AdsTime(), engine::FormatLocalDateTime(kStart + 10800 * kSecond));
    EXPECT_EQ(LocalSave::GetString("ADS_TIME_2", ""), *room->AdsTime());  // written as it is set

    // The state moves to WAIT_OPEN only in a room update, so a frame has to run before the barrier
    // can be opened.
    Frame(1.f);
    EXPECT_EQ(room->BarrierState(), BARRIER_STATE::WAIT_OPEN);
    room->TrySkipBarrier(false);  // a fifth skip waits for the cool-down
    EXPECT_EQ(room->AdsCount(), 4);
    room->TryOpenBarrier();
    EXPECT_EQ(room->BarrierState(), BARRIER_STATE::OPEN);
    EXPECT_EQ(room->State(), ROOM_STATE::CLOSE);
    EXPECT_EQ(LocalSave::GetInt("BARRIER_STATE_KEY_2", -1), static_cast<int>(BARRIER_STATE::OPEN));

    Send::SendMsg(SendType::SaveData);
    EXPECT_EQ(LocalSave::GetString("ADS_TIME_2", ""), *room->AdsTime());
    // The saved text is the barrier's end, which the skips brought back to kStart.
    EXPECT_EQ(LocalSave::GetString("BARRIER_TIME_START_2", ""), engine::FormatLocalDateTime(kStart));
}

TEST_F(RoomInfoTest, SkipCountResetsAtTheFirstStepAfterTheCoolDown) {
    AddDefaultPrison();
    StoreState(5, ROOM_STATE::UNLOCKING);  // a barrier of a whole day
    StartEconomy();
    RoomInfo* room = Room(5);
    Gold().SetGold(1e9);
    room->TryUnlockBarrier();
    // The fifth call is refused by the cool-down, so both the count and the deadline show four
    // skips.
    for (int i = 0; i < 5; ++i) room->TrySkipBarrier(false);
    EXPECT_EQ(room->AdsCount(), 4);
    EXPECT_EQ(room->timeStart, kStart + (86400 - 4 * 1800) * kSecond);

    // Jumps the clock without a frame, so the next frame is the first update to see the new time,
    // one second before the cool-down ends.
    wall.AdvanceSeconds(10798);
    Frame(1.f);  // 10799 s after the fourth skip
    EXPECT_EQ(room->AdsCount(), 4);
    EXPECT_NEAR(room->TsAD(), 1.0, 1e-6);
    Frame(1.f);
    // At exactly 10800 s the cool-down is over: the reset includes the end moment itself and is
    // stored at once.
    EXPECT_EQ(room->AdsCount(), 0);
    EXPECT_EQ(LocalSave::GetInt("ADS_COUNT_4", -1), 0);
    room->TrySkipBarrier(false);
    EXPECT_EQ(room->AdsCount(), 1);
    // One more skip still leaves 86400 - 5 x 1800 - 10800 = 66600 s, so the barrier keeps
    // counting.
    EXPECT_EQ(room->BarrierState(), BARRIER_STATE::UNLOCKING);
}

TEST_F(RoomInfoTest, StoredCoolDownEndIsNeverFurtherThanItsLength) {
    AddDefaultPrison();
    // Twenty hours is longer than any cool-down the game sets, so it is cut to 10800 s from now;
    // one hour is plausible and kept.
    const std::pair<int, int> cases[] = {{20 * 3600, 10800}, {3600, 3600}};  // stored, read back (seconds from now)
    for (auto [stored, expected] : cases) {
        LocalSave::SetInt("ADS_COUNT_4", 4);
        LocalSave::SetString("ADS_TIME_4", engine::FormatLocalDateTime(kStart + stored * kSecond));
        Restart();
        EXPECT_EQ(Room(5)->timeVideo, kStart + expected * kSecond) << stored;
        EXPECT_EQ(*Room(5)->AdsTime(), engine::FormatLocalDateTime(kStart + expected * kSecond));
    }
}

TEST_F(RoomInfoTest, BarrierEndSurvivesARestartAcrossMidnightAndNoon) {
    AddDefaultPrison();
    struct Case {
        int hour;  // local time of the purchase, half past
        const char* endDate;
        const char* endTime;
    };
    // The two-hour wait carries 11:30 PM into the next day and 11:30 AM past noon. Both end at
    // 1:30, so only the date and the AM or PM tell the texts apart.
    const Case cases[] = {{23, "6/15/2027", " 1:30:00 AM"}, {11, "6/14/2027", " 1:30:00 PM"}};
    for (const Case& c : cases) {
        engine::UtcMicros bought = 0;
        ASSERT_TRUE(engine::Clock::FromLocal({2027, 6, 14, c.hour, 30, 0}, bought));
        wall.Set(bought);
        // Removes the previous case's deadline, which the rebuilt rooms would otherwise load.
        LocalSave::DeleteAll();
        StoreState(3, ROOM_STATE::UNLOCKING);
        Restart();
        Gold().SetGold(1e6);
        Room(3)->TryUnlockBarrier();
        Send::SendMsg(SendType::SaveData);
        const std::string text = LocalSave::GetString("BARRIER_TIME_START_2", "");
        EXPECT_EQ(text, std::string(c.endDate) + c.endTime) << c.hour;

        wall.AdvanceSeconds(3600);
        Restart();
        // The deadline is a fixed moment, so the hour away counts: after one more frame 7200 -
        // 3600 - 1 = 3599 s are left.
        EXPECT_EQ(Room(3)->timeStart, bought + 7200 * kSecond) << c.hour;
        EXPECT_EQ(Room(3)->BarrierState(), BARRIER_STATE::UNLOCKING);
        Frame(1.f);
        EXPECT_NEAR(Room(3)->TsStart(), 7200 - 3600 - 1, 1e-6);
    }
}

// A game killed (no save-all) right after a barrier purchase or a skip reopens with the
// same deadline and cool-down, also for a room that reached its barrier in the killed session.
TEST_F(RoomInfoTest, BarrierDeadlineAndCoolDownSurviveAKill) {
    enum class Path { Bought, BoughtAndSkippedFourTimes, ReachedThisSessionSavedThenBought };
    AddDefaultPrison();
    for (Path path : {Path::Bought, Path::BoughtAndSkippedFourTimes, Path::ReachedThisSessionSavedThenBought}) {
        SCOPED_TRACE(static_cast<int>(path));
        LocalSave::DeleteAll();
        StoreState(2, ROOM_STATE::NORMAL);
        // On the third path room 3 starts without a stored barrier phase and reaches it in this
        // session through OnUnlockRoomOther.
        if (path != Path::ReachedThisSessionSavedThenBought) StoreState(3, ROOM_STATE::UNLOCKING);
        Restart();
        Gold().SetGold(1e9);
        RoomInfo* room = Room(3);
        if (path == Path::ReachedThisSessionSavedThenBought) {
            room->OnUnlockRoomOther(1);
            ASSERT_EQ(room->State(), ROOM_STATE::UNLOCKING);
            // Saves before the barrier is bought, so the purchase itself must replace what this
            // save wrote.
            Send::SendMsg(SendType::SaveData);
        }
        room->TryUnlockBarrier();
        if (path == Path::BoughtAndSkippedFourTimes)
            for (int i = 0; i < 4; ++i) room->TrySkipBarrier(false);
        // Both values are copied before Restart, and the room is looked up again after it.
        const engine::UtcMicros deadline = room->timeStart;
        const std::optional<std::string> coolDown = room->AdsTime();

        // Nothing asks for a save before this restart, so only what the purchase and the skips
        // wrote themselves can come back.
        wall.AdvanceSeconds(60);
        Restart();
        EXPECT_EQ(Room(3)->timeStart, deadline);
        EXPECT_EQ(Room(3)->AdsTime(), coolDown);
        Frame(1.f);
        // Four skips put the deadline at the purchase, already 61 s ago, so this frame ends the
        // wait. The other paths still have 7200 - 61 = 7139 s.
        EXPECT_EQ(Room(3)->BarrierState(), path == Path::BoughtAndSkippedFourTimes ? BARRIER_STATE::WAIT_OPEN
                                                                                 : BARRIER_STATE::UNLOCKING);
        EXPECT_EQ(Room(3)->AdsCount(), path == Path::BoughtAndSkippedFourTimes ? 4 : 0);
    }
}

TEST_F(RoomInfoTest, UpgradeBuysTheStepsLevelsAndRepricesAfterEveryPurchase) {
    AddDefaultPrison();
    StoreState(1, ROOM_STATE::NORMAL);
    StartEconomy();
    RoomInfo* room = Room(1);
    MsgRecorder msgs({SendType::UpgradeRoomLevel});
    Gold().SetGold(1e6);
    const double price = room->UpgradePrice();
    EXPECT_DOUBLE_EQ(price, room->roomData->GetCurrentUpgrade());
    ASSERT_TRUE(room->UpgradeRoom());
    EXPECT_EQ(room->roomData->GetUpgradeTime(), 2);
    // One level from level 1 costs about 10.7, and the rounded balance is 999989.
    EXPECT_DOUBLE_EQ(Gold().Gold(), std::nearbyint(1e6 - price));
    EXPECT_DOUBLE_EQ(room->UpgradePrice(), room->roomData->GetCurrentUpgrade());  // re-priced at level 2
    EXPECT_EQ(msgs.Last<RoomInfo*>(SendType::UpgradeRoomLevel, 0), room);

    BattleMgr::Instance().SetUpgradeType(UPGRADE_TYPE::MAX);
    // Read before buying, because the purchase prices the room again and replaces maxUpgrade.
    const int levels = room->roomData->maxUpgrade;
    EXPECT_GT(levels, 50);
    ASSERT_TRUE(room->UpgradeRoom());
    EXPECT_EQ(room->roomData->GetUpgradeTime(), 2 + levels);
    // MAX bought every level the balance covered: a second tap before the next payout finds
    // the price of the levels after them, not the stale one of those just bought.
    const double left = Gold().Gold();
    // The new price covers at least one more level, which the remaining gold cannot pay.
    EXPECT_GT(room->UpgradePrice(), left);
    EXPECT_FALSE(room->UpgradeRoom());
    EXPECT_EQ(room->roomData->GetUpgradeTime(), 2 + levels);
    EXPECT_DOUBLE_EQ(Gold().Gold(), left);

    Gold().SetGold(0);
    EXPECT_FALSE(room->IsCanUpgradeRoom());
    EXPECT_FALSE(room->UpgradeRoom());
    EXPECT_EQ(room->roomData->GetUpgradeTime(), 2 + levels);
    EXPECT_EQ(TipText(), "Not enough cash");
    // One X1 and one MAX purchase; the refused attempts announce nothing.
    EXPECT_EQ(msgs.Count(SendType::UpgradeRoomLevel), 2);
}

TEST_F(RoomInfoTest, PriceThatIsNoNumberIsNeverBoughtOrPaidOut) {
    AddRoom({.generatorID = 1001, .index = 1, .baseCost = 1e300});
    StoreState(1, ROOM_STATE::NORMAL);
    LocalSave::SetInt("RoomUpgradeTime_1", 5000);  // every price past the double range
    StartEconomy();
    RoomInfo* room = Room(1);
    // The largest finite balance: an infinite price still exceeds it, but -1 would pass a plain
    // comparison, so the price itself has to be rejected.
    Gold().SetGold(DBL_MAX);
    for (UPGRADE_TYPE step : {UPGRADE_TYPE::X1, UPGRADE_TYPE::X10, UPGRADE_TYPE::MAX}) {
        BattleMgr::Instance().SetUpgradeType(step);  // infinite, then -1 twice
        EXPECT_FALSE(room->IsCanUpgradeRoom()) << static_cast<int>(step);
        EXPECT_FALSE(room->UpgradeRoom());
        EXPECT_EQ(room->roomData->GetUpgradeTime(), 5000);
        EXPECT_DOUBLE_EQ(Gold().Gold(), DBL_MAX);
    }
    // With an empty balance, subtracting a price of -1 would add 1 gold, which the check after the
    // attempt would show.
    Gold().SetGold(0);
    BattleMgr::Instance().SetUpgradeType(UPGRADE_TYPE::X10);
    EXPECT_EQ(room->UpgradePrice(), -1.0);
    engine::LogCapture cap;
    EXPECT_FALSE(room->UpgradeRoom());  // a price of -1 must not pay the player
    EXPECT_DOUBLE_EQ(Gold().Gold(), 0);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "Room 1 has no payable upgrade price: -1"));
}

TEST_F(RoomInfoTest, DamagedStoredStatesReadSafely) {
    AddDefaultPrison();
    LocalSave::SetInt("ROOM_STATE_KEY_0", 42);
    // FIGHT, stored as 7, is a real state but not accepted from a save. It reads as NORMAL,
    // whereas 42 is no state and reads as LOCK.
    LocalSave::SetInt("ROOM_STATE_KEY_1", static_cast<int>(ROOM_STATE::FIGHT));
    LocalSave::SetInt("BARRIER_STATE_KEY_2", -3);
    StoreState(3, ROOM_STATE::UNLOCKING);
    LocalSave::SetString("BARRIER_TIME_START_2", "next Tuesday");
    // Opened before the start, because the stored values are read and reported there.
    engine::LogCapture cap;
    StartEconomy();
    EXPECT_EQ(Room(1)->State(), ROOM_STATE::LOCK);
    EXPECT_EQ(Room(2)->State(), ROOM_STATE::NORMAL);  // an unlocked state keeps the room
    EXPECT_EQ(Room(3)->BarrierState(), BARRIER_STATE::LOCK);
    // Without a readable end, the barrier gets its full 7200 s from now.
    EXPECT_EQ(Room(3)->timeStart, kStart + 7200 * kSecond);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "ROOM_STATE_KEY_0 holds 42, not a room state; reading it as LOCK"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "ROOM_STATE_KEY_1 holds 7, not a room state; reading it as NORMAL"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "BARRIER_STATE_KEY_2 holds -3, not a barrier state; reading it as LOCK"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                             "BARRIER_TIME_START_2 holds \"next Tuesday\", not a date-time; the barrier counts down from the start"));
}

TEST_F(RoomInfoTest, GuardMovesBetweenRoomsAndEachRoomAnnouncesIt) {
    AddDefaultPrison();
    StoreState(1, ROOM_STATE::NORMAL);
    StoreState(2, ROOM_STATE::NORMAL);
    StartEconomy();
    RefSoldier ref;
    ref.SoldierID = 1001;
    ref.StarLevel = 1;
    ref.MaxLevel = 50;
    // The rooms hand back this same pointer, so the guard has to live as long as it is assigned to
    // one.
    SoldierInfo guard(ref);
    MsgRecorder changes({SendType::FloorInfoSoldierChange});

    Room(1)->AddSoldier(&guard);
    EXPECT_EQ(Room(1)->UseSoldierInfo(), &guard);
    EXPECT_EQ(guard.CurRoomInfo, Room(1));
    EXPECT_EQ(changes.Last<RoomInfo*>(SendType::FloorInfoSoldierChange, 0), Room(1));

    // Room 1 announces its release before room 2 announces the arrival, so the last message names
    // room 2.
    Room(2)->AddSoldier(&guard);  // the guard leaves room 1 for room 2
    EXPECT_EQ(Room(1)->UseSoldierInfo(), nullptr);
    EXPECT_EQ(Room(2)->UseSoldierInfo(), &guard);
    EXPECT_EQ(guard.CurRoomInfo, Room(2));
    EXPECT_EQ(changes.Last<RoomInfo*>(SendType::FloorInfoSoldierChange, 0), Room(2));
    EXPECT_EQ(RoomMgr::Instance().GetCurrentRoomSoldiers(), std::vector<SoldierInfo*>{&guard});

    Room(2)->RemoveSoldier();
    EXPECT_EQ(Room(2)->UseSoldierInfo(), nullptr);
    EXPECT_EQ(guard.CurRoomInfo, nullptr);
    // Arrival in room 1, release from room 1, arrival in room 2 and removal from room 2 make four.
    EXPECT_EQ(changes.Count(SendType::FloorInfoSoldierChange), 4);  // room 1 released once, on the move
}

TEST_F(RoomInfoTest, RoomWithoutGuardTapsWithTheBaseDamage) {
    AddDefaultPrison();
    StartEconomy();
    // Both sides are read from the running game, so the test holds whatever the base damage is.
    EXPECT_EQ(Room(1)->GetTapDamage(), EnemyMgr::Instance().GetTapDamage());
    EXPECT_EQ(Room(1)->GetPos(), "1-Room1");
}

}  // namespace
}  // namespace warden::testing
