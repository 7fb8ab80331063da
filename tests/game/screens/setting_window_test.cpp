// The settings, opened with the gear on the main screen and driven through their rows: each
// switch is stored and heard (or felt) at once, the switches turned off stay off after a
// restart, the how-to-play page opens and closes, and Quit ends the run where the platform
// allows it. What the player hears comes through the recording audio device.
#include "main_screen_test_support.h"

#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/scene/transform.h"
#include "boot/game_boot.h"
#include "engine/ui/graphic.h"
#include "framework/settings_mgr.h"
#include "framework/sound_mgr.h"
#include "screens/back_key.h"
#include "screens/setting_window.h"

#include <functional>
#include <memory>
#include <string>

namespace warden::testing {
namespace {

using Kind = SettingWindow::SwitchKind;

class SettingWindowTest : public MainScreenTest {
protected:
    void SetUp() override {
        auto recorder = std::make_unique<engine::RecordingAudioDevice>();
        device = recorder.get();
        engine::Audio::SetDevice(std::move(recorder));
        MainScreenTest::SetUp();
    }
    void TearDown() override {
        engine::Application::vibrate = nullptr;
        engine::Application::ResetQuitRequest();
        MainScreenTest::TearDown();
        engine::Audio::SetDevice(nullptr);
    }
    SettingWindow& Open() {
        EXPECT_TRUE(Tap(Main()->btnSetting));
        Run(0.4f);  // the open animation
        SettingWindow* w = SettingWindow::Instance();
        EXPECT_TRUE(w && w->hasOpen);
        return *w;
    }
    // What the row of a switch shows: "ON" or "OFF", and whether its icon is crossed out.
    static std::string StateText(const SettingWindow& w, Kind kind) { return w.switchOf(kind).txtState->text; }
    static bool Crossed(const SettingWindow& w, Kind kind) { return w.switchOf(kind).iconOff->activeSelf(); }
    // What the player hears now: the music loop ("" when none) and whether a tap's click sounds.
    std::string Loop() const { return device->LoopPlaying(); }
    bool ClickHeard() {
        Run(0.2f);  // past the 0.1 s between two plays of a clip (the row's own tap clicked)
        const int before = device->Plays("tap");
        SoundMgr::Instance().PlaySound("tap");
        return device->Plays("tap") > before;
    }

    engine::RecordingAudioDevice* device = nullptr;
};

TEST_F(SettingWindowTest, EachRowFlipsItsSwitchStoresItAndTakesEffectAtOnce) {
    int buzzes = 0;
    engine::Application::vibrate = [&buzzes](int) { ++buzzes; };
    struct Case {
        Kind kind;
        const char* key;
        std::function<bool()> heard;  // what the switch silences (nothing on the desktop for vibration)
    };
    const Case cases[] = {
        {Kind::Music, "OpenMusic", [this] { return Loop() == "music_calm"; }},
        {Kind::Sound, "OpenSound", [this] { return ClickHeard(); }},
        {Kind::Vibration, "OpenVirate", nullptr},
    };
    SettingWindow& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(StateText(w, c.kind), "ON") << "a fresh game has every switch on";
        EXPECT_FALSE(Crossed(w, c.kind));
        if (c.heard) {
            EXPECT_TRUE(c.heard());
        }
        ASSERT_TRUE(Tap(w.switchOf(c.kind).button));
        EXPECT_EQ(LocalSave::GetInt(c.key, -1), 0);
        EXPECT_EQ(StateText(w, c.kind), "OFF");
        EXPECT_TRUE(Crossed(w, c.kind));
        if (c.heard) {
            EXPECT_FALSE(c.heard()) << "silent at once";
        }
        ASSERT_TRUE(Tap(w.switchOf(c.kind).button));
        EXPECT_EQ(LocalSave::GetInt(c.key, -1), 1);
        EXPECT_EQ(StateText(w, c.kind), "ON");
        if (c.heard) {
            EXPECT_TRUE(c.heard());
        }
    }
    EXPECT_EQ(buzzes, 1) << "switching vibration back on answers with one buzz";
    SettingsMgr::Instance().SetOpenVirate(false);
    SettingsMgr::Instance().Vibrate(50);
    EXPECT_EQ(buzzes, 1) << "no buzz while vibration is off";
}

TEST_F(SettingWindowTest, SwitchesTurnedOffInTheWindowStayOffAfterARestart) {
    SettingWindow& w = Open();
    ASSERT_TRUE(Tap(w.switchOf(Kind::Music).button));
    ASSERT_TRUE(Tap(w.switchOf(Kind::Sound).button));
    host->SendQuit();

    // The game stopped and started again on the same save (the store stays installed).
    GameBoot::Shutdown();
    GameBoot::Start(GameBootOptions{});
    ASSERT_TRUE(EnterMain(600));
    Run(0.5f);
    EXPECT_EQ(Loop(), "") << "no music";
    EXPECT_FALSE(ClickHeard());
    SettingWindow& again = Open();
    EXPECT_EQ(StateText(again, Kind::Music), "OFF");
    EXPECT_EQ(StateText(again, Kind::Sound), "OFF");
    EXPECT_EQ(StateText(again, Kind::Vibration), "ON");
}

TEST_F(SettingWindowTest, HowToPlayOpensFromTheSettingsAndLeadsBack) {
    SettingWindow& w = Open();
    EXPECT_FALSE(w.HelpShown());
    ASSERT_TRUE(Tap(w.btnHelp));
    EXPECT_TRUE(w.HelpShown());
    EXPECT_FALSE(Shown(w.btnHelp)) << "one page at a time";
    const auto* guards = w.transform().Find("Root/Help/Guards/txtBody");
    ASSERT_NE(guards, nullptr);
    EXPECT_NE(guards->gameObject().GetComponent<engine::Text>()->text.find("room 4"), std::string::npos)
        << "the room that brings guards, from the rule that hands them out";
    ASSERT_TRUE(Tap(w.btnBack));
    EXPECT_FALSE(w.HelpShown());

    // The back key leaves the help page first, then the window.
    ASSERT_TRUE(Tap(w.btnHelp));
    EXPECT_TRUE(PressBackKey());
    EXPECT_FALSE(w.HelpShown());
    EXPECT_TRUE(w.hasOpen);
    EXPECT_TRUE(PressBackKey());
    EXPECT_FALSE(w.hasOpen);
    Run(0.4f);  // the close animation

    // Closed from the help page (a fight moving the camera closes it so), it opens again on
    // the settings.
    Open();
    ASSERT_TRUE(Tap(w.btnHelp));
    WindowMgr::Instance().CloseWindow("SettingWindow");
    Run(0.4f);
    Open();
    EXPECT_FALSE(w.HelpShown());
}

TEST_F(SettingWindowTest, QuitIsOfferedOnlyWhereTheGameMayEndItself) {
    for (const bool available : {false, true}) {
        SCOPED_TRACE(available);
        engine::Application::quitAvailable = available;
        SettingWindow& w = Open();
        EXPECT_EQ(Shown(w.btnQuit), available);
        if (available) {
            ASSERT_TRUE(Tap(w.btnQuit));
            EXPECT_TRUE(engine::Application::quitRequested());
        }
        ASSERT_TRUE(Tap(w.btnClose));
        Run(0.4f);
    }
}

}  // namespace
}  // namespace warden::testing
