// The uprising director: countdown and offer, start, taps, room checks, victory, defeat,
// rewards, clearing and world changes. The attacker views do not exist here: the tests send
// what they would (Hide, HideWin, SetState, ATK, guard hits as BeATK(Control, false)).
#include "../guards/guard_test_support.h"

#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/tool_mgr.h"
#include "framework/window_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace warden::testing {
namespace {

// Plays uprisings against a running game by posting messages and calling the attackers directly,
// then reads back the director's state, the saved values and the recorded messages. A typical test
// opens the prison, gets an offer, starts the uprising and only then creates its recorder, so that
// earlier messages are not counted. The helpers stand for whole phases: one walks the living
// attackers out of a room, the other taps the fight to its end. Delayed steps such as the win
// window and the clearing happen only when game time is run, so the order and length of those runs
// matter.
class EnemyMgr : public GuardTest {
protected:
    // Returns a copy of the list. Tests can therefore go on looping over the pointers while a call
    // on one attacker makes the director move the others on or empty its own list.
    std::vector<warden::EnemyInfo*> Attackers() const { return Director().UseEnemyInfoList; }
    // The views of every living attacker walk out of their room.
    void AllLeaveTheRoom() {
        // One pass is worth exactly one room. The last living attacker to hide triggers the move
        // to the next room, which puts the hidden ones back to MoveShow, and the loop has ended by
        // then. The dead are skipped because they no longer leave a room.
        for (warden::EnemyInfo* e : Attackers())
            if (e->State != EnemyState::Death) e->Hide();
    }
    // Taps until every attacker is dead.
    static void TapUntilWon() {
        // The bound of 1000 turns a fight that cannot be won into a failed expectation in the
        // caller instead of an endless loop.
        for (int i = 0; i < 1000 && Director().FightState() == EnemyFightState::Attack; ++i)
            Send::SendMsg(SendType::TapEnemy);
    }

};

TEST_F(EnemyMgr, CountdownOffersAnUprisingAfterSixtySeconds) {
    StartPrison();
    MsgRecorder rec{SendType::ShowEnemyTimeChange, SendType::EnemyFightStateChange};
    // The full minute is shown as 60 seconds, not carried over to 01:00.
    EXPECT_EQ(Director().GetShowEnemyTimeDes(), "00:60");
    // 60 - 14.3 leaves 45.7 seconds, which the text rounds up to 46.
    Director().curCutDownTime = 14.3f;
    EXPECT_EQ(Director().GetShowEnemyTimeDes(), "00:46");
    // Put back to zero so that the run below covers a complete countdown.
    Director().curCutDownTime = 0.f;
    RunGame(59.f);
    EXPECT_EQ(Director().FightState(), EnemyFightState::None);
    // One message for each whole second that has passed, not one per frame.
    EXPECT_EQ(rec.Count(SendType::ShowEnemyTimeChange), 59);
    RunGame(1.f);
    EXPECT_EQ(Director().FightState(), EnemyFightState::WaitAttack);
    EXPECT_EQ(rec.Last<EnemyFightState>(SendType::EnemyFightStateChange, 0), EnemyFightState::WaitAttack);
    RunGame(120.f);  // the offer waits
    EXPECT_EQ(Director().FightState(), EnemyFightState::WaitAttack);
    EXPECT_EQ(rec.Count(SendType::EnemyFightStateChange), 1);
}

TEST_F(EnemyMgr, TheOfferOfTheFirstLevels) {
    StartPrison();
    EXPECT_EQ(Director().EnemyAttackLevel(), 1);
    EXPECT_EQ(Director().DayEventBonusExpValue(), 50);
    EXPECT_FALSE(Director().GetRewardCard());
    EXPECT_DOUBLE_EQ(Director().GetRewardGold(), 30 * RoomMgr::Instance().GetPerSecond());
    // Pairs of attack level and the experience offered at that level.
    const std::pair<int, int> exp[] = {{2, 107}, {5, 474}, {10, 1260}};
    for (const auto& [level, value] : exp) {
        Director().SetEnemyAttackLevel(level);
        EXPECT_EQ(Director().DayEventBonusExpValue(), value) << level;
    }
    // A card at every fifth level, once four rooms of the shown world are unlocked.
    Director().SetEnemyAttackLevel(5);
    // Level 5 is a card level, but only rooms 1 to 3 are open, so the room condition alone holds
    // the card back. Opening room 4 below changes the answer without touching the level.
    EXPECT_FALSE(Director().GetRewardCard());
    UnlockRooms({4});
    EXPECT_TRUE(Director().GetRewardCard());
    Director().SetEnemyAttackLevel(6);
    EXPECT_FALSE(Director().GetRewardCard());
    // Beyond the last row the last row applies.
    Director().SetEnemyAttackLevel(40);
    EXPECT_EQ(Director().GetCurAttack()->Level, 10);
}

TEST_F(EnemyMgr, StartSendsThreeAttackersIntoTheHighestRoom) {
    StartPrison();
    Offer();
    // Opened by hand so that the check further down can show that the start closes it.
    WindowMgr::Instance().OpenWindow("FightStartWindow");
    MsgRecorder rec{SendType::InitEnemyView, SendType::MoveToFightRoom, SendType::RoomStartFight};
    StartUprising();
    EXPECT_EQ(Director().FightState(), EnemyFightState::Attack);
    ASSERT_EQ(Attackers().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        warden::EnemyInfo* e = Attackers()[static_cast<size_t>(i)];
        EXPECT_EQ(e->Index, i);
        EXPECT_EQ(e->CurEnemyType, EnemyType::Normal);
        EXPECT_EQ(e->Blood(), 117);
        EXPECT_EQ(e->GetDamage(), 1);
        // Starting only sends the attackers on their way. They are assigned to the room at once
        // but are still walking in, so no attack state is expected yet.
        EXPECT_EQ(e->State, EnemyState::MoveShow);
        EXPECT_EQ(e->FightRoomInfo, Room(3));
    }
    EXPECT_EQ(Director().fightFloor, Room(3));
    EXPECT_EQ(Room(3)->State(), ROOM_STATE::FIGHT);
    EXPECT_EQ(rec.Count(SendType::RoomStartFight), 1);
    EXPECT_EQ(rec.Count(SendType::InitEnemyView), 1);
    EXPECT_EQ(rec.Last<RoomInfo*>(SendType::MoveToFightRoom, 0), Room(3));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("FightStartWindow"));
    EXPECT_DOUBLE_EQ(Director().RewardGold, 30 * RoomMgr::Instance().GetPerSecond());
    EXPECT_EQ(Director().RewardExp, 50);
    // The middle of three attackers is index 1; the single boss of a fifth level gives 0.
    EXPECT_EQ(Director().MidIndex(), 1);
    EXPECT_TRUE(Director().IsShowTapTeach());
}

