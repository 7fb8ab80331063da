// The flying bonus's window: what each offer shows, and that only a watched advertisement
// pays it.
#include "main_screen_test_support.h"

#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "screens/fly_reward_window.h"

namespace warden::testing {
namespace {

// Opens the flying bonus's window with either offer and checks its look, then its payment through
// a scripted ad network. Open shows the window and waits for it to grow in, after which the tests
// tap its buttons and let time pass for the reward. Whether something was paid is read outside the
// window, as gold in CurrencyMgr and as the boost in RoomMgr. An ad that is not watched to the end
// must leave both the window and the gold as they were.
class FlyRewardWindowTest : public MainScreenTest {
protected:
    static FlyRewardWindow& Win() { return *FlyRewardWindow::Instance(); }
    static bool IsOpen() { return WindowMgr::Instance().IsOpen("FlyRewardWindow"); }
    void Open(FlyRewardType type, double reward) {
        FlyRewardWindow::OpenWindow(type, reward);
        Run(0.4f);
    }
};

TEST_F(FlyRewardWindowTest, EachOfferShowsItsOwnTextsIconAndButton) {
    struct Case {
        FlyRewardType type;
        const char* title;
        const char* icon;
        bool coin;
    };
    const Case cases[] = {{FlyRewardType::Coin, "Free Cash", "UI/coin_34", true},
                          {FlyRewardType::Boost, "Boost", "UI/energy", false}};
    for (const Case& c : cases) {
        FlyRewardWindow::OpenWindow(c.type, 12345);
        // Read before any frame has run, while the opening animation still stands at its start.
        EXPECT_EQ(Win().bg->localScale(), engine::Vec3::Zero()) << "the panel grows in";
        Run(0.35f);
        EXPECT_EQ(Win().bg->localScale(), engine::Vec3::One());
        EXPECT_EQ(Win().txtTitle->text, c.title);
        EXPECT_EQ(Win().imgIcon->sprite, engine::AssetStore::Instance().FindAtlasSprite(c.icon));
        // Two missing sprites would compare equal in the line above, so the icon must also exist.
        EXPECT_NE(Win().imgIcon->sprite, nullptr) << c.icon;
        EXPECT_EQ(Shown(Win().txtReward), c.coin);
        EXPECT_EQ(Shown(Win().btnCollect), c.coin);
        EXPECT_EQ(Shown(Win().txtDesc), !c.coin);
        EXPECT_EQ(Shown(Win().btnBoost), !c.coin);
        if (c.coin) {
            // 12345 is 12.345 thousand, shown with two decimals. The boost row is given the same
            // number but shows its description instead.
            EXPECT_EQ(Win().txtReward->text, "12.35K");
        } else {
            EXPECT_EQ(Win().txtDesc->text, "Double Income FOR 5 MIN!");
        }
        ASSERT_TRUE(Tap(Win().btnClose));
        Run(0.3f);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(FlyRewardWindowTest, AWatchedAdvertisementPaysTheGoldAndCloses) {
    const double before = CurrencyMgr::Instance().Gold();
    Open(FlyRewardType::Coin, 5000);
    ASSERT_TRUE(Tap(Win().btnCollect));
    EXPECT_EQ(ads->lastPlacement, "fly");
    Run(0.2f);  // the reward arrives a moment after the ad
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before + 5000);
    EXPECT_FALSE(IsOpen());
}

TEST_F(FlyRewardWindowTest, AWatchedAdvertisementStartsTheBoostAndCloses) {
    Open(FlyRewardType::Boost, 0);
    // Without this check a boost already running would make the test pass with nothing granted.
    ASSERT_FALSE(RoomMgr::Instance().BoostOpen());
    ASSERT_TRUE(Tap(Win().btnBoost));
    Run(0.2f);
    EXPECT_TRUE(RoomMgr::Instance().BoostOpen());
    EXPECT_FALSE(IsOpen());
}

TEST_F(FlyRewardWindowTest, NoRewardWithoutAWatchedAdvertisementAndTheWindowStays) {
    using Outcome = ScriptedAdNetwork::Outcome;
    const double before = CurrencyMgr::Instance().Gold();
    Open(FlyRewardType::Coin, 5000);
    // The same open window is tapped for both outcomes, so the button must work again after a
    // failed attempt.
    for (Outcome outcome : {Outcome::FailToShow, Outcome::CloseEarly}) {
        ads->nextOutcome = outcome;
        ASSERT_TRUE(Tap(Win().btnCollect));
        Run(0.2f);
        EXPECT_TRUE(IsOpen());
    }
    // The third way to get no reward: no rewarded ad is ready, whatever outcome is scripted.
    ads->rewardedLoaded = false;
    ASSERT_TRUE(Tap(Win().btnCollect));
    Run(0.2f);
    EXPECT_TRUE(IsOpen());
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before);

    ASSERT_TRUE(Tap(Win().btnClose));  // closing grants nothing either
    Run(0.3f);
    EXPECT_FALSE(IsOpen());
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before);
    EXPECT_FALSE(RoomMgr::Instance().BoostOpen());
}

}  // namespace
}  // namespace warden::testing
