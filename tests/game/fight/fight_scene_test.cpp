// Uprisings fought through the scene's figures: real trigger reports for the guard's reach and
// the exits, navigation for the walking.
#include "boot/run_stats.h"
#include "engine/core/log.h"
#include "framework/window_mgr.h"

#include "fight_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace warden {
namespace {

// Plays whole uprisings frame by frame and checks how they end: won by a guard, lost with no
// guard, or cut short by a world change. Each test unlocks three rooms, starts the uprising and
// runs until a fight state or a result window appears, then compares the director, the rooms, the
// run statistics and the figures. Messages are counted by a scoped recorder that has to exist
// before the uprising starts, or early posts are missed.
class FightScene : public testing::FightGame {
protected:
    // Counts the posts of a message while alive.
    struct Recorder {
        SendType type;
        std::vector<RoomInfo*> rooms;
        int count = 0;
        explicit Recorder(SendType t) : type(t) { Send::RegisterMsg(type, BroadcastCallBack::Bind<&Recorder::On>(this)); }
        ~Recorder() { Send::UnregisterMsg(type, BroadcastCallBack::Bind<&Recorder::On>(this)); }
        // The registration is bound to this object's address, so a copy would unregister a binding
        // it never made.
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;
        void On(MsgArgs args) {
            ++count;
            // Messages that carry no room as their first argument are still counted; only the room
            // list skips them.
            if (!args.empty() && std::holds_alternative<RoomInfo*>(args[0])) rooms.push_back(Arg<RoomInfo*>(args, 0));
        }
    };
};

TEST_F(FightScene, LevelOneUprisingWonByTheGuardWhoThenWalksBackToItsPost) {
    engine::LogCapture cap;
    UnlockRooms(3);
    SoldierInfo* guard = PostGuard(1001, Room(3));
    SoldierView* figure = FigureOf(guard);
    ASSERT_NE(figure, nullptr);
    StartUprising();
    ASSERT_EQ(Attackers().size(), 3u);
    // Gathered now because the attacker list is empty once the figures are released, and the
    // states are checked after the win.
    std::vector<EnemyInfo*> attackers;
    for (EnemyView* v : Attackers()) attackers.push_back(v->enemyInfo);

    ASSERT_TRUE(RunUntil([&] { return guard->fightState == FightState::Attack; }, 20.0));
    EXPECT_FALSE(figure->attackList.empty());
    ASSERT_TRUE(RunUntil([] { return WindowMgr::Instance().IsOpen("FightWinWindow"); }, 60.0));
    for (EnemyInfo* e : attackers) EXPECT_EQ(e->State == EnemyState::Death || e->State == EnemyState::None, true);
    // A win raises the level from 1 to 2, while the recorded result keeps the level that was
    // fought, 1.
    EXPECT_EQ(Director().EnemyAttackLevel(), 2);
    ASSERT_FALSE(RunStats::Instance().uprisingResults.empty());
    const RunStats::UprisingResult& result = RunStats::Instance().uprisingResults.back();
    EXPECT_EQ(result.level, 1);
    EXPECT_EQ(result.world, 1);
    EXPECT_EQ(result.room, 3);
    EXPECT_TRUE(result.won);
    EXPECT_GT(result.seconds, 0.5);
    EXPECT_EQ(Room(3)->State(), ROOM_STATE::NORMAL);
    EXPECT_EQ(guard->fightState, FightState::Idle);
    // The guard is already idle when the win window opens, but the walk back takes further frames,
    // so its position is checked only after this flag is set.
    ASSERT_TRUE(RunUntil([&] { return guard->IsMoveBack; }, 10.0));
    EXPECT_LT((figure->Trans->position() - figure->parentTR->position()).Length(), 0.3f);
    // The clearing step released every attacker figure.
    host->RunSeconds(2.0);
    EXPECT_TRUE(Attackers().empty());
    for (const auto& v : EnemyViewMgr::Instance().itemProxyList) EXPECT_FALSE(v->ItemGO->activeSelf());
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
}

TEST_F(FightScene, UprisingWithoutAGuardVisitsEveryLowerRoomAndSettlesTheDefeatOnce) {
    engine::LogCapture cap;
    UnlockRooms(3);
    Recorder started(SendType::RoomStartFight);
    Recorder escapes(SendType::ShowEnemyWinAnim);
    Recorder settled(SendType::HideEnemyWinAnim);
    // The defeat is checked as a difference, so the test does not depend on the counter starting
    // at zero.
    const int lostBefore = RunStats::Instance().uprisingsLost;
    StartUprising();
    ASSERT_TRUE(RunUntil([] { return WindowMgr::Instance().IsOpen("FightFailedWindow"); }, 120.0));
    host->RunSeconds(3.0);  // later escapers arrive, the clearing step runs
    // Compares order and number together: a room skipped, visited twice or entered out of turn
    // fails.
    EXPECT_EQ(started.rooms, (std::vector<RoomInfo*>{Room(3), Room(2), Room(1)}));
    // Checked after the extra three seconds, so a second post caused by a later escaper would show
    // up here.
    EXPECT_EQ(escapes.count, 1);
    EXPECT_EQ(settled.count, 1);
    EXPECT_EQ(RunStats::Instance().uprisingsLost, lostBefore + 1);
    ASSERT_FALSE(RunStats::Instance().uprisingResults.empty());
    EXPECT_EQ(RunStats::Instance().uprisingResults.back().room, 3);  // where it began
    EXPECT_FALSE(RunStats::Instance().uprisingResults.back().won);
    // A defeat leaves the level where it was, so the same uprising is fought again.
    EXPECT_EQ(Director().EnemyAttackLevel(), 1);
    EXPECT_EQ(Director().FightState(), EnemyFightState::None);
    EXPECT_TRUE(Attackers().empty());
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Room(i)->State(), ROOM_STATE::NORMAL);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
}

TEST_F(FightScene, WorldChangeMidFightClearsEveryFigure) {
    UnlockRooms(3);
    SoldierInfo* guard = PostGuard(1001, Room(3));
    StartUprising();
    ASSERT_TRUE(RunUntil([&] { return guard->fightState == FightState::Attack; }, 20.0));
    // A copy of the list, taken before the world change empties it, so the released figures can
    // still be inspected.
    std::vector<EnemyView*> views = Attackers();
    SoldierView* figure = FigureOf(guard);
    Send::SendMsg(SendType::NextWorld);
    // No frame runs between the message and these checks, so the clearing has to be finished
    // inside the send itself.
    EXPECT_EQ(Director().FightState(), EnemyFightState::None);
    EXPECT_TRUE(Attackers().empty());
    for (EnemyView* v : views) {
        EXPECT_EQ(v->State, ItemState::None);
        EXPECT_FALSE(v->ItemGO->activeSelf());
    }
    EXPECT_EQ(figure->State, ItemState::None);
    EXPECT_FALSE(figure->ItemGO->activeSelf());
    EXPECT_TRUE(guard->IsMoveBack);
    // The game goes on without the cleared figures.
    host->RunSeconds(2.0);
    for (EnemyView* v : views) EXPECT_FALSE(v->ItemGO->activeSelf());
    // Back in world 1 the attacked room earns again and the next uprising can start there.
    Send::SendMsg(SendType::PreWorld);
    host->RunSeconds(1.0);
    EXPECT_EQ(Room(3)->State(), ROOM_STATE::NORMAL);
    StartUprising();
    EXPECT_EQ(Director().FightState(), EnemyFightState::Attack);
    EXPECT_EQ(Room(3)->State(), ROOM_STATE::FIGHT);
}

}  // namespace
}  // namespace warden