TEST_F(EnemyMgr, EveryFifthLevelSendsOneBoss) {
    // Written before the prison starts because the director takes its level from the save when the
    // game comes up.
    LocalSave::SetInt("ENEMY_ATTACK_LEVEL", 5);
    StartPrison();
    Offer();
    StartUprising();
    // Level 5 replaces the three normal attackers by a single boss with 3924 blood, against 117
    // for each normal attacker at level 1.
    ASSERT_EQ(Attackers().size(), 1u);
    EXPECT_EQ(Attackers()[0]->CurEnemyType, EnemyType::Boss);
    EXPECT_EQ(Attackers()[0]->Blood(), 3924);
    EXPECT_EQ(Director().MidIndex(), 0);
}

TEST_F(EnemyMgr, AnUprisingWithNoRoomToAttackDoesNotStart) {
    // Guards but no unlocked room: the countdown still leads to an offer, and only the start finds
    // that there is nothing to attack.
    AddThreeGuards();
    StartGame();
    RunGame(60.f);
    ASSERT_EQ(Director().FightState(), EnemyFightState::WaitAttack);
    MsgRecorder rec{SendType::EnemyFightStateChange, SendType::InitEnemyView, SendType::MoveToFightRoom};
    engine::LogCapture cap;
    StartUprising();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "fight Floor is null!"));
    // A failed start must leave no trace. The offer stays, no attacker is created or put to use
    // and no message goes out, which is what lets the same offer be started again below.
    EXPECT_EQ(Director().FightState(), EnemyFightState::WaitAttack);
    EXPECT_TRUE(Attackers().empty());
    EXPECT_TRUE(Director().EnemyInfoList.empty());
    EXPECT_EQ(rec.Count(SendType::EnemyFightStateChange), 0);
    EXPECT_EQ(rec.Count(SendType::InitEnemyView), 0);
    // Once a room is open the same offer starts.
    UnlockRooms({1});
    StartUprising();
    EXPECT_EQ(Director().FightState(), EnemyFightState::Attack);
    EXPECT_EQ(Attackers().size(), 3u);
}

