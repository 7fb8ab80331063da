// Nothing covers what a player looks at or is about to tap: the boost's x2 chip stays off
// the stars, and the boost countdown sits inside the top bar, so no guard portrait or
// "Level +N" tip of a room scrolling by goes under it.
#include "main_screen_test_support.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/send.h"
#include "framework/util.h"
#include "scene/room_ui.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"

namespace warden::testing {
namespace {

class OverlapTest : public MainScreenTest {
protected:
    static engine::Rect RectOf(const engine::GameObject* go) {
        engine::Rect r{};
        EXPECT_TRUE(go && engine::UiInput::Instance().ScreenRect(*go->GetComponent<engine::RectTransform>(), r));
        return r;
    }
    static bool Touch(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    static bool Inside(const engine::Rect& in, const engine::Rect& out) {
        return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.width <= out.x + out.width + 0.5f &&
               in.y + in.height <= out.y + out.height + 0.5f;
    }
};

TEST_F(OverlapTest, TheBoostChipAndCountdownCoverNothingOfTheRooms) {
    UnlockRooms(3);
    Send::SendMsg(SendType::OpenBoost);
    Run(1.2f);
    for (int position = 1; position <= 3; ++position) {
        SCOPED_TRACE(position);
        RoomUI& panel = RoomViewMgr::Instance().GetUseRoomViewFromInfo(Room(1, position))->Panel();
        ASSERT_TRUE(Shown(panel.txtMul));
        const engine::Rect chip = RectOf(&panel.txtMul->gameObject());
        EXPECT_TRUE(Inside(chip, RectOf(Util::GetChildControl(panel.roomView, "progress")))) << "inside the bar";
        for (engine::GameObject* star : panel.starList) EXPECT_FALSE(Touch(chip, RectOf(star->parent())));
    }
    engine::GameObject* root = &Main()->gameObject();
    engine::GameObject* countdown = Util::GetChildControl(root, "Root/TimeProgress/Boost");
    ASSERT_TRUE(countdown && countdown->activeInHierarchy());
    const engine::Rect topBar = RectOf(Util::GetChildControl(root, "Root/TopBar"));
    EXPECT_TRUE(Inside(RectOf(countdown), topBar)) << "within the bar drawn over the scene";
    EXPECT_FALSE(Touch(RectOf(countdown), RectOf(Util::GetChildControl(root, "Root/COINS")))) << "beside the gold";
}

}  // namespace
}  // namespace warden::testing
