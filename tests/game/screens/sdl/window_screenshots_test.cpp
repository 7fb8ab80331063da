// Every game window of the guard, chest, uprising, offline and tip screens, opened over a
// booted game with real data and drawn offscreen at phone size (540x960). With
// WARDEN_SCREENSHOT_DIR set, the frames are kept there as <window>.png for a look.
#include "economy/room_mgr.h"
#include "engine/assets/asset_store.h"
#include "framework/send.h"
#include "framework/window_mgr.h"
#include "guards/soldier_mgr.h"
#include "screens/choose_soldiers_window.h"
#include "screens/fly_reward_window.h"
#include "screens/msg_tip_window.h"
#include "screens/offline_window.h"
#include "screens/rate_window.h"
#include "screens/reward_soldier_window.h"
#include "screens/soldier_data_window.h"
#include "screens/uprising_windows.h"
#include "services/ad_manager.h"
#include "uprising/enemy_mgr.h"

#include "game/offscreen_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace warden;

// One booted game serves the whole walk, so the guards, director state and rewards set for one
// shot are still there for the next. Shoot closes windows before it opens its own and leaves that
// one open, which lets the test go on using a window after its shot.
class WindowScreenshots : public warden::testing::OffscreenGame {
protected:
    void SetUp() override {
        const fs::path keep = ScreenshotDir();
        // With no directory given, the frames go under the test's temporary directory, so captures
        // and size checks run either way.
        Boot(keep.empty() ? fs::path(::testing::TempDir()) / "warden-window-shots" : keep);
    }

    // Opens the window through `open`, lets it settle and saves the frame as <name>.png.
    void Shoot(const std::string& name, const std::function<void()>& open, const std::string& file = "") {
        // The last shot's window is still open here. The 30 frames give it time to leave the
        // picture before the next one opens.
        CloseAll();
        Frames(30);
        open();
        Frames(45);
        // The window manager knows the window by `name`, while `file` renames just the picture. A
        // window that is not open fails the test but is still captured, so the frame can show what
        // was there instead.
        EXPECT_TRUE(WindowMgr::Instance().IsOpen(name)) << name;
        const fs::path png = dir / ((file.empty() ? name : file) + ".png");
        ASSERT_TRUE(host->Capture(png.string())) << png;
        int w = 0, h = 0;
        ASSERT_TRUE(engine::ReadPngSize(png.string(), w, h));
        EXPECT_EQ(w, 540);
        EXPECT_EQ(h, 960);
    }
};