TEST_F(EnemyMgr, OneTapDamagesEveryAttackerAndTheCounterStopsAtFour) {
    StartPrison();
    Send::SendMsg(SendType::TapEnemy);  // no uprising: ignored
    EXPECT_EQ(Director().BeTapCount(), 0);
    Offer();
    StartUprising();
    std::vector<warden::EnemyInfo*> e = Attackers();
    e[0]->SetState(EnemyState::Attack);
    e[1]->SetState(EnemyState::Attack);
    // Blood is checked for this one too: a tap reaches attackers that are already out of the room
    // as well as those fighting in it.
    e[2]->Hide();  // already left the room
    MsgRecorder rec{SendType::EnemyBeTapCountChange};
    for (int i = 0; i < 3; ++i) Send::SendMsg(SendType::TapEnemy);
    // Three taps of 30 take 90 from 117 and leave 27, so the fight is still on and a fourth tap
    // can be counted.
    for (warden::EnemyInfo* a : e) EXPECT_EQ(a->Blood(), 117 - 90);
    EXPECT_EQ(Director().BeTapCount(), 3);
    EXPECT_TRUE(Director().IsShowTapTeach());
    Send::SendMsg(SendType::TapEnemy);
    EXPECT_EQ(Director().BeTapCount(), 4);
    EXPECT_EQ(rec.Count(SendType::EnemyBeTapCountChange), 4);
    // The message does not carry the counter itself: with the counter at 4 its argument is 0.
    EXPECT_EQ(rec.Last<int>(SendType::EnemyBeTapCountChange, 0), 0);
    EXPECT_FALSE(Director().IsShowTapTeach());
    EXPECT_EQ(LocalSave::GetInt("ENEMY_BE_TAP_COUNT", -1), 4);
    Director().SetBeTapCount(5);  // above four: ignored
    EXPECT_EQ(Director().BeTapCount(), 4);
    EXPECT_EQ(rec.Count(SendType::EnemyBeTapCountChange), 4);
}

TEST_F(EnemyMgr, VictoryRaisesTheLevelResetsTheRoomsAndPaysTheReward) {
    StartPrison();
    // Shows later that the experience goes to owned guards without a room as well.
    Own(Guard(1002));  // owned, unassigned
    Offer();
    StartUprising();
    const double reward = Director().RewardGold;
    // The guard's view strikes the first attacker in its reach.
    Attackers()[0]->BeATK(prisonGuard->Control, false);
    EXPECT_EQ(Attackers()[0]->State, EnemyState::Death);
    EXPECT_EQ(Director().FightState(), EnemyFightState::Attack);
    // Wounded and set fighting by hand, so that the victory has something to undo: the fight state
    // returns to Idle at once, the health only with the delayed step.
    prisonGuard->BeATK(100);
    prisonGuard->fightState = FightState::Attack;

    MsgRecorder rec{SendType::ClearSoldierState, SendType::SoldierWin, SendType::RoomCompleteFight,
                    SendType::ClearAllEnemyView, SendType::AddFightSoldierReward};
    rec.WithOrder();
    TapUntilWon();
    EXPECT_EQ(Director().FightState(), EnemyFightState::None);
    EXPECT_EQ(Director().EnemyAttackLevel(), 2);
    EXPECT_EQ(LocalSave::GetInt("ENEMY_ATTACK_LEVEL", 0), 2);
    EXPECT_EQ(Room(3)->State(), ROOM_STATE::NORMAL);
    // The room is completed before the guards are reset and the win is announced. The clearing and
    // the reward are recorded too, but they must not have come yet.
    EXPECT_EQ(rec.Order(), (std::vector<SendType>{SendType::RoomCompleteFight, SendType::ClearSoldierState,
                                                  SendType::SoldierWin}));
    EXPECT_EQ(prisonGuard->fightState, FightState::Idle);

    // The three runs end 0.75, 1.25 and 1.75 seconds after the victory. They fall on either side
    // of the window at 1 second and the clearing at 1.5 seconds, with a quarter of a second to
    // spare.
    RunGame(0.75f);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("FightWinWindow"));
    // Dead attackers stay in the list of those in use until the clearing moves them to the waiting
    // list.
    EXPECT_EQ(Attackers().size(), 3u);
    RunGame(0.5f);  // one second after the victory
    EXPECT_EQ(prisonGuard->HP(), prisonGuard->OriginHP);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("FightWinWindow"));
    EXPECT_EQ(rec.Count(SendType::ClearAllEnemyView), 0);
    RunGame(0.5f);  // 1.5 seconds after it the attackers are cleared
    EXPECT_EQ(rec.Count(SendType::ClearAllEnemyView), 1);
    EXPECT_TRUE(Attackers().empty());
    EXPECT_EQ(Director().WaitEnemyInfoList.size(), 3u);

    // Collected after the advertisement: the gold doubled, the experience not.
    const double gold = Gold().Gold();
    // The argument is the factor for the gold. RewardGold itself is changed by it, while the
    // experience sent on stays at 50.
    Send::SendMsg(SendType::AddFightReward, 2);
    EXPECT_DOUBLE_EQ(Director().RewardGold, 2 * reward);
    EXPECT_DOUBLE_EQ(Gold().Gold(), gold + 2 * reward);
    EXPECT_EQ(rec.Last<int>(SendType::AddFightSoldierReward, 0), 50);
    EXPECT_FALSE(rec.Last<bool>(SendType::AddFightSoldierReward, 1));
    // Each guard receives the full 50; the experience is not split between them.
    EXPECT_EQ(prisonGuard->SoldierExp(), 50);
    EXPECT_EQ(Guard(1002)->SoldierExp(), 50);
    // Posted again (a second tap on the collect button): the victory has been paid.
    Send::SendMsg(SendType::AddFightReward, 2);
    EXPECT_DOUBLE_EQ(Gold().Gold(), gold + 2 * reward);
    EXPECT_EQ(prisonGuard->SoldierExp(), 50);

    // The next uprising reuses the attackers of the pool at the new strength.
    RunGame(60.f);
    StartUprising();
    // Still three in total, so no new attackers were created. Their blood is 265, the value for
    // level 2, not what was left from the last fight.
    EXPECT_TRUE(Director().EnemyInfoList.size() == 3u);
    EXPECT_EQ(Attackers()[0]->Blood(), 265);
}

