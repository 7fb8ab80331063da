// The boost countdown under the gold counter: shown only while a boost runs, sized to its
// rows, counting down once per second.
#include "main_screen_test_support.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "framework/send.h"

namespace warden::testing {
namespace {

class TimePanelProxyTest : public MainScreenTest {
protected:
    TimePanelProxy& Panel() { return Main()->timePanelProxy; }
    TimeProgressView& Row() { return Panel().viewList.front(); }
    float RowHeight() { return Panel().gridLayout->cellSize.y + Panel().gridLayout->spacing.y; }
};

TEST_F(TimePanelProxyTest, HiddenUntilABoostRunsThenCountsDownAndGoesWhenItEnds) {
    ASSERT_EQ(Panel().viewList.size(), 1u);
    ASSERT_NE(Panel().rectTr, nullptr);
    ASSERT_NE(Panel().gridLayout, nullptr);
    EXPECT_TRUE(Panel().gameObject()->activeSelf());
    EXPECT_FALSE(Row().ItemGO->activeSelf());
    EXPECT_FLOAT_EQ(Panel().rectTr->sizeDelta.y, 0.f);

    Send::SendMsg(SendType::OpenBoost);
    EXPECT_TRUE(Row().IsShow);
    EXPECT_TRUE(Row().ItemGO->activeSelf());
    EXPECT_EQ(Row().txtTime->text, "05:00");
    EXPECT_FLOAT_EQ(Panel().rectTr->sizeDelta.y, RowHeight());

    Run(90.f);
    // Refreshed once a second, so the text is at most a second behind the boost.
    const std::string t = Row().txtTime->text;
    EXPECT_TRUE(t == "03:30" || t == "03:31") << t;

    Run(211.f);
    EXPECT_FALSE(RoomMgr::Instance().BoostOpen());
    EXPECT_FALSE(Row().IsShow);
    EXPECT_FALSE(Row().ItemGO->activeSelf());
    EXPECT_FLOAT_EQ(Panel().rectTr->sizeDelta.y, 0.f);
}

TEST_F(TimePanelProxyTest, ABoostStartedAgainShowsItsFullTimeAtOnce) {
    Send::SendMsg(SendType::OpenBoost);
    Run(30.f);
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_EQ(Row().txtTime->text, "05:00");
    EXPECT_FLOAT_EQ(Panel().rectTr->sizeDelta.y, RowHeight()) << "one row, whatever the number of starts";
}

}  // namespace
}  // namespace warden::testing
