// The chest window driven by taps: keys, chests that open once, the collect and key
// advertisement buttons, the ninth chest, and the coin burst of gold prizes.
#include "screen_test_support.h"

#include "engine/anim/animator.h"
#include "engine/ui/graphic.h"
#include "framework/object_pool.h"
#include "screens/reward_soldier_window.h"

#include <gtest/gtest.h>

namespace warden::testing {
namespace {

// The fixture bears the name of the window it tests, so the window class has to be written as
// warden::RewardSoldierWindow inside this namespace.
class RewardSoldierWindow : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AddThreeGuards();
        StartGame();
        ObjectPool::Instance().Init();
        UnlockRooms({1, 2, 3});
        Own(Guard(1001));
        // Draws that never fall below 3: gold, except the third chest, which must give a guard
        // experience; gold prizes of 10 seconds of income.
        SoldierMgr::Instance().chestDraw = [](int lo, int hi) { return lo == 8 ? 10 : hi == 9 ? 5 : lo; };
        // Comes last, so that the set is prepared and shown with the rooms, the owned guard and
        // the fixed draws already in place.
        window = OpenSet();
    }
    // SetChestData has to go out before the window opens, as it prepares the set and its three
    // keys. Settle then lets the opening animation finish before a test taps.
    warden::RewardSoldierWindow* OpenSet() {
        Send::SendMsg(SendType::SetChestData);
        WindowMgr::Instance().OpenWindow<warden::RewardSoldierWindow>();
        Settle();
        return warden::RewardSoldierWindow::Instance();
    }
    RewardSoliderView& Chest(int i) const { return *window->itemProxyList.at(static_cast<size_t>(i)); }
    // Counts the key icons on screen, not the manager's KeyCount, so tests can compare the two.
    int ShownKeys() const {
        int n = 0;
        for (const engine::GameObject* key : window->keyList) n += Shown(key) ? 1 : 0;
        return n;
    }
    // The key advertisement, watched to the end.
    void WatchKeyAd() {
        // A failed ASSERT leaves only this helper, not the calling test. The outcome comes from
        // ads->nextOutcome, so a caller that changed it has to set Complete again first.
        ASSERT_TRUE(Tap(window->btnAdKey));
        EXPECT_EQ(ads->lastPlacement, "add_key");
        Settle();
    }
    // Counts the active coin effects directly under the pool's transform. The name must match
    // exactly, with the suffix of a spawned copy, and inactive objects are left out because they
    // are not playing.
    static int CoinBursts() {
        int n = 0;
        engine::Transform* pool = ObjectPool::Instance().PoolTrans();
        for (int i = 0; i < pool->childCount(); ++i) {
            const engine::GameObject& go = pool->GetChild(i)->gameObject();
            n += go.name() == "FX_getCoin2(Clone)" && go.activeSelf() ? 1 : 0;
        }
        return n;
    }

    // Not owned; OpenSet returns the current instance, and a test that opens a second set has to
    // store it again.
    warden::RewardSoldierWindow* window = nullptr;
};

TEST_F(RewardSoldierWindow, AFreshSetShowsNineClosedChestsAndThreeKeys) {
    ASSERT_EQ(window->itemProxyList.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Chest(i).Index, i);
        EXPECT_TRUE(Shown(Chest(i).ItemGO));
        EXPECT_FALSE(Chest(i).isOpen);
        EXPECT_TRUE(Chest(i).btnChest->interactable);
    }
    // The template the chests are made from stays hidden and is not one of the nine.
    EXPECT_FALSE(Shown(window->itemTemplate));
    EXPECT_TRUE(Shown(&window->keyTR->gameObject()));
    EXPECT_EQ(ShownKeys(), 3);
    EXPECT_FALSE(Shown(window->btnCollect));
    EXPECT_FALSE(Shown(window->btnAdKey));
}

TEST_F(RewardSoldierWindow, ATappedChestShowsItsPrizeAndCannotBeTappedAgain) {
    const double gold = Gold().Gold();
    ASSERT_TRUE(Tap(Chest(4).btnChest));
    EXPECT_EQ(SoldierMgr::Instance().KeyCount, 2);
    EXPECT_TRUE(Chest(4).isOpen);
    EXPECT_EQ(Chest(4).animatorChest->currentState(), "Open");
    EXPECT_EQ(Chest(4).txtCount->text, SoldierMgr::Instance().LastChestReward.StrCount);
    EXPECT_NE(Chest(4).imgIcon->sprite, nullptr);  // the coin
    EXPECT_GT(Gold().Gold(), gold);
    EXPECT_EQ(ShownKeys(), 2);
    EXPECT_FALSE(Chest(4).btnChest->interactable);
    // The button is no longer interactable, so the tap itself fails, and the key count below shows
    // that no second key was spent.
    EXPECT_FALSE(Tap(Chest(4).btnChest));
    EXPECT_EQ(SoldierMgr::Instance().KeyCount, 2);
    for (int i : {0, 3, 5, 8}) EXPECT_FALSE(Chest(i).isOpen);
}