TEST_F(EnemyMgr, KillingTheLastInTheRoomWhileOthersHidWinsOnlyWhenAllAreDead) {
    StartPrison();
    Offer();
    StartUprising();
    std::vector<warden::EnemyInfo*> e = Attackers();
    e[1]->Hide();
    e[2]->Hide();
    MsgRecorder rec{SendType::ResetEnemyPos, SendType::SoldierWin};
    // 1000 is far above the 117 blood, so this hit kills. With nobody left in room 3 the two
    // hidden attackers count as having passed it, and the room fails although the guard side made
    // the last kill.
    e[0]->BeATK(1000, false);  // the last one in the room dies: the others move on
    EXPECT_EQ(Director().FightState(), EnemyFightState::Attack);
    EXPECT_EQ(Room(3)->State(), ROOM_STATE::FAIL);
    EXPECT_EQ(Room(2)->State(), ROOM_STATE::FIGHT);
    EXPECT_EQ(Director().fightFloor, Room(2));
    // One for each survivor; the dead attacker is not placed in the next room.
    EXPECT_EQ(rec.Count(SendType::ResetEnemyPos), 2);
    EXPECT_EQ(e[1]->State, EnemyState::MoveShow);
    EXPECT_EQ(e[0]->State, EnemyState::Death);
    EXPECT_EQ(rec.Count(SendType::SoldierWin), 0);
    TapUntilWon();
    EXPECT_EQ(rec.Count(SendType::SoldierWin), 1);
    // Victory resets the room lost on the way as well as the one being fought in.
    EXPECT_EQ(Room(3)->State(), ROOM_STATE::NORMAL);
    EXPECT_EQ(Room(2)->State(), ROOM_STATE::NORMAL);
}

