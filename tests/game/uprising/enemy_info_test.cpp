// The attacker model: attributes by strength, taps and hits, death, states and strikes.
#include "../guards/guard_test_support.h"

#include "framework/local_save.h"

#include <gtest/gtest.h>

#include <tuple>

namespace warden::testing {
namespace {

using Attacker = ::warden::EnemyInfo;

class EnemyInfo : public GuardTest {
protected:
    // The director at this uprising level, and one attacker set up for it.
    Attacker& SetUpAttacker(int level, int index = 0) {
        // The level goes into the save before the game starts or restarts, because the director
        // takes its level from the save when it loads.
        LocalSave::SetInt("ENEMY_ATTACK_LEVEL", level);
        if (!started_) {
            StartGame();
            started_ = true;
        } else {
            // Later calls in the same test go through a restart, which lets one test walk through
            // several levels.
            RestartGame();
        }
        // This destroys the attacker of the previous call, so a reference returned earlier must
        // not be used after a new call.
        attacker_ = std::make_unique<Attacker>();
        attacker_->SetData(index, EnemyType::Normal);
        return *attacker_;
    }
    std::unique_ptr<Attacker> attacker_;
    bool started_ = false;
};

TEST_F(EnemyInfo, AttributesByStrength) {
    // Each case holds the level, the blood and the damage. Blood does not simply grow with the
    // level: 3924 at level 5 falls back to 1238 at level 6.
    const std::tuple<int, int, int> cases[] = {
        {1, 117, 1}, {2, 265, 2}, {4, 661, 8}, {5, 3924, 73}, {6, 1238, 44}, {10, 8811, 206},
    };
    for (const auto& [d, blood, damage] : cases) {
        Attacker& e = SetUpAttacker(d);
        EXPECT_EQ(e.originBlood, blood) << d;
        EXPECT_EQ(e.Blood(), blood) << d;
        EXPECT_EQ(e.GetDamage(), damage) << d;
        EXPECT_EQ(e.State, EnemyState::Idle);
    }
}

TEST_F(EnemyInfo, TheRowsExtraStrengthAddsToTheLevel) {
    // The row for level 1 gets an extra strength of 4, so the attacker counts as 1 + 4 = 5 and has
    // the values of level 5 in the table above.
    AddAttack(1, 4, 1.f);
    Attacker& e = SetUpAttacker(1);
    EXPECT_EQ(e.originBlood, 3924);  // strength 5
    EXPECT_EQ(e.GetDamage(), 73);
}

TEST_F(EnemyInfo, TheTapThatKillsPostsInOrder) {
    Attacker& e = SetUpAttacker(1);
    EXPECT_EQ(Director().GetTapDamage(), 30);
    MsgRecorder rec{SendType::EnemyHPChange, SendType::EnemyInfoStateChange, SendType::EnemyDeath, SendType::CreateTapTip,
                    SendType::CreateSoldierDamageTip};
    rec.WithOrder();
    e.BeTapDamage();  // no room: the base tap damage
    EXPECT_EQ(e.Blood(), 87);
    EXPECT_EQ(rec.Last<int>(SendType::CreateTapTip, 1), 30);
    EXPECT_EQ(rec.Count(SendType::CreateSoldierDamageTip), 0);
    // The hit leaves 87 - 80 = 7, less than one tap, so that the next tap kills and overshoots: 7
    // - 30 = -23.
    e.BeATK(80, false);
    EXPECT_EQ(rec.Last<int>(SendType::CreateSoldierDamageTip, 1), 80);
    rec.Clear();
    e.BeTapDamage();
    // The blood is posted before the state and the death, and the tip of the tap comes last even
    // when the tap kills. Listeners to the death therefore find the blood change already
    // announced.
    EXPECT_EQ(rec.Order(), (std::vector<SendType>{SendType::EnemyHPChange, SendType::EnemyInfoStateChange,
                                                  SendType::EnemyDeath, SendType::CreateTapTip}));
    EXPECT_EQ(e.State, EnemyState::Death);
    EXPECT_EQ(e.Blood(), -23);  // not clamped
    EXPECT_LT(e.GetBloodProgress(), 0.f);

    // The dead take nothing more and change no more.
    rec.Clear();
    e.BeTapDamage();
    e.BeATK(10, false);
    EXPECT_FALSE(e.SetState(EnemyState::MoveShow));
    e.SetStartFight(nullptr, true);
    e.SetWinAnim();
    EXPECT_TRUE(rec.Order().empty());
    EXPECT_EQ(e.State, EnemyState::Death);
}

TEST_F(EnemyInfo, TapDamageInARoomFollowsItsGuard) {
    // The boost of 0.5 raises the base tap of 30 by half, to the 45 expected at the end.
    AddSoldier({.id = 1001, .ability1 = SoldierAbillity::DAMGETAP_BOOST, .base1 = 0.5f});
    Attacker& e = SetUpAttacker(1);
    UnlockRooms({1, 2});
    e.SetStartFight(Room(2), false);
    e.BeTapDamage();  // a room without a guard: the base
    EXPECT_EQ(e.Blood(), 87);
    SoldierInfo* guard = Guard(1001);
    Own(guard);
    // The guard is brought to its level and refreshed before it joins the room, so the next tap
    // meets it in its final shape.
    guard->SetSoldierLevel(20);
    guard->RefreshAttribute();
    Room(2)->AddSoldier(guard);
    e.BeTapDamage();
    EXPECT_EQ(e.Blood(), 87 - 45);
}

TEST_F(EnemyInfo, EscapingAttackersTakeNoHits) {
    Attacker& e = SetUpAttacker(1);
    MsgRecorder rec{SendType::SetEnemyWinAnim, SendType::EnemyHPChange};
    // The win state shields the attacker from both taps and hits: the blood stays at 117 and
    // nothing is posted about it.
    e.SetWinAnim();
    EXPECT_EQ(e.State, EnemyState::win);
    EXPECT_EQ(rec.Last<Attacker*>(SendType::SetEnemyWinAnim, 0), &e);
    e.BeTapDamage();
    e.BeATK(50, false);
    EXPECT_EQ(e.Blood(), 117);
    EXPECT_EQ(rec.Count(SendType::EnemyHPChange), 0);
    // Hidden (the escape run has begun) it can be tapped again.
    EXPECT_TRUE(e.SetState(EnemyState::Hide));
    e.BeTapDamage();
    EXPECT_EQ(e.Blood(), 87);
}

TEST_F(EnemyInfo, StatesStrikesAndRooms) {
    Attacker& e = SetUpAttacker(1);
    UnlockRooms({1});
    MsgRecorder rec{SendType::EnemyInfoStateChange, SendType::RoomStartFight, SendType::ResetEnemyPos,
                    SendType::EnemyHit, SendType::EnemyHide, SendType::EnemyHideWin};
    e.ATK();  // no room: nothing
    EXPECT_EQ(rec.Count(SendType::EnemyHit), 0);

    e.SetStartFight(Room(1), true);
    EXPECT_EQ(e.State, EnemyState::MoveShow);
    EXPECT_EQ(e.FightRoomInfo, Room(1));
    EXPECT_EQ(Room(1)->State(), ROOM_STATE::FIGHT);
    EXPECT_EQ(rec.Count(SendType::RoomStartFight), 1);
    EXPECT_EQ(rec.Last<Attacker*>(SendType::ResetEnemyPos, 0), &e);
    EXPECT_EQ(rec.Count(SendType::EnemyInfoStateChange), 0);  // set directly

    e.ATK();  // a room without a guard: nothing
    EXPECT_EQ(rec.Count(SendType::EnemyHit), 0);
    // The return value tells whether the state changed. Only the first of these two calls changes
    // it, hence the single post.
    EXPECT_TRUE(e.SetState(EnemyState::Attack));
    EXPECT_FALSE(e.SetState(EnemyState::Attack));  // same state: no post
    EXPECT_EQ(rec.Count(SendType::EnemyInfoStateChange), 1);

    e.Hide();
    EXPECT_EQ(e.State, EnemyState::Hide);
    EXPECT_EQ(rec.Last<Attacker*>(SendType::EnemyHide, 0), &e);
    // HideWin is separate from Hide and has its own message; the director settles a defeat on it,
    // while Hide only takes the attacker out of its room.
    e.HideWin();
    EXPECT_EQ(rec.Last<Attacker*>(SendType::EnemyHideWin, 0), &e);
}

TEST_F(EnemyInfo, StrikesReachTheRoomsGuard) {
    AddSoldier({.id = 1001});
    Attacker& e = SetUpAttacker(2);
    UnlockRooms({1});
    SoldierInfo* guard = Guard(1001);
    Own(guard);
    Room(1)->AddSoldier(guard);
    e.SetStartFight(Room(1), false);
    MsgRecorder rec{SendType::EnemyHit};
    e.ATK();
    EXPECT_EQ(rec.Last<Attacker*>(SendType::EnemyHit, 0), &e);
    EXPECT_EQ(rec.Last<SoldierInfo*>(SendType::EnemyHit, 1), guard);
    // The strike itself posts the attacker and the guard. The loss of 2 is the damage of a level 2
    // attacker.
    EXPECT_EQ(guard->HP(), guard->OriginHP - 2);  // delivered by the roster
}

}  // namespace
}  // namespace warden::testing
