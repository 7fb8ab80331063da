// What the player hears: the clip of each event, the music loops through an uprising, and the
// music and sound switches, all heard through the recording audio device.
#include "economy/currency_mgr.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/local_save.h"
#include "framework/settings_mgr.h"
#include "framework/sound_mgr.h"
#include "framework/window_mgr.h"
#include "scene/world_mgr.h"
#include "screens/offline_window.h"
#include "screens/sound_director.h"

#include "game/fight/fight_test_support.h"

#include <functional>
#include <string>

namespace warden::testing {
namespace {

class SoundGame : public FightGame {
protected:
    void SetUp() override {
        auto recorder = std::make_unique<engine::RecordingAudioDevice>();
        device = recorder.get();
        engine::Audio::SetDevice(std::move(recorder));
        FightGame::SetUp();
    }
    void TearDown() override {
        FightGame::TearDown();
        engine::Audio::SetDevice(nullptr);
    }
    // The game stopped and started again on the same save (the store stays installed).
    void Restart() {
        GameBoot::Shutdown();
        GameBoot::Start(GameBootOptions{});
        ASSERT_TRUE(EnterMain());
    }
    static SoundMgr& Player() { return SoundMgr::Instance(); }
    // A button of the test's own, as a window would have.
    static engine::Button* ProbeButton() {
        return engine::Scene::Current().CreateObject("probe")->AddComponent<engine::Button>();
    }