TEST_F(EnemyMgr, DefeatPassesEveryRoomEscapesAndIsSettledOnce) {
    StartPrison();
    Offer();
    StartUprising();
    const double lost = RoomMgr::Instance().GetSecondRewardGold(30.f);
    ASSERT_GT(lost, 0.0);
    // Seven more than the penalty, so the balance stays above zero and the full amount is taken.
    Gold().SetGold(lost + 7);
    const double left = std::nearbyint(Gold().Gold() - lost);
    MsgRecorder rec{SendType::ShowEnemyWinAnim, SendType::SetEnemyWinAnim, SendType::HideEnemyWinAnim,
                    SendType::SoldierDeath, SendType::EnemyFightStateChange, SendType::ClearAllEnemyView};

    // The attackers strike the guard down; its views then lead them out of the room.
    prisonGuard->SetHP(1);
    for (warden::EnemyInfo* a : Attackers()) a->SetState(EnemyState::Attack);
    Attackers()[0]->ATK();
    EXPECT_EQ(prisonGuard->fightState, FightState::Death);
    EXPECT_EQ(rec.Count(SendType::SoldierDeath), 1);
    AllLeaveTheRoom();
    EXPECT_EQ(Room(3)->State(), ROOM_STATE::FAIL);
    EXPECT_EQ(Room(2)->State(), ROOM_STATE::FIGHT);
    AllLeaveTheRoom();  // room 2 has no guard: passed through
    EXPECT_EQ(Room(2)->State(), ROOM_STATE::FAIL);
    EXPECT_EQ(Room(1)->State(), ROOM_STATE::FIGHT);
    EXPECT_EQ(rec.Count(SendType::ShowEnemyWinAnim), 0);
    AllLeaveTheRoom();
    EXPECT_EQ(Room(1)->State(), ROOM_STATE::FAIL);
    EXPECT_EQ(rec.Count(SendType::ShowEnemyWinAnim), 1);
    // The escape animation is started once for the group, but set for each of the three attackers.
    EXPECT_EQ(rec.Count(SendType::SetEnemyWinAnim), 3);
    for (warden::EnemyInfo* a : Attackers()) EXPECT_EQ(a->State, EnemyState::win);

    // The escape run puts them in Hide at once; the first to reach the gate settles it.
    for (warden::EnemyInfo* a : Attackers()) a->SetState(EnemyState::Hide);
    EXPECT_EQ(Director().FightState(), EnemyFightState::Attack);
    // The second attacker arrives first on purpose: settling does not depend on the index.
    Attackers()[1]->HideWin();
    EXPECT_EQ(rec.Count(SendType::HideEnemyWinAnim), 1);
    EXPECT_EQ(Director().FightState(), EnemyFightState::None);
    for (int index : {1, 2, 3}) EXPECT_EQ(Room(index)->State(), ROOM_STATE::NORMAL) << index;
    EXPECT_DOUBLE_EQ(Gold().Gold(), left);
    EXPECT_EQ(Director().lastDefeatText, "-" + ToolMgr::ACNumToRound(lost, 3));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("FightFailedWindow"));

    // The later arrivals settle nothing again.
    Attackers()[0]->HideWin();
    Attackers()[2]->HideWin();
    EXPECT_EQ(rec.Count(SendType::HideEnemyWinAnim), 1);
    EXPECT_DOUBLE_EQ(Gold().Gold(), left);
    // The history counts openings, which an open window alone could not show.
    const auto history = WindowMgr::Instance().OpenedHistory();
    EXPECT_EQ(std::count(history.begin(), history.end(), "FightFailedWindow"), 1);
    // A defeat leaves the level where it was, so the next uprising is no harder.
    EXPECT_EQ(Director().EnemyAttackLevel(), 1);
    EXPECT_EQ(prisonGuard->fightState, FightState::Death);  // until its own revival
    RunGame(1.5f);
    EXPECT_EQ(rec.Count(SendType::ClearAllEnemyView), 1);
    EXPECT_TRUE(Attackers().empty());
}

TEST_F(EnemyMgr, EveryMoveOnToAnotherRoomSendsTheCameraThere) {
    StartPrison();
    Offer();
    StartUprising();
    MsgRecorder rec{SendType::MoveToFightRoom, SendType::ShowEnemyWinAnim};
    rec.WithOrder();
    // From the highest room down; room 3 was already sent to the camera by the start, before the
    // recorder existed.
    for (warden::RoomInfo* next : {Room(2), Room(1)}) {
        AllLeaveTheRoom();
        ASSERT_EQ(Director().fightFloor, next);
        EXPECT_EQ(rec.Last<RoomInfo*>(SendType::MoveToFightRoom, 0), next);
        EXPECT_TRUE(rec.Last<bool>(SendType::MoveToFightRoom, 1));  // a move on, not a start
    }
    AllLeaveTheRoom();  // out of the last room: the escape, no further room
    EXPECT_EQ(rec.Order(), (std::vector<SendType>{SendType::MoveToFightRoom, SendType::MoveToFightRoom,
                                                  SendType::ShowEnemyWinAnim}));
}

