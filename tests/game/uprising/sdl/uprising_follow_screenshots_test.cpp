// Pictures for docs/screenshots/: an uprising with no guard in world 1's three open rooms,
// drawn offscreen at phone size (540x960) each time the camera has reached the fight, room
// after room, and the gate the attackers escape through. It runs only with
// WARDEN_SCREENSHOT_DIR set and keeps the frames there as Uprising_room<k>.png and
// Uprising_gate.png.
#include "framework/send.h"
#include "scene/camera_view_mgr.h"
#include "uprising/enemy_mgr.h"

#include "game/offscreen_game.h"

#include <string>
#include <vector>

namespace {

using namespace warden;

class UprisingFollowScreenshots : public warden::testing::OffscreenGame {
protected:
    void SetUp() override {
        if (ScreenshotDir().empty()) GTEST_SKIP() << "set WARDEN_SCREENSHOT_DIR to draw the pictures";
        Boot(ScreenshotDir());
    }
};

TEST_F(UprisingFollowScreenshots, TheCameraOnTheFightFromRoomToRoom) {
    for (int position = 1; position <= 3; ++position) Unlock(position);
    Frames(60);
    CloseAll();
    Frames(300);  // prisoners settle in

    EnemyMgr& director = EnemyMgr::Instance();
    director.SetEnemyAttackLevel(3);
    Send::SendMsg(SendType::TryStartFight, 0.0, 0, false);
    ASSERT_EQ(director.fightFloor, Room(3));
    CameraViewMgr& camera = CameraViewMgr::Instance();
    std::vector<std::string> taken;
    float shotAt = camera.TargetPos().x + 1.f;  // none yet
    for (int frame = 0; frame < 120 * 60 && !WindowMgr::Instance().IsOpen("FightFailedWindow"); ++frame) {
        host->Step();
        CloseAll();
        const float target = camera.TargetPos().x;
        if (camera.IsStartFight() || target == shotAt) continue;
        // The move has ended: a few frames for the attackers to walk into view.
        Frames(20);
        shotAt = target;
        const std::string name = target == CameraViewMgr::calcHeigh
                                     ? "Uprising_gate"
                                     : "Uprising_room" + std::to_string(director.fightFloor->roomData->refGenerator->NameIndex);
        Capture(name);
        taken.push_back(name);
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"Uprising_room3", "Uprising_room2", "Uprising_room1", "Uprising_gate"}));
}

}  // namespace
