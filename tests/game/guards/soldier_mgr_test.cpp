// The roster: the first free guard, cards, the chest set, rewards, offline experience, the
// messages of uprisings and world changes, and sorting.
#include "guard_test_support.h"

#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/tool_mgr.h"
#include "framework/window_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace warden::testing {
namespace {

using Roster = ::warden::SoldierMgr;

// The fixture has the same name as the class it tests, so inside it the alias Roster is what
// reaches the real singleton. Tests mostly drive that singleton through posted messages, then read
// its state and the messages a MsgRecorder has kept.
class SoldierMgr : public GuardTest {
protected:
    static Roster& Mgr() { return Roster::Instance(); }
    // Reduces guards to their ids in list order, so one comparison checks both membership and
    // sorting, and can name guards without holding pointers.
    static std::vector<int> Ids(const std::vector<SoldierInfo*>& list) {
        std::vector<int> ids;
        for (const SoldierInfo* s : list) ids.push_back(s->SoldierID());
        return ids;
    }
    // The cast gives the empty last argument the type Component*; a bare nullptr would have the
    // type std::nullptr_t instead.
    static void OpenChest(int index) { Send::SendMsg(SendType::TryOpenChest, index, static_cast<engine::Component*>(nullptr)); }
    // Random draws that never fall below 3: the largest value of every range.
    static void DrawHighest() {
        // The upper bound is exclusive, so a draw from 0 to 10 yields 9; the lower bound is
        // ignored.
        Mgr().chestDraw = [](int, int maxExclusive) { return maxExclusive - 1; };
    }
};

TEST_F(SoldierMgr, TheFirstFreeGuardComesWithTheFourthRoom) {
    AddThreeGuards();
    StartGame();
    // The recorder starts before any room is unlocked, so the zero count after three rooms and the
    // single one after the fourth cover the whole sequence.
    MsgRecorder rec{SendType::FirstSoldierReward, SendType::AddSoldierInfoSuccess};
    UnlockRooms({1, 2, 3});
    EXPECT_TRUE(Mgr().SoldierUseInfoList().empty());
    EXPECT_EQ(rec.Count(SendType::FirstSoldierReward), 0);

    UnlockRooms({4});
    SoldierInfo* first = Guard(1001);
    EXPECT_EQ(Mgr().SoldierUseInfoList(), std::vector<SoldierInfo*>{first});
    EXPECT_EQ(first->soldierState, SoldierState::Unlock);
    EXPECT_FALSE(Mgr().IsFirstUnlockSoldier());
    // The fallback passed here is true, so false can only come from a value that was really
    // stored.
    EXPECT_FALSE(LocalSave::GetBool("IS_FIRST_UNLOCK_SOLDIER", true));
    EXPECT_EQ(rec.Count(SendType::FirstSoldierReward), 1);
    EXPECT_TRUE(rec.Last<bool>(SendType::AddSoldierInfoSuccess, 0));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SoldierDataWindow"));
    EXPECT_EQ(Mgr().lastDetailRequest.soldierInfo, first);
    EXPECT_EQ(Mgr().lastDetailRequest.roomInfo, nullptr);
    EXPECT_EQ(Mgr().lastDetailRequest.title, "New Guard!");

    // Later rooms must not hand out another guard, and the restart below must bring back both the
    // cleared flag and the one guard from the save.
    UnlockRooms({5, 6});
    EXPECT_EQ(Mgr().SoldierUseInfoList().size(), 1u);
    RestartGame();
    EXPECT_FALSE(Mgr().IsFirstUnlockSoldier());
    EXPECT_EQ(Ids(Mgr().SoldierUseInfoList()), std::vector<int>{1001});
}

TEST_F(SoldierMgr, HandingOutAnOwnedGuardGivesOneExperience) {
    AddThreeGuards();
    StartGame();
    Own(Guard(1002));
    MsgRecorder rec{SendType::AddSoldierInfoSuccess};
    // For a guard already owned this adds 1 experience and opens no window, yet the success
    // message still goes out once.
    Mgr().AddNewSoldierInfo(Guard(1002));
    EXPECT_EQ(Guard(1002)->SoldierExp(), 1);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("SoldierDataWindow"));
    EXPECT_EQ(rec.Count(SendType::AddSoldierInfoSuccess), 1);
}

