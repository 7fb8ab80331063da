// The simulator's greedy player on the game booted as warden-sim boots it (the fights played by
// the stand-in): from a fresh save it wins its first uprisings with taps alone, then with the
// first guard; later in the game, with a guard levelled by the uprisings won before, it puts that
// guard in the room attacked first and keeps winning fights that last several seconds.
#include "sim/greedy_player.h"

#include "boot/run_stats.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "engine/core/log.h"
#include "game/booted_game.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "uprising/enemy_mgr.h"

#include <gtest/gtest.h>

#include <string>

namespace warden {
namespace {

class GreedyPlayerTest : public testing::BootedGame {
protected:
    void SetUp() override {
        setup.seed = 1;
        setup.step = 0.1f;
        setup.sceneFights = false;
        setup.scenePeople = false;
        BootedGame::SetUp();
        ASSERT_TRUE(EnterMain());
    }
    // The player deciding once a game second, as warden-sim runs it.
    void Play(GreedyPlayer& player, double seconds) {
        const double end = engine::Time::time() + seconds;
        double next = engine::Time::time();
        while (engine::Time::time() < end) {
            host->Step();
            if (engine::Time::time() >= next) {
                player.Act(1.f);
                next += 1.0;
            }
        }
    }
    static RoomInfo* Room(int position) { return RoomMgr::Instance().GetRoomInfoFormID(1, position); }
    static void ExpectEveryFightWonInSeveralSeconds() {
        for (const RunStats::UprisingResult& r : RunStats::Instance().uprisingResults) {
            SCOPED_TRACE(r.level);
            EXPECT_TRUE(r.won);
            EXPECT_GE(r.seconds, 3.0);
        }
        EXPECT_EQ(RunStats::Instance().uprisingsLost, 0);
    }
};

TEST_F(GreedyPlayerTest, FreshGameWinsTheFirstUprisingsByTapsThenWithTheFirstGuard) {
    engine::LogCapture log;
    GreedyPlayer player;
    Play(player, 40 * 60);
    const auto& results = RunStats::Instance().uprisingResults;
    ASSERT_GE(results.size(), 20u);
    // Offered once the third room is open, before any guard: three taps a second beat it.
    EXPECT_EQ(results[0].room, 3);
    EXPECT_TRUE(results[0].won);
    ExpectEveryFightWonInSeveralSeconds();
    const SoldierInfo* first = SoldierMgr::Instance().Find(1001);
    EXPECT_TRUE(first->IsSoldierUnlock());
    EXPECT_GE(first->SoldierLevel(), 10);
    for (const auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << e.text;
}

class GreedyPlayerLateGame : public GreedyPlayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(GreedyPlayerLateGame, PutsTheLevelledGuardWhereTheAttackersStrikeAndKeepsWinning) {
    const int level = GetParam();
    for (int i = 1; i <= 5; ++i) {
        CurrencyMgr::Instance().SetGold(1e12);
        Room(i)->TryUnlockRoom();
    }
    CurrencyMgr::Instance().SetGold(1000);
    // The fourth room brought the first guard; it has the experience of every uprising won
    // below this level, promoted as it came. A card just won, still at level 1, holds the top room.
    SoldierMgr& roster = SoldierMgr::Instance();
    SoldierInfo* veteran = roster.Find(1001);
    ASSERT_TRUE(veteran->IsSoldierUnlock());
    EnemyMgr& director = EnemyMgr::Instance();
    for (int won = 1; won < level; ++won) {
        director.SetEnemyAttackLevel(won);
        veteran->AddExp(director.DayEventBonusExpValue());
        while (veteran->TryUpgrade()) {
        }
    }
    director.SetEnemyAttackLevel(level);
    SoldierInfo* card = roster.Find(1002);
    card->SetIsSoldierUnlock(true);
    card->RefreshState();
    Room(4)->AddSoldier(veteran);
    Room(5)->AddSoldier(card);

    GreedyPlayer player;
    // The first uprising is offered a minute in; the veteran takes the top room and it starts.
    Play(player, 62);
    EXPECT_EQ(Room(5)->UseSoldierInfo(), veteran);
    EXPECT_EQ(director.FightState(), EnemyFightState::Attack);
    Play(player, 15 * 60);
    EXPECT_GE(RunStats::Instance().uprisingsWon, 10);
    EXPECT_GE(director.EnemyAttackLevel(), level + 10);
    ExpectEveryFightWonInSeveralSeconds();
}

INSTANTIATE_TEST_SUITE_P(UprisingLevels, GreedyPlayerLateGame, ::testing::Values(60, 600, 3000),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
}  // namespace warden