TEST_F(EnemyMgr, TheDefeatPenaltyNeverTakesTheBalanceBelowZero) {
    StartPrison();
    Offer();
    StartUprising();
    const double lost = RoomMgr::Instance().GetSecondRewardGold(30.f);
    // The penalty is checked to be above 10, so a plain subtraction would end below zero.
    Gold().SetGold(10);
    ASSERT_GT(lost, 10.0);
    prisonGuard->SetHP(1);
    Attackers()[0]->ATK();
    for (int room = 0; room < 3; ++room) AllLeaveTheRoom();
    for (warden::EnemyInfo* a : Attackers()) a->SetState(EnemyState::Hide);
    Attackers()[0]->HideWin();
    EXPECT_DOUBLE_EQ(Gold().Gold(), 0);
    EXPECT_EQ(Director().lastDefeatText, "-" + ToolMgr::ACNumToRound(lost, 3));  // shows p, not what was taken
}

TEST_F(EnemyMgr, AWorldChangeMidFightClearsTheAttackersAtOnce) {
    StartPrison();
    Offer();
    StartUprising();
    // One dead and two living attackers, so the clearing has to handle both.
    Attackers()[0]->BeATK(1000, false);
    MsgRecorder rec{SendType::ClearAllEnemyView, SendType::IsShowEnemyChange, SendType::EnemyFightStateChange};
    Send::SendMsg(SendType::WorldChange);
    EXPECT_EQ(Director().FightState(), EnemyFightState::None);
    // Counted without running any game time: unlike after a victory or defeat, the clearing does
    // not wait 1.5 seconds.
    EXPECT_EQ(rec.Count(SendType::ClearAllEnemyView), 1);
    EXPECT_TRUE(Attackers().empty());
    EXPECT_EQ(Director().WaitEnemyInfoList.size(), 3u);
    // The attackers are kept for reuse, so whatever ties them to the old fight must be gone:
    // state, index and room.
    for (const auto& e : Director().EnemyInfoList) {
        EXPECT_EQ(e->State, EnemyState::None);
        EXPECT_EQ(e->Index, -1);
        EXPECT_EQ(e->FightRoomInfo, nullptr);
    }
    EXPECT_EQ(rec.Count(SendType::IsShowEnemyChange), 1);
    // The default is true, so a value that was not saved would fail here.
    EXPECT_FALSE(LocalSave::GetBool("IS_SHOW_ENEMY", true));
    EXPECT_EQ(Director().EnemyAttackLevel(), 1);
    Send::SendMsg(SendType::TapEnemy);  // nothing left to tap
    EXPECT_EQ(Director().BeTapCount(), 0);
    // The countdown begins again from zero at the world change: nothing after 59 seconds, the
    // offer at 60.
    RunGame(59.f);
    EXPECT_EQ(Director().FightState(), EnemyFightState::None);
    RunGame(1.f);
    EXPECT_EQ(Director().FightState(), EnemyFightState::WaitAttack);
    // An offered uprising stays offered over a world change.
    Send::SendMsg(SendType::WorldChange);
    EXPECT_EQ(Director().FightState(), EnemyFightState::WaitAttack);
}

TEST_F(EnemyMgr, AWorldChangeCancelsAPendingClearing) {
    StartPrison();
    Offer();
    StartUprising();
    TapUntilWon();  // the clearing is due in 1.5 s
    // A new uprising inside the delay, then a world change: cleared at once, and the pending
    // step is cancelled.
    Director().SetFightState(EnemyFightState::WaitAttack);
    // Offered by hand because the countdown of 60 seconds would outlast the 1.5 second delay this
    // test needs to stay within.
    StartUprising();
    ASSERT_EQ(Director().FightState(), EnemyFightState::Attack);
    MsgRecorder rec{SendType::ClearAllEnemyView};
    Send::SendMsg(SendType::WorldChange);
    EXPECT_EQ(rec.Count(SendType::ClearAllEnemyView), 1);
    EXPECT_TRUE(Attackers().empty());
    // Runs past the moment the first clearing was due; a second message here would mean the old
    // step was still pending.
    RunGame(2.f);
    EXPECT_EQ(rec.Count(SendType::ClearAllEnemyView), 1);
}

TEST_F(EnemyMgr, SavedValuesAreReloaded) {
    StartPrison();
    // Values other than the starting 1 and 0, so a reload that fell back to them would be noticed.
    Director().SetEnemyAttackLevel(7);
    Director().SetBeTapCount(2);
    EXPECT_TRUE(Director().IsShowEnemy());
    RestartGame();
    EXPECT_EQ(Director().EnemyAttackLevel(), 7);
    EXPECT_EQ(Director().BeTapCount(), 2);
    // Only the level and the tap counter are expected back; a restarted game begins with no
    // uprising.
    EXPECT_EQ(Director().FightState(), EnemyFightState::None);
}

}  // namespace
}  // namespace warden::testing