TEST_F(SoldierMgr, ChestSetGuaranteesAGuardByTheThirdChestAndTheBestPrizeOnTheNinth) {
    AddThreeGuards();
    StartGame();
    UnlockRooms({1, 2});
    Mgr().SetIsFirstUnlockSoldier(false);
    SoldierInfo* owned = Guard(1001);
    Own(owned);
    // Fixed before the set is created, so that any draw made while preparing it is predictable as
    // well.
    DrawHighest();
    Send::SendMsg(SendType::SetChestData);
    EXPECT_EQ(Mgr().KeyCount, 3);
    EXPECT_EQ(Mgr().OpenCount, 0);
    SoldierInfo* best = Mgr().BestReward.soldierInfo;
    ASSERT_NE(best, nullptr);
    EXPECT_FALSE(best->IsSoldierUnlock());
    EXPECT_EQ(Mgr().BestReward.StrCount, "1");  // a guard not yet owned shows 1
    EXPECT_EQ(Mgr().BestReward.IconName, "head_" + best->GetIconName());

    MsgRecorder rec{SendType::OpenChest, SendType::RefreshRewardChest};
    // Income is read before any chest is opened, because the expected gold, 14 times this figure,
    // is computed from it; the assertion rules out a zero income that would make the gold checks
    // meaningless.
    const double perSecond = RoomMgr::Instance().GetPerSecond();
    ASSERT_GT(perSecond, 0.0);
    const double goldBefore = Gold().Gold();
    OpenChest(0);
    // The message carries the chest index, the icon, the amount as text and the guard, in places 0
    // to 3. A gold prize has a null guard.
    EXPECT_EQ(rec.Last<std::string>(SendType::OpenChest, 1), "Gold");
    EXPECT_EQ(rec.Last<std::string>(SendType::OpenChest, 2), ToolMgr::ACNum(perSecond * 14, false, 3));
    EXPECT_EQ(rec.Last<SoldierInfo*>(SendType::OpenChest, 3), nullptr);
    EXPECT_DOUBLE_EQ(Gold().Gold(), goldBefore + perSecond * 14);
    OpenChest(1);
    EXPECT_EQ(rec.Last<std::string>(SendType::OpenChest, 1), "Gold");

    OpenChest(2);  // the third chest: experience for an owned guard
    EXPECT_EQ(rec.Last<int>(SendType::OpenChest, 0), 2);
    EXPECT_EQ(rec.Last<std::string>(SendType::OpenChest, 1), "head_soldier1001");
    EXPECT_EQ(rec.Last<SoldierInfo*>(SendType::OpenChest, 3), owned);
    // The amount arrives as text. The guard started with no experience, so its total must equal
    // the number shown to the player.
    const int v = std::stoi(rec.Last<std::string>(SendType::OpenChest, 2));
    EXPECT_GE(v, 21);
    EXPECT_EQ(owned->SoldierExp(), v);
    EXPECT_TRUE(Mgr().isRewardSoldier);

    EXPECT_EQ(Mgr().KeyCount, 0);
    OpenChest(3);  // no key: nothing
    EXPECT_EQ(rec.Count(SendType::OpenChest), 3);
    EXPECT_EQ(Mgr().KeyCount, 0);

    for (int refill = 0; refill < 2; ++refill) {
        Send::SendMsg(SendType::TryRewardKey);
        EXPECT_EQ(Mgr().KeyCount, 3);
        // The first refill opens chests 3 to 5 and the second 6 to 8; for example refill 1 with i
        // = 2 gives 3 + 3 + 2 = 8.
        for (int i = 0; i < 3; ++i) OpenChest(3 + 3 * refill + i);
    }
    EXPECT_EQ(rec.Count(SendType::RefreshRewardChest), 2);
    // This has to stop the test on a wrong count, since the next line indexes into the recorded
    // posts.
    ASSERT_EQ(rec.Count(SendType::OpenChest), 9);
    // The guard due by the third chest has already been given, so posts 3 to 7 are all gold; post
    // 8 is the best prize and is checked separately.
    for (int i = 3; i < 8; ++i) EXPECT_EQ(Arg<std::string>(MsgArgs(rec.Posts(SendType::OpenChest)[i]), 1), "Gold") << i;
    // The ninth chest hands out the best prize.
    EXPECT_EQ(rec.Last<SoldierInfo*>(SendType::OpenChest, 3), best);
    EXPECT_TRUE(best->IsSoldierUnlock());
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SoldierDataWindow"));
}