TEST_F(WindowScreenshots, EveryWindowDrawsOverTheGame) {
    for (int position = 1; position <= 5; ++position) Unlock(position);
    SoldierMgr& roster = SoldierMgr::Instance();
    ASSERT_FALSE(roster.SoldierUseInfoList().empty());  // the fourth room gave the first guard
    // Taken before the other guards are unlocked and without SetData, so the window shows what it
    // picks by itself.
    Shoot("SoldierDataWindow", [] { WindowMgr::Instance().OpenWindow<SoldierDataWindow>(); }, "SoldierDataWindow_new");

    // A roster of five guards, two of them posted, one ready to level up.
    for (int id : {1003, 1007, 1010, 1014}) {
        SoldierInfo* s = roster.Find(id);
        ASSERT_NE(s, nullptr) << id;
        s->SetIsSoldierUnlock(true);
        s->RefreshState();
        // The formula spreads the levels: 1003 % 30 is 13, giving level 16, and 1007, 1010 and
        // 1014 get 20, 23 and 27. RefreshAttribute follows each level change, also when 1010 is
        // moved from 23 to 24 below.
        s->SetSoldierLevel(id % 30 + 3);
        s->RefreshAttribute();
    }
    roster.Find(1010)->SetSoldierLevel(24);
    roster.Find(1010)->RefreshAttribute();
    // Rooms 4 and 2 now have a guard and room 3 has none. The shots below rely on this for their
    // posted and empty variants.
    Room(4)->AddSoldier(roster.Find(1001));
    Room(2)->AddSoldier(roster.Find(1007));
    roster.Find(1003)->AddExp(roster.Find(1003)->upgradeExp + 5);

    Shoot("SoldiersWindow", [] { WindowMgr::Instance().OpenWindow("SoldiersWindow"); });
    Shoot("ChooseSoldiersWindow", [] {
        WindowMgr::Instance().OpenWindow<ChooseSoldiersWindow>();
        // SetData goes through Instance(), so it has to follow OpenWindow.
        ChooseSoldiersWindow::Instance()->SetData(Room(4));
    });
    Shoot("ChooseSoldiersWindow", [] {
        WindowMgr::Instance().OpenWindow<ChooseSoldiersWindow>();
        ChooseSoldiersWindow::Instance()->SetData(Room(3));
    }, "ChooseSoldiersWindow_empty");
    // Three cases of the same window: a guard without a post beside an empty room, a guard with no
    // room at all (nullptr), and a guard beside the room he is posted in.
    Shoot("SoldierDataWindow", [&roster] {
        WindowMgr::Instance().OpenWindow<SoldierDataWindow>();
        SoldierDataWindow::Instance()->SetData(roster.Find(1003), Room(3), false);
    });
    Shoot("SoldierDataWindow", [&roster] {
        WindowMgr::Instance().OpenWindow<SoldierDataWindow>();
        SoldierDataWindow::Instance()->SetData(roster.Find(1010), nullptr, false);
    }, "SoldierDataWindow_abilities");
    Shoot("SoldierDataWindow", [&roster] {
        WindowMgr::Instance().OpenWindow<SoldierDataWindow>();
        SoldierDataWindow::Instance()->SetData(roster.Find(1001), Room(4), false);
    }, "SoldierDataWindow_remove");

    Shoot("RewardSoldierWindow", [] {
        Send::SendMsg(SendType::SetChestData);
        WindowMgr::Instance().OpenWindow<RewardSoldierWindow>();
    });
    // The chest window is still open from its shot. The two captures below call the host directly,
    // because Shoot would close the window and lose the opened chests.
    RewardSoldierWindow* chests = RewardSoldierWindow::Instance();
    chests->itemProxyList.at(0)->OnBtnChestClick();
    chests->itemProxyList.at(4)->OnBtnChestClick();
    Frames(40);
    ASSERT_TRUE(host->Capture((dir / "RewardSoldierWindow_open.png").string()));
    chests->itemProxyList.at(8)->OnBtnChestClick();
    Frames(40);
    ASSERT_TRUE(host->Capture((dir / "RewardSoldierWindow_nokeys.png").string()));

    EnemyMgr& director = EnemyMgr::Instance();
    director.SetEnemyAttackLevel(5);
    // An offer that waits is drawn first. The state then goes back to None, so that the second
    // shot shows the countdown instead.
    director.SetFightState(EnemyFightState::WaitAttack);
    Shoot("FightStartWindow", [] { WindowMgr::Instance().OpenWindow<FightStartWindow>(); });
    director.SetFightState(EnemyFightState::None);
    director.SetEnemyAttackLevel(7);
    Shoot("FightStartWindow", [] { WindowMgr::Instance().OpenWindow<FightStartWindow>(); }, "FightStartWindow_countdown");

    // No fight has been won here, so the prize is written straight into the director before the
    // victory and reward windows open.
    director.RewardGold = 48250;
    director.RewardExp = 1260;
    director.IsRewardCard = true;
    roster.newSoldierInfo = roster.Find(1014);
    Shoot("FightWinWindow", [] { WindowMgr::Instance().OpenWindow<FightWinWindow>(); });
    Shoot("FightRewardWindow", [] { WindowMgr::Instance().OpenWindow<FightRewardWindow>(); });
    director.lastDefeatText = "-12K";
    Shoot("FightFailedWindow", [] { WindowMgr::Instance().OpenWindow<FightFailedWindow>(); });

    Shoot("OfflineWindow", [] {
        WindowMgr::Instance().OpenWindow<OfflineWindow>();
        OfflineWindow::Instance()->SetData(300, 123456);
    });
    Shoot("MsgTipWindow", [] { MsgTipWindow::ShowTip("Not enough cash"); });
    Shoot("SettingWindow", [] { WindowMgr::Instance().OpenWindow("SettingWindow"); });
    Shoot("FlyRewardWindow", [] { FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 250000); });
    Shoot("FlyRewardWindow", [] { FlyRewardWindow::OpenWindow(FlyRewardType::Boost, 0); }, "FlyRewardWindow_boost");
    Shoot("RateWindow", [] { WindowMgr::Instance().OpenWindow<RateWindow>(); });

    // The local advertisement plays over everything while it runs.
    CloseAll();
    Frames(30);
    AdManager::Instance().ShowRewardAD("fly", [] {});
    Frames(20);
    ASSERT_TRUE(host->Capture((dir / "AdOverlay.png").string()));
    // Long enough for the advertisement to run out before the uprising is drawn.
    Frames(400);

    // An uprising fought in the scene: the attackers at the top guarded room.
    CloseAll();
    director.SetFightState(EnemyFightState::None);
    director.SetEnemyAttackLevel(3);
    // The arguments are those the fight button sends: gold, experience and a flag, here all zero
    // or false.
    Send::SendMsg(SendType::TryStartFight, 0.0, 0, false);
    Frames(20);
    // Clears the windows opened by the start of the fight, so that the scene itself is in the
    // frame.
    CloseAll();
    Frames(150);
    ASSERT_TRUE(host->Capture((dir / "Uprising.png").string()));
    // Through the unguarded room and on to the next one, where the guard fights them.
    for (int i = 0; i < 20 && !WindowMgr::Instance().IsOpen("FightWinWindow"); ++i) {
        if (i == 3) Send::SendMsg(SendType::MoveToFightRoom, Room(4));  // the camera follows them down
        Frames(30);
        // The seventh round, 210 frames into the loop and 90 after the last camera move of the
        // fourth.
        if (i == 6) {
            ASSERT_TRUE(host->Capture((dir / "Uprising_guard.png").string()));
        }
    }
}

}  // namespace
