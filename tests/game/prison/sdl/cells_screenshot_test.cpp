// A picture for docs/screenshots/: world 1's cell block at level 50, its five prisoners
// strolling behind the bars, drawn offscreen at phone size (540x960) with the camera
// scrolled onto the cells. It runs only with WARDEN_SCREENSHOT_DIR set and keeps the frame
// there as cells_bars.png.
#include "economy/room_data.h"
#include "engine/core/random.h"
#include "framework/send.h"
#include "scene/camera_view_mgr.h"

#include "game/offscreen_game.h"

#include <string>
#include <vector>

namespace {

using namespace warden;

class CellsScreenshot : public warden::testing::OffscreenGame {
protected:
    void SetUp() override {
        if (ScreenshotDir().empty()) GTEST_SKIP() << "set WARDEN_SCREENSHOT_DIR to draw the picture";
        engine::Random::Seed(4);  // a stroll that leaves a prisoner behind the bars of each cell
        Boot(ScreenshotDir());
    }
};

TEST_F(CellsScreenshot, PrisonersBehindTheBars) {
    for (int position = 1; position <= 3; ++position) Unlock(position);
    RoomInfo* cells = Room(2);
    cells->roomData->Upgrade(50 - cells->roomData->GetUpgradeTime());
    Send::SendMsg(SendType::UpgradeRoomLevel, cells);
    Frames(60);
    CloseAll();
    // Scrolled down to the cells, as a player would with the wheel; then the prisoners stroll.
    CameraViewMgr& camera = CameraViewMgr::Instance();
    for (int i = 0; i < 100 && camera.TargetPos().x > CameraViewMgr::RoomCenterX(2); ++i) {
        camera.OnWheel(-1.f);
        Frames(1);
    }
    Frames(300);
    Capture("cells_bars");
}

}  // namespace