TEST_F(SoldierMgr, NinthChestWithEveryGuardOwnedAndNoFiveStarsGivesOneExperience) {
    AddSoldier({.id = 1001});
    AddSoldier({.id = 1002});
    StartGame();
    Mgr().SetIsFirstUnlockSoldier(false);
    Own(Guard(1001));
    Own(Guard(1002));
    DrawHighest();
    Send::SendMsg(SendType::SetChestData);
    SoldierInfo* best = Mgr().BestReward.soldierInfo;
    ASSERT_NE(best, nullptr);
    for (int chest = 0; chest < 8; ++chest) {
        // The set starts with three keys and each refill from zero gives three more, so refills
        // happen before chests 3 and 6, and one key is left after chest 7.
        if (Mgr().KeyCount == 0) Send::SendMsg(SendType::TryRewardKey);
        OpenChest(chest);
    }
    // The prize guard may already have gained experience from an earlier chest, so the ninth is
    // measured as a difference, not as a total.
    const int before = best->SoldierExp();
    Send::SendMsg(SendType::TryRewardKey);
    OpenChest(8);
    EXPECT_EQ(best->SoldierExp(), before + 1);
}

TEST_F(SoldierMgr, GuardRewardWithEveryGuardAtMaximumGivesGold) {
    // With a maximum level of 1, the only guard has no level left to gain, so no guard can take
    // the reward.
    AddSoldier({.id = 1001, .maxLevel = 1});
    StartGame();
    UnlockRooms({1});
    Own(Guard(1001));
    Mgr().chestDraw = [](int minInclusive, int) { return minInclusive; };  // a = 0: a guard is due
    Send::SendMsg(SendType::SetChestData);
    MsgRecorder rec{SendType::OpenChest};
    engine::LogCapture cap;
    OpenChest(0);
    // The fallback to gold is reported as an error in the log, and the guard's experience stays
    // untouched.
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Reward count Error"));
    EXPECT_EQ(rec.Last<std::string>(SendType::OpenChest, 1), "Gold");
    EXPECT_EQ(Guard(1001)->SoldierExp(), 0);
}

TEST_F(SoldierMgr, ChestSetsDrawFromAStreamOfTheirOwnSeededByTheRun) {
    // The shared generator is re-seeded by card draws and moved by the scene; the chests are
    // neither moved by it nor move it, and the same run seed repeats the same set.
    AddThreeGuards();
    const auto openSet = [&](bool stirShared) {
        MsgRecorder rec{SendType::OpenChest};
        Send::SendMsg(SendType::SetChestData);
        std::vector<std::string> icons;
        for (int i = 0; i < 8; ++i) {  // the ninth would hand out the prize, changing the roster
            // Each chest gets a different shared seed, 100 to 107. If the chests drew from the
            // shared generator, this pass would not match the unstirred one.
            if (stirShared) engine::Random::Seed(static_cast<std::uint64_t>(100 + i));
            // This is a copy of the generator's state, not a reference; comparing it after the
            // chest shows whether a single number was drawn in between.
            const auto shared = engine::Random::Engine();
            OpenChest(i);
            EXPECT_TRUE(engine::Random::Engine() == shared) << "chest " << i;
            icons.push_back(rec.Last<std::string>(SendType::OpenChest, 1));
        }
        return icons;
    };
    // The run seed must be set before the game starts, because the chest stream is seeded from it
    // at start-up.
    engine::Random::SetRunSeed(42);
    StartGame();
    UnlockRooms({1});
    Own(Guard(1001));
    Own(Guard(1002));
    const auto first = openSet(false);
    EXPECT_NE(std::count(first.begin(), first.end(), "Gold"), 0);
    RestartGame();  // the chest stream is seeded again from the same run seed
    EXPECT_EQ(openSet(true), first);
}

