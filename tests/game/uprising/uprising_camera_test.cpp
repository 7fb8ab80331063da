// The camera over an uprising in the whole game: it follows the fight from room to room as
// the attackers move on, and then to the gate they escape through; a drag held when the
// fight moves keeps the camera in the player's hands.
#include "engine/scene/camera.h"
#include "engine/ui/ui_input.h"
#include "framework/window_mgr.h"
#include "scene/camera_view_mgr.h"

#include "game/fight/fight_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace warden {
namespace {

class UprisingCamera : public testing::FightGame {
protected:
    void TearDown() override {
        engine::UiInput::Instance().Reset();
        FightGame::TearDown();
    }
    static CameraViewMgr& Cam() { return CameraViewMgr::Instance(); }
    static float CameraX() { return Cam().MainCamera()->transform().position().x; }
    static bool Lost() { return WindowMgr::Instance().IsOpen("FightFailedWindow"); }
};

TEST_F(UprisingCamera, FollowsTheFightDownEveryRoomAndUpToTheGate) {
    UnlockRooms(3);  // no guard anywhere: the attackers pass through every room
    StartUprising();
    ASSERT_EQ(Director().fightFloor, Room(3));
    host->RunSeconds(1.0);
    WindowMgr::Instance().OpenWindow("SettingWindow");  // opened by the player during the fight

    // Each place the camera is sent to, and how far it was from it when sent on.
    std::vector<float> targets{Cam().TargetPos().x};
    std::vector<float> missedBy;
    std::vector<RoomInfo*> fightRooms{Director().fightFloor};
    for (int frame = 0; frame < 120 * 60 && !Lost(); ++frame) {
        const float lastX = CameraX();
        host->Step();
        if (Director().fightFloor && Director().fightFloor != fightRooms.back())
            fightRooms.push_back(Director().fightFloor);
        const float target = Cam().TargetPos().x;
        if (target == targets.back()) continue;
        missedBy.push_back(std::fabs(lastX - targets.back()));
        targets.push_back(target);
        // Sent on the way an uprising's start sends it: a linear 0.65-s move, no drags meanwhile.
        EXPECT_TRUE(Cam().IsStartFight()) << targets.size();
        // Following the fight leaves the player's windows open; the escape closes them.
        EXPECT_EQ(WindowMgr::Instance().IsOpen("SettingWindow"), targets.size() < 4) << targets.size();
        const float before = CameraX();
        host->RunSeconds(0.3);
        EXPECT_TRUE(Cam().IsStartFight());
        EXPECT_NEAR(CameraX(), before + (target - before) * 0.3f / CameraViewMgr::kMoveTime, 0.15f);
    }
    ASSERT_TRUE(Lost());
    EXPECT_EQ(fightRooms, (std::vector<RoomInfo*>{Room(3), Room(2), Room(1)}));
    const std::vector<float> expected{CameraViewMgr::RoomCenterX(3), CameraViewMgr::RoomCenterX(2),
                                      CameraViewMgr::RoomCenterX(1), CameraViewMgr::calcHeigh};
    ASSERT_EQ(targets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(targets[i], expected[i], 1e-4f) << i;
    for (float d : missedBy) EXPECT_LT(d, 1e-3f);  // each room was reached before the next
    host->RunSeconds(1.0);
    EXPECT_NEAR(CameraX(), CameraViewMgr::calcHeigh, 1e-3f);
}

TEST_F(UprisingCamera, ADragHeldWhenTheFightMovesOnKeepsThePlayersControl) {
    UnlockRooms(3);
    StartUprising();
    host->RunSeconds(1.0);  // the start move has ended
    ASSERT_FALSE(Cam().IsStartFight());
    ASSERT_NEAR(CameraX(), CameraViewMgr::RoomCenterX(3), 1e-3f);

    auto& in = engine::UiInput::Instance();
    in.PointerDown({270.f, 500.f});
    host->Step();
    in.PointerMove({270.f, 596.f});  // a tenth of the screen down: a unit up the stack
    host->Step();
    ASSERT_TRUE(Cam().IsDragging());
    const float held = Cam().TargetPos().x;
    ASSERT_GT(held, CameraViewMgr::RoomCenterX(3) + 0.5f);
    ASSERT_TRUE(RunUntil([] { return Director().fightFloor == Room(2); }, 60.0));
    host->Step();
    EXPECT_FALSE(Cam().IsStartFight());
    EXPECT_FLOAT_EQ(Cam().TargetPos().x, held);
    in.PointerMove({270.f, 692.f});  // still the player's: a unit further up
    host->RunSeconds(0.2);
    EXPECT_NEAR(Cam().TargetPos().x, held + 1.f, 1e-3f);
    EXPECT_FALSE(Cam().IsStartFight());
    in.PointerUp({270.f, 692.f});

    // Let go, the next move on is followed again.
    ASSERT_TRUE(RunUntil([] { return Director().fightFloor == Room(1); }, 60.0));
    host->Step();
    EXPECT_TRUE(Cam().IsStartFight());
    EXPECT_NEAR(Cam().TargetPos().x, CameraViewMgr::RoomCenterX(1), 1e-4f);
}

}  // namespace
}  // namespace warden