    engine::RecordingAudioDevice* device = nullptr;
};

TEST_F(SoundGame, EachEventPlaysItsClip) {
    struct Case {
        const char* clip;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"tap", [] { ProbeButton()->Click(); }},
        {"unlock", [] { UnlockRooms(1); }},
        {"purchase", [] { Room(1)->UpgradeRoom(); }},
        {"milestone",
         [] {
             CurrencyMgr::Instance().SetGold(1e15);
             Room(1)->roomData->maxUpgrade = 30;
             Room(1)->UpgradeRoom();
         }},
        {"no_cash",
         [] {
             CurrencyMgr::Instance().SetGold(0);
             Room(1)->UpgradeRoom();
         }},
        {"window_open", [] { WindowMgr::Instance().OpenWindow("RateWindow"); }},
        {"window_close", [] { WindowMgr::Instance().CloseWindow("RateWindow"); }},
        {"coins_collect",
         [] {
             engine::Button* bonus = ProbeButton();
             bonus->AddListener([] { CurrencyMgr::Instance().AddCoin(50); });
             bonus->Click();
         }},
        {"coins_offline",
         [] {
             WindowMgr::Instance().OpenWindow<OfflineWindow>();
             OfflineWindow::Instance()->SetData(600, 500);
             OfflineWindow::Instance()->btnCollect->Click();
         }},
        {"barrier_start", [] { Room(3)->SetBarrierState(BARRIER_STATE::UNLOCKING); }},
        {"barrier_done", [] { Room(3)->SetBarrierState(BARRIER_STATE::WAIT_OPEN); }},
        {"boost_on", [] { Send::SendMsg(SendType::OpenBoost); }},
        {"boost_off", [] { Send::SendMsg(SendType::SpeedBoostOpen, false); }},
        {"bonus_appear", [] { Send::SendMsg(SendType::ShowFlyReward); }},
        {"chest_open", [] { Send::SendMsg(SendType::OpenChest, 0); }},
        {"guard_death", [] { Send::SendMsg(SendType::SoldierDeath); }},
        {"guard_revive", [] { Send::SendMsg(SendType::RefreshSoldierReliveTime, PostGuard(1001, Room(1))); }},
        {"defeat", [] { Send::SendMsg(SendType::HideEnemyWinAnim); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        device->ClearCalls();
        c.act();
        EXPECT_EQ(device->Plays(c.clip), 1);
        host->RunSeconds(0.2);  // past the repeat rule of every clip
    }
    // Production pays in the frame step: the gold tip ticks, nothing sounds collected; a barrier
    // that is skipped after its end does not chime again.
    CurrencyMgr::Instance().SetGold(1e12);
    Room(2)->TryUnlockRoom();  // the cell block's cycle is 2 s
    device->ClearCalls();
    host->RunSeconds(2.5);
    Room(3)->SetBarrierState(BARRIER_STATE::WAIT_OPEN);
    EXPECT_GE(device->Plays("coin_tick"), 1);
    EXPECT_EQ(device->Plays("coins_collect"), 0);
    EXPECT_EQ(device->Plays("barrier_done"), 0);
    // A guard still lying dead says nothing as its revival counts down.
    SoldierInfo* guard = PostGuard(1001, Room(1));
    guard->fightState = FightState::Death;
    Send::SendMsg(SendType::RefreshSoldierReliveTime, guard);
    EXPECT_EQ(device->Plays("guard_revive"), 0);
}

TEST_F(SoundGame, TheUprisingLoopPlaysFromTheStartOfAnUprisingUntilItIsSettled) {
    UnlockRooms(3);
    PostGuard(1001, Room(3));
    EXPECT_EQ(device->LoopPlaying(), "music_calm");
    struct Case {
        const char* ending;
        std::function<void()> settle;
        const char* clip;
    };
    const Case cases[] = {
        // Taps until the three attackers are down (each tap hurts them all).
        {"won by taps",
         [] {
             for (int i = 0; i < 1000 && Director().FightState() == EnemyFightState::Attack; ++i)
                 Send::SendMsg(SendType::TapEnemy);
         },
         "victory"},
        {"broken off by a world change", [] { Send::SendMsg(SendType::WorldChange); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        host->RunSeconds(2.0);  // the last uprising cleared away
        device->ClearCalls();
        Director().SetFightState(EnemyFightState::WaitAttack);
        EXPECT_EQ(device->Plays("uprising_offer"), 1);
        EXPECT_EQ(device->LoopPlaying(), "music_calm");
        StartUprising();
        EXPECT_EQ(device->Plays("alarm"), 1);
        EXPECT_EQ(device->LoopPlaying(), "music_uprising");
        host->RunSeconds(0.5);
        EXPECT_EQ(device->LoopPlaying(), "music_uprising");
        c.settle();
        ASSERT_EQ(Director().FightState(), EnemyFightState::None);
        if (c.clip) {
            EXPECT_EQ(device->Plays(c.clip), 1);
        }
        EXPECT_EQ(device->LoopPlaying(), "music_calm");
    }
    EXPECT_EQ(Player().PlayCounts().at("tap_hit"), 1);  // one tap hits all three: one thud, the others within 0.1 s
}

TEST_F(SoundGame, MusicAndSoundSwitchesSilenceAtOnceAndHoldAcrossARestart) {
    EXPECT_EQ(device->LoopPlaying(), "music_calm");
    EXPECT_TRUE(Player().MusicOn());
    EXPECT_TRUE(Player().SoundOn());
    // The settings switches go through the player: they apply at once.
    SettingsMgr::Instance().SetOpenMusic(false);
    Player().SetSoundOn(false);
    EXPECT_EQ(device->LoopPlaying(), "");
    Player().PlaySound("tap");
    ProbeButton()->Click();
    EXPECT_EQ(device->Plays("tap"), 0);

    Restart();
    EXPECT_EQ(LocalSave::GetInt("OpenMusic", -1), 0);
    EXPECT_EQ(LocalSave::GetInt("OpenSound", -1), 0);
    EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
    EXPECT_FALSE(SettingsMgr::Instance().OpenSound());
    EXPECT_EQ(device->LoopPlaying(), "");
    ProbeButton()->Click();
    EXPECT_EQ(device->Plays("tap"), 0);
    EXPECT_TRUE(Player().PlayCounts().empty());

    Player().SetMusicOn(true);
    EXPECT_EQ(device->LoopPlaying(), "music_calm");
    SettingsMgr::Instance().SetOpenSound(true);
    ProbeButton()->Click();
    EXPECT_EQ(device->Plays("tap"), 1);

    Restart();
    EXPECT_EQ(device->LoopPlaying(), "music_calm");
    EXPECT_TRUE(Player().SoundOn());
}

}  // namespace
}  // namespace warden::testing