TEST_F(SoldierMgr, SortingByEachTypeAndWrappingTheSortType) {
    AddSoldier({.id = 1001, .star = 2});
    AddSoldier({.id = 1002, .star = 3});
    AddSoldier({.id = 1003, .star = 2});
    AddSoldier({.id = 1004, .star = 1});
    StartGame();
    UnlockRooms({1});
    for (int id : {1001, 1002, 1003, 1004}) Own(Guard(id));
    Room(1)->AddSoldier(Guard(1001));
    // Guards 1002 and 1003 share a level and 1001 and 1003 share a star count, so each order below
    // also has to settle a tie.
    Guard(1002)->SetSoldierLevel(3);
    Guard(1003)->SetSoldierLevel(3);
    Guard(1003)->SetSoldierExp(2);
    Guard(1004)->SetSoldierLevel(5);

    EXPECT_EQ(Mgr().GetCurSortType(), SoldierSortType::Rarity);
    // Stars decide first: 3, 2, 2, 1. Of the two guards with 2 stars, 1003 at level 3 comes before
    // 1001, whose level was not raised.
    EXPECT_EQ(Ids(Mgr().GetSoldierUseList()), (std::vector<int>{1002, 1003, 1001, 1004}));
    MsgRecorder rec{SendType::SortTypeChange};
    Send::SendMsg(SendType::TryChangeSortType);
    EXPECT_EQ(Mgr().GetCurSortType(), SoldierSortType::Status);
    // The guard working in a room leads, although its level is the lowest. The others follow by
    // level: 5, then 3 and 3, with 1003 ahead through its 2 experience.
    EXPECT_EQ(Ids(Mgr().GetSoldierUseList()), (std::vector<int>{1001, 1004, 1003, 1002}));
    Send::SendMsg(SendType::TryChangeSortType);
    EXPECT_EQ(Mgr().GetCurSortType(), SoldierSortType::Level);
    // Being in a room no longer counts, so 1001 drops to the end. 1003 still precedes 1002 despite
    // having fewer stars.
    EXPECT_EQ(Ids(Mgr().GetSoldierUseList()), (std::vector<int>{1004, 1003, 1002, 1001}));
    Send::SendMsg(SendType::TryChangeSortType);  // wraps
    EXPECT_EQ(Mgr().GetCurSortType(), SoldierSortType::Rarity);
    EXPECT_EQ(LocalSave::GetInt("SOLDIER_SORTY_TYPE", -1), 0);
    EXPECT_EQ(rec.Count(SendType::SortTypeChange), 3);
}

TEST_F(SoldierMgr, AStoredSortIndexOutsideTheListReadsAsRarity) {
    AddThreeGuards();
    // The valid indices are 0 to 2, so these values lie just below the range, just past its end
    // and far beyond it.
    for (int stored : {-1, 3, 99}) {
        LocalSave::SetInt("SOLDIER_SORTY_TYPE", stored);
        // Capturing begins before the restart so that a warning logged while the stored index is
        // read during start-up is not missed.
        engine::LogCapture cap;
        RestartGame();
        EXPECT_EQ(Mgr().SortTypeIndex(), 0) << stored;
        EXPECT_EQ(Mgr().GetCurSortType(), SoldierSortType::Rarity);
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                                 "SOLDIER_SORTY_TYPE " + std::to_string(stored) + " out of range, reads as 0"));
        // The next change must step from the corrected index 0 to 1, not from the stray stored
        // number.
        Send::SendMsg(SendType::TryChangeSortType);
        EXPECT_EQ(Mgr().GetCurSortType(), SoldierSortType::Status);
    }
}

TEST_F(SoldierMgr, UprisingRewardGivesEveryOwnedGuardTheExperience) {
    AddSoldier({.id = 1001, .maxLevel = 1});
    AddSoldier({.id = 1002});
    AddSoldier({.id = 1003});
    StartGame();
    UnlockRooms({1});
    Own(Guard(1001));
    Own(Guard(1002));
    // One owned guard is in a room and the other is not; both must receive the same 50, so
    // placement plays no part.
    Room(1)->AddSoldier(Guard(1002));
    Send::SendMsg(SendType::AddFightSoldierReward, 50, false);
    EXPECT_EQ(Guard(1001)->SoldierExp(), 50);  // at its maximum level too
    EXPECT_EQ(Guard(1002)->SoldierExp(), 50);
    EXPECT_EQ(Guard(1003)->SoldierExp(), 0);  // not owned
    // The second argument of the message was false, so no card was drawn and no new guard is set.
    EXPECT_EQ(Mgr().newSoldierInfo, nullptr);
}

TEST_F(SoldierMgr, BossCardWithFewerGuardsThanRoomsIsANewGuard) {
    AddThreeGuards();
    StartGame();
    UnlockRooms({1, 2, 3, 4});  // the fourth room hands out the first guard
    ASSERT_EQ(Ids(Mgr().SoldierUseInfoList()), std::vector<int>{1001});
    Send::SendMsg(SendType::AddFightSoldierReward, 10, true);
    SoldierInfo* card = Mgr().newSoldierInfo;
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->SoldierID(), 1001);
    EXPECT_TRUE(card->IsSoldierUnlock());
    EXPECT_EQ(Mgr().SoldierUseInfoList().size(), 2u);
    EXPECT_EQ(card->SoldierExp(), 10);  // the card joins before the experience is shared

    // The same uprising level always draws the same card.
    for (int id : {1002, 1003}) {
        // Either guard may have been the card, so both are marked as not owned again. The repeated
        // draw then has the same candidates as the first, with 1001 still owned.
        Guard(id)->SetIsSoldierUnlock(false);
    }
    EXPECT_EQ(Mgr().GetRandomSoldier(true), card);
}

