// Windows of any shape keep the game whole: the main screen and the room panels in view lie
// inside the 9:16 game area, and a tap at a window pixel reaches the button drawn there.
#include "main_screen_test_support.h"

#include "economy/battle_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "scene/room_ui.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"

#include <string>

namespace warden::testing {
namespace {

// Runs the main screen once for each window size in the list at the end and offers helpers that
// work in window pixels, the space in which the player sees and taps.
class WindowSizeTest : public MainScreenTest, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    void SetUp() override {
        // The size has to be in `setup` before the base SetUp runs, so that the screen starts with
        // it.
        setup.windowSize = GetParam();
        MainScreenTest::SetUp();
    }

    // Calls `fn(object, rect in window pixels)` for every drawn widget under `root`.
    template <class Fn>
    void EachDrawn(engine::GameObject& root, Fn&& fn) {
        // An inactive object ends the walk for its whole subtree, because nothing below it is
        // drawn.
        if (!root.activeInHierarchy()) return;
        const auto* rect = root.GetComponent<engine::RectTransform>();
        engine::Rect px;
        const bool drawn = root.GetComponent<engine::Image>() || root.GetComponent<engine::Text>();
        if (rect && drawn && engine::UiInput::Instance().ScreenRect(*rect, px)) {
            // Only the corner is converted; width and height are taken over unchanged, which holds
            // while one unit of the game area is one window pixel.
            const engine::Vec2 at = host->gameArea().ToWindow({px.x, px.y});
            fn(root, engine::Rect{at.x, at.y, px.width, px.height});
        }
        // `fn` is passed on as an lvalue and not forwarded, because it is called again for every
        // later child.
        for (int i = 0; i < root.childCount(); ++i) EachDrawn(*root.child(i), fn);
    }
    static std::string PathOf(const engine::GameObject& go) {
        std::string path = go.name();
        for (const engine::GameObject* g = go.parent(); g; g = g->parent()) path = g->name() + "/" + path;
        return path;
    }
    // Taps the window pixel where the button is drawn, through the host's pointer path.
    void TapDrawn(engine::Button* button) {
        // A fatal check here leaves only this helper. The calling test is marked as failed but
        // carries on.
        ASSERT_NE(button, nullptr);
        engine::Rect px;
        ASSERT_TRUE(engine::UiInput::Instance().ScreenRect(*button->gameObject().GetComponent<engine::RectTransform>(), px));
        // The tap is only queued, so frames must run before a caller can read its effect.
        host->QueueTap(host->gameArea().ToWindow(px.center()));
        host->RunFrames(3);
    }
};

TEST_P(WindowSizeTest, EveryWidgetLiesInTheGameAreaAndTapsLandOnWhatIsDrawn) {
    UnlockRooms(2);
    const engine::GameArea& area = host->gameArea();
    const engine::Vec2 window = GetParam();
    // For a 1600x900 window the height limits the area: 900 * 9 / 16 is about 506 pixels of width,
    // and the rest becomes bars.
    ASSERT_EQ(area, engine::GameArea::Fit(window, 9, 16));
    EXPECT_TRUE(area.width == window.x || area.height == window.y) << "the area fills one side";
    // One pixel of tolerance absorbs rounding between layout and window pixels.
    constexpr float kSlack = 1.f;
    const auto inside = [&](const engine::Rect& r, bool vertically) {
        const bool across = r.x >= area.x - kSlack && r.x + r.width <= area.x + area.width + kSlack;
        const bool up = r.y >= area.y - kSlack && r.y + r.height <= area.y + area.height + kSlack;
        return across && (!vertically || up);
    };

    int checked = 0;
    EachDrawn(Main()->gameObject(), [&](engine::GameObject& go, const engine::Rect& r) {
        ++checked;
        EXPECT_TRUE(inside(r, true)) << PathOf(go) << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    });
    // Makes sure the walk met real widgets, since the checks inside the callback pass when it is
    // never called.
    EXPECT_GT(checked, 8);
    // The room panels scroll up and down with the prison; across, each in view stays whole.
    for (int position = 1; position <= 3; ++position) {
        RoomView* view = RoomViewMgr::Instance().GetUseRoomViewFromInfo(Room(1, position));
        ASSERT_NE(view, nullptr) << position;
        EachDrawn(*view->Panel().ItemGO, [&](engine::GameObject& go, const engine::Rect& r) {
            const float middle = r.y + r.height / 2;
            // A widget whose middle is above or below the area is scrolled out and is skipped. One
            // that is cut by the edge but has its middle inside is still checked across.
            if (middle < area.y || middle > area.y + area.height) return;
            EXPECT_TRUE(inside(r, false)) << PathOf(go) << " at " << r.x << " width " << r.width;
        });
    }

    RoomInfo* first = Room(1, 1);
    // One coin more than the price makes the upgrade affordable whatever the room costs.
    CurrencyMgr::Instance().AddCoin(first->upgradePrice + 1);
    Run(0.1f);
    // Read before the tap, so the check is on the difference and not on a fixed level.
    const int level = first->roomData->GetUpgradeTime();
    TapDrawn(RoomViewMgr::Instance().GetUseRoomViewFromInfo(first)->Panel().btnUpgrade);
    EXPECT_EQ(first->roomData->GetUpgradeTime(), level + 1) << "the room's upgrade button";
    TapDrawn(Main()->btnUpgradeType);
    EXPECT_EQ(BattleMgr::Instance().UpgradeType(), UPGRADE_TYPE::X10) << "the step button";
    // A tap in the bars reaches nothing.
    if (area.x > 2) host->QueueTap({area.x / 2, area.y + area.height - 20});
    // Aims at the middle of the strip beyond the area. A 540x960 window is exactly 9:16 and has no
    // bars, so neither tap is queued there.
    if (area.y > 2) host->QueueTap({area.x + area.width / 2, area.y + area.height + (window.y - area.y - area.height) / 2});
    host->RunFrames(4);
    // The earlier tap left the step at X10, so a tap that leaked through to the step button would
    // show up as another value.
    EXPECT_EQ(BattleMgr::Instance().UpgradeType(), UPGRADE_TYPE::X10);
}

// One size fits exactly, 400x1024 and 300x1200 are too narrow and leave bars in height, and
// 800x700 and 1600x900 are too wide and leave bars at the sides.
INSTANTIATE_TEST_SUITE_P(Windows, WindowSizeTest,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{400, 1024}, engine::Vec2{800, 700},
                                           engine::Vec2{1600, 900}, engine::Vec2{300, 1200}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& size) {
                             // Test names may hold only letters, digits and underscores, so the
                             // floats are cut to integers: "540x960" and not
                             // "540.000000x960.000000".
                             return std::to_string(static_cast<int>(size.param.x)) + "x" +
                                    std::to_string(static_cast<int>(size.param.y));
                         });

}  // namespace
}  // namespace warden::testing
