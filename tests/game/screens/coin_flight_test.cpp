// Coins fly into the gold counter when gold lands: from the flying bonus's window, the
// offline earnings and a victory's prize, over the windows, with the counter holding its
// number until the first coin lands; the coins are a fixed pool, reused flight after flight.
#include "main_screen_test_support.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/tool_mgr.h"
#include "framework/util.h"
#include "screens/anim_text.h"
#include "screens/coin_flight_view.h"
#include "screens/fly_reward_window.h"
#include "screens/offline_window.h"
#include "screens/uprising_windows.h"
#include "uprising/enemy_mgr.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace warden::testing {
namespace {

// Launches coins from three different windows and follows them into the gold counter, comparing
// screen positions, the counter's text and the real gold as time runs. One loop takes the windows
// in turn through the same timeline: open, note the starting values, collect, then sample the
// flight at fixed moments until the coins have landed. The helpers turn scene objects into screen
// points so that distances can be compared. The coin pool and its arrival count live on between
// the rounds, so arrivals are checked as a difference.
class CoinFlightTest : public MainScreenTest {
protected:
    static CoinFlightView& Coins() { return *CoinFlightView::Instance(); }
    // Gives (-1, -1) for a null object or one without a screen rectangle. A non-null object must
    // carry a RectTransform, since the component is dereferenced unchecked.
    static engine::Vec2 CentreOf(const engine::GameObject* go) {
        engine::Rect r;
        if (!go || !engine::UiInput::Instance().ScreenRect(*go->GetComponent<engine::RectTransform>(), r)) return {-1, -1};
        return r.center();
    }
    // Screen position of the first coin still on its way.
    static engine::Vec2 FirstFlyingCoin() {
        // Takes the lowest pool index still active, so the answer may move to another coin once
        // the earlier one has landed.
        for (int i = 0; i < CoinFlightView::kMaxCoins; ++i)
            if (Coins().coin(i)->activeSelf()) return CentreOf(Coins().coin(i));
        return {-1, -1};
    }
    static float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    static std::string Counter() { return Main()->txtGold->text; }
};

TEST_F(CoinFlightTest, GoldThatLandsFliesFromWhereItWasShownIntoTheCounter) {
    ASSERT_NE(CoinFlightView::Instance(), nullptr);
    const engine::GameObject* counterCoin = Util::GetChildControl(&Main()->gameObject(), "Root/COINS/imgCoin");
    struct Case {
        const char* what;
        std::function<const engine::GameObject*()> open;  // opens the window, returns where the gold is shown
        std::function<void()> collect;
        double gold;  // what lands
    };
    EnemyMgr& director = EnemyMgr::Instance();
    const Case cases[] = {
        {"the flying bonus's cash",
         [] {
             FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 5000);
             return &FlyRewardWindow::Instance()->imgIcon->gameObject();
         },
         [] { ASSERT_TRUE(Tap(FlyRewardWindow::Instance()->btnCollect)); }, 5000},
        {"the offline earnings",
         [] {
             WindowMgr::Instance().OpenWindow<OfflineWindow>();
             OfflineWindow::Instance()->SetData(300, 123456);
             return Util::GetChildControl(&OfflineWindow::Instance()->gameObject(), "Root/Reward/imgCoin");
         },
         [] { ASSERT_TRUE(Tap(OfflineWindow::Instance()->btnCollect)); }, 123456},
        {"a victory's prize",
         [&director] {
             director.RewardGold = 48250;
             WindowMgr::Instance().OpenWindow<FightWinWindow>();
             return &FightWinWindow::Instance()->rewardProxy->GoldIcon()->gameObject();
         },
         [] { ASSERT_TRUE(Tap(FightWinWindow::Instance()->btnOpen)); }, 0},  // no uprising won: nothing is paid
    };
    // The pool's pointers are noted before the first flight and compared after the last, which
    // shows that no coin was replaced on the way.
    std::vector<const engine::GameObject*> pool;
    for (int i = 0; i < CoinFlightView::kMaxCoins; ++i) pool.push_back(Coins().coin(i));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::GameObject* source = c.open();
        ASSERT_NE(source, nullptr);
        // The window has to finish opening before the source is measured, or the starting point
        // would belong to a panel still moving.
        Run(0.5f);
        const engine::Vec2 from = CentreOf(source);
        const std::string before = Counter();
        const double gold = CurrencyMgr::Instance().Gold();
        const int arrived = Coins().arrivals();
        c.collect();
        // The advertisement's reward comes a moment after it: the coins leave with the gold.
        for (int i = 0; i < 60 && Coins().flying() == 0; ++i) host->Step();
        // The loop above stops at the first step with coins in the air, so the whole flight is
        // still out and none has landed.
        EXPECT_EQ(Coins().flying(), CoinFlightView::kCoinsPerFlight);
        EXPECT_TRUE(Coins().awaitingFirst());
        // The expected sum is rounded to a whole number: 100.4 held and 5000 won make 5100. The
        // victory row adds 0.
        EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), std::nearbyint(gold + c.gold)) << "the gold lands with them";
        Run(0.1f);
        EXPECT_LT(Distance(FirstFlyingCoin(), from), 80.f) << "the coins burst out where the gold was shown";
        Run(0.4f);
        // Half a second into the flight the gold itself has already changed, yet the text must
        // still be the old one.
        EXPECT_EQ(Counter(), before) << "the counter waits for the first coin";
        // Measured at 0.5 s and again at 0.7 s. The comparison needs a coin in the air both times,
        // because FirstFlyingCoin gives (-1, -1) when there is none.
        const float halfway = Distance(FirstFlyingCoin(), CentreOf(counterCoin));
        Run(0.2f);
        EXPECT_LT(Distance(FirstFlyingCoin(), CentreOf(counterCoin)), halfway) << "on their way to the counter";
        Run(1.5f);
        EXPECT_EQ(Coins().flying(), 0);
        EXPECT_EQ(Coins().arrivals(), arrived + CoinFlightView::kCoinsPerFlight) << "every coin reached the counter";
        EXPECT_EQ(Counter(), ToolMgr::ACNum(CurrencyMgr::Instance().Gold(), false, 3)) << "and it counted on";
        // The next round opens another window and measures its icon, so this one is closed and
        // given time to go.
        CloseOtherWindows();
        Run(0.5f);
    }
    for (int i = 0; i < CoinFlightView::kMaxCoins; ++i) EXPECT_EQ(Coins().coin(i), pool[static_cast<size_t>(i)]);
}

}  // namespace
}  // namespace warden::testing