TEST_F(SoldierMgr, OfflineExperienceForEveryOwnedGuard) {
    AddThreeGuards();
    StartGame();
    Own(Guard(1001));
    Own(Guard(1002));
    Send::SendMsg(SendType::AddSoldierOfflineExp, static_cast<std::int64_t>(0));
    EXPECT_EQ(Guard(1001)->SoldierExp(), 0);
    Send::SendMsg(SendType::AddSoldierOfflineExp, static_cast<std::int64_t>(4));
    EXPECT_EQ(Guard(1001)->SoldierExp(), 2);  // 4 x 1 x 0.5
    EXPECT_EQ(Guard(1002)->SoldierExp(), 4);  // 4 x 2 x 0.5
    EXPECT_EQ(Guard(1003)->SoldierExp(), 0);
    // The shift is done in 64 bits. Half of 2^40 is far beyond a 32-bit int, so the gain has to be
    // limited before it is stored; the guard ends exactly at the experience its next level needs.
    Send::SendMsg(SendType::AddSoldierOfflineExp, static_cast<std::int64_t>(1) << 40);
    EXPECT_EQ(Guard(1001)->SoldierExp(), Guard(1001)->upgradeExp);
}

TEST_F(SoldierMgr, EnemyHitWorldChangeAndVictoryRefills) {
    AddThreeGuards();
    StartGame();
    UnlockRooms({1});
    SoldierInfo* alive = Guard(1001);
    SoldierInfo* dead = Guard(1002);
    Own(alive);
    Own(dead);
    Room(1)->AddSoldier(alive);
    EnemyInfo attacker;
    attacker.damage = 100;
    Send::SendMsg(SendType::EnemyHit, &attacker, alive);
    EXPECT_EQ(alive->HP(), alive->OriginHP - 100);
    Send::SendMsg(SendType::EnemyHit, &attacker, static_cast<SoldierInfo*>(nullptr));  // no guard: nothing
    // The damage is far above the guard's health, which puts it into the Death state that the
    // following checks rely on.
    dead->BeATK(1'000'000);

    // A world change refills every owned guard, the dead included; the dead stay dead.
    Send::SendMsg(SendType::WorldChange);
    EXPECT_EQ(alive->HP(), alive->OriginHP);
    EXPECT_EQ(dead->HP(), dead->OriginHP);
    EXPECT_EQ(dead->fightState, FightState::Death);

    // Victory: fighters stand down at once; one second later the living are refilled and the
    // victory window opens.
    dead->SetHP(0);
    alive->BeATK(100);
    alive->fightState = FightState::Attack;
    Send::SendMsg(SendType::SoldierWin);
    EXPECT_EQ(alive->fightState, FightState::Idle);
    // The refill is due after 1 second: at 0.75 s nothing may have changed yet, and the further
    // 0.5 s brings the total to 1.25 s, past the deadline.
    RunGame(0.75f);
    EXPECT_EQ(alive->HP(), alive->OriginHP - 100);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("FightWinWindow"));
    RunGame(0.5f);
    EXPECT_EQ(alive->HP(), alive->OriginHP);
    EXPECT_EQ(dead->HP(), 0);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("FightWinWindow"));
}

TEST_F(SoldierMgr, RebuiltWorldRoomsBindTheirGuardsAgain) {
    AddThreeGuards();
    StartGame();
    UnlockRooms({1, 2});
    Own(Guard(1001));
    Room(2)->AddSoldier(Guard(1001));
    MsgRecorder rec{SendType::FloorInfoSoldierChange};
    Send::SendMsg(SendType::CreateNewWorldSoldier);
    EXPECT_EQ(Room(2)->UseSoldierInfo(), Guard(1001));
    // The link is held on both sides, the room's guard and the guard's room, and the saved room id
    // must agree with them.
    EXPECT_EQ(Guard(1001)->CurRoomInfo, Room(2));
    EXPECT_EQ(Guard(1001)->SaveRoomID(), 2);
    // Only a lower bound is checked, so rebinding may announce the change more than once.
    EXPECT_GE(rec.Count(SendType::FloorInfoSoldierChange), 1);
}

}  // namespace
}  // namespace warden::testing
