// A lost uprising walks through the whole prison: a level-1 guard alone in one room against a
// far stronger uprising dies, and the attackers pass through every room below it and escape,
// whichever room kind the guard stood in and wherever the bodies fell.
#include "boot/run_stats.h"
#include "economy/room_data.h"
#include "engine/core/log.h"
#include "framework/window_mgr.h"

#include "fight_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace warden {
namespace {

class FightPassage : public testing::FightGame, public ::testing::WithParamInterface<int> {
protected:
    // Rooms 1..count of world 1, barriers bought and opened on the way.
    void UnlockRoomsThroughBarriers(int count) {
        CurrencyMgr& gold = CurrencyMgr::Instance();
        for (int i = 1; i <= count; ++i) {
            RoomInfo* room = Room(i);
            if (room->State() == ROOM_STATE::UNLOCKING) {
                gold.AddCoin(room->roomData->UnlockBarrierCost() + 1);
                room->TryUnlockBarrier();
                room->timeStart = 0;  // the countdown is over
                Frames(70);
                room->TryOpenBarrier();
            }
            gold.AddCoin(room->roomData->UnlockRoomCost() + 1);
            room->TryUnlockRoom();
        }
        CurrencyMgr::Instance().SetGold(1000);
    }
    static void CloseWindows() {
        const std::vector<std::string> open = WindowMgr::Instance().openList;
        for (const std::string& name : open)
            if (name != "MainWindow") WindowMgr::Instance().CloseWindow(name);
    }
    struct RoomsAttacked {
        std::vector<RoomInfo*> rooms;
        RoomsAttacked() { Send::RegisterMsg(SendType::RoomStartFight, BroadcastCallBack::Bind<&RoomsAttacked::On>(this)); }
        ~RoomsAttacked() { Send::UnregisterMsg(SendType::RoomStartFight, BroadcastCallBack::Bind<&RoomsAttacked::On>(this)); }
        RoomsAttacked(const RoomsAttacked&) = delete;
        RoomsAttacked& operator=(const RoomsAttacked&) = delete;
        void On(MsgArgs args) { rooms.push_back(Arg<RoomInfo*>(args, 0)); }
    };
};

TEST_P(FightPassage, AGuardAloneLosesAndTheAttackersPassEveryRoomBelowWithoutStalling) {
    const int guardRoom = GetParam();
    engine::LogCapture cap;
    UnlockRoomsThroughBarriers(guardRoom);
    PostGuard(1001, Room(guardRoom));
    CloseWindows();
    Frames(300);  // people walk in and settle
    Director().SetEnemyAttackLevel(21);
    RoomsAttacked attacked;
    const int lostBefore = RunStats::Instance().uprisingsLost;
    StartUprising();

    // Every attacker that is walking keeps moving: none stays within a step of one spot for
    // long while it has a destination (bodies in a doorway must not seal it).
    constexpr float kMaxStill = 3.f;
    constexpr float kStep = 0.3f;
    std::map<const EnemyView*, engine::Vec3> anchor;
    std::map<const EnemyView*, float> still;
    float worstStill = 0.f;
    const bool settled = RunUntil(
        [&] {
            for (EnemyView* v : Attackers()) {
                const bool walking = v->isMove && v->ItemGO->activeInHierarchy() && v->enemyInfo &&
                                     v->enemyInfo->State != EnemyState::Death;
                const engine::Vec3 at = v->Trans->position();
                const auto seen = anchor.find(v);
                if (walking && seen != anchor.end() && (at - seen->second).Length() < kStep) {
                    still[v] += 1.f / 60.f;
                } else {
                    still[v] = 0.f;
                    anchor[v] = at;
                }
                worstStill = std::max(worstStill, still[v]);
            }
            return WindowMgr::Instance().IsOpen("FightFailedWindow") || WindowMgr::Instance().IsOpen("FightWinWindow");
        },
        150.0);
    ASSERT_TRUE(settled) << "the uprising never settled";
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("FightFailedWindow"));
    EXPECT_EQ(RunStats::Instance().uprisingsLost, lostBefore + 1);
    EXPECT_EQ(Director().EnemyAttackLevel(), 21);
    std::vector<RoomInfo*> expected;
    for (int i = guardRoom; i >= 1; --i) expected.push_back(Room(i));
    EXPECT_EQ(attacked.rooms, expected);
    EXPECT_LE(worstStill, kMaxStill);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryRoomKind, FightPassage, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& room) { return "GuardInRoom" + std::to_string(room.param); });

}  // namespace
}  // namespace warden