TEST_F(RewardSoldierWindow, KeysRunOutThenTheAdvertisementRefillsThem) {
    // Three taps use up all three keys, and the third prize is the guard experience fixed in
    // SetUp.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(Chest(i).btnChest));
    EXPECT_TRUE(SoldierMgr::Instance().isRewardSoldier);  // the third gave guard experience
    EXPECT_EQ(Chest(2).txtCount->text, SoldierMgr::Instance().LastChestReward.StrCount);
    // With no keys left, the key row gives way to the collect and advertisement buttons.
    EXPECT_FALSE(Shown(&window->keyTR->gameObject()));
    EXPECT_TRUE(Shown(window->btnCollect));
    EXPECT_TRUE(Shown(window->btnAdKey));

    // Without keys a chest tap does nothing, and the chest stays tappable.
    MsgRecorder rec{SendType::OpenChest};
    // The tap does reach the button, unlike one on an opened chest; it is the missing key that
    // stops it, before OpenChest is sent.
    EXPECT_TRUE(Tap(Chest(5).btnChest));
    EXPECT_EQ(rec.Count(SendType::OpenChest), 0);
    EXPECT_FALSE(Chest(5).isOpen);
    EXPECT_TRUE(Chest(5).btnChest->interactable);

    // An advertisement not watched to the end grants nothing.
    ads->nextOutcome = ScriptedAdNetwork::Outcome::CloseEarly;
    ASSERT_TRUE(Tap(window->btnAdKey));
    Settle();
    EXPECT_EQ(SoldierMgr::Instance().KeyCount, 0);
    EXPECT_TRUE(Shown(window->btnAdKey));

    ads->nextOutcome = ScriptedAdNetwork::Outcome::Complete;
    WatchKeyAd();
    EXPECT_EQ(SoldierMgr::Instance().KeyCount, 3);
    EXPECT_EQ(ShownKeys(), 3);
    EXPECT_FALSE(Shown(window->btnAdKey));
    EXPECT_FALSE(Shown(window->btnCollect));
    EXPECT_TRUE(Chest(0).isOpen);  // the opened chests stay open
}

TEST_F(RewardSoldierWindow, TheNinthChestGivesTheBestGuardAndOnlyCollectRemains) {
    // Taken before the first chest opens, so the checks below are about the guard this set
    // promised.
    SoldierInfo* best = SoldierMgr::Instance().BestReward.soldierInfo;
    ASSERT_NE(best, nullptr);
    ASSERT_FALSE(best->IsSoldierUnlock());
    for (int i = 0; i < 9; ++i) {
        // Three keys for nine chests: they run out before chests 3 and 6, so two advertisements
        // are watched.
        if (SoldierMgr::Instance().KeyCount == 0) WatchKeyAd();
        ASSERT_TRUE(Tap(Chest(i).btnChest)) << i;
    }
    EXPECT_EQ(SoldierMgr::Instance().OpenCount, 9);
    EXPECT_TRUE(best->IsSoldierUnlock());
    EXPECT_TRUE(IsOpen("SoldierDataWindow"));  // "New Guard!"
    // The new guard window is closed first, so that the chest window is the one left to tap.
    WindowMgr::Instance().CloseWindow("SoldierDataWindow");
    Settle();
    EXPECT_TRUE(Shown(window->btnCollect));
    // The keys are at zero again, but no chest is left to spend one on, so no more are offered.
    EXPECT_FALSE(Shown(window->btnAdKey));

    ASSERT_TRUE(Tap(window->btnCollect));
    Settle();
    EXPECT_FALSE(IsOpen("RewardSoldierWindow"));

    // The next set starts with every chest closed again.
    window = OpenSet();
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(Chest(i).isOpen);
        EXPECT_TRUE(Chest(i).btnChest->interactable);
        EXPECT_EQ(Chest(i).animatorChest->currentState(), "Idle");
    }
    // Still nine, so the second set reuses the chest views instead of adding nine more.
    EXPECT_EQ(window->itemProxyList.size(), 9u);
    EXPECT_EQ(ShownKeys(), 3);
}

TEST_F(RewardSoldierWindow, GoldBurstsIntoCoinsAMomentAfterTheChestOpens) {
    ASSERT_TRUE(Tap(Chest(0).btnChest));  // gold
    // The burst is delayed: there is none after 0.6 s and one after 0.7 s, and the handle of the
    // delay is empty again afterwards.
    RunGame(0.6f, 0.05f);
    EXPECT_EQ(CoinBursts(), 0);
    RunGame(0.1f, 0.05f);
    EXPECT_EQ(CoinBursts(), 1);
    EXPECT_FALSE(Chest(0).CoDelay);

    ASSERT_TRUE(Tap(Chest(1).btnChest));  // gold
    ASSERT_TRUE(Tap(Chest(2).btnChest));  // the third: guard experience, no coins
    EXPECT_NE(SoldierMgr::Instance().LastChestReward.IconName, "Gold");
    RunGame(1.f, 0.05f);
    // One burst from chest 0, still active, and one from chest 1; the experience prize adds none.
    EXPECT_EQ(CoinBursts(), 2);
}

TEST_F(RewardSoldierWindow, APrizeWithoutIconIsReportedAndOpensEmpty) {
    // Has to exist before the call, or the error would be logged unseen.
    engine::LogCapture cap;
    // Calls the view directly with an empty icon name, which the draws set up above do not
    // produce. The error is reported, yet the chest still opens and shows its count.
    Chest(6).OpenChest("", "5");
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "IconName is null!"));
    EXPECT_TRUE(Chest(6).isOpen);
    EXPECT_EQ(Chest(6).imgIcon->sprite, nullptr);
    EXPECT_EQ(Chest(6).txtCount->text, "5");
}

}  // namespace
}  // namespace warden::testing
