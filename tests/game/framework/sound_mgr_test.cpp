/*
 * Checks the sound manager against a recording device that notes what was played. SetUp passes the
 * device to engine::Audio and keeps a raw pointer for the assertions. TearDown clears the world
 * first, so managers go away while a device is still set.
 */
#include "engine/audio/audio.h"
#include "framework/sound_mgr.h"
#include "game/game_test_fixture.h"

#include <string>
#include <vector>

namespace {

class SoundMgrTest : public warden::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto recorder = std::make_unique<engine::RecordingAudioDevice>();
        device = recorder.get();
        engine::Audio::SetDevice(std::move(recorder));
    }
    void TearDown() override {
        GameTest::TearDown();
        engine::Audio::SetDevice(nullptr);
    }
    // Not owned; engine::Audio holds the device after SetUp.
    engine::RecordingAudioDevice* device = nullptr;
};

TEST_F(SoundMgrTest, CreatesItsMusicPlayerOnStart) {
    warden::SoundMgr& mgr = warden::SoundMgr::Instance();
    // One frame of 0.05 s, enough for the manager to start.
    Advance(0.05f);
    EXPECT_NE(mgr.transform().Find("musicBg"), nullptr);
    mgr.PlayMusic("probe_click");
    EXPECT_EQ(device->LoopPlaying(), "probe_click");
}

TEST_F(SoundMgrTest, AClipPlaysAtMostOncePerTenthOfASecond) {
    warden::SoundMgr& mgr = warden::SoundMgr::Instance();
    mgr.PlaySound("probe_click");
    mgr.PlaySound("probe_click");  // same moment: dropped
    Advance(0.05f, 0.05f);
    mgr.PlaySound("probe_click");  // 0.05 s later: dropped
    Advance(0.05f, 0.05f);
    // Timed from the play at 0 s; the request dropped at 0.05 s did not restart the wait.
    mgr.PlaySound("probe_click");  // 0.1 s later: plays
    EXPECT_EQ(device->Plays("probe_click"), 2);
    EXPECT_EQ(mgr.PlayCounts().at("probe_click"), 2);
}

TEST_F(SoundMgrTest, MissingClipsDoNothing) {
    warden::SoundMgr& mgr = warden::SoundMgr::Instance();
    mgr.PlayMusic("no_such_clip");
    mgr.PlaySound("no_such_clip");
    EXPECT_TRUE(device->OneShots().empty());
    EXPECT_EQ(device->LoopPlaying(), "");
    EXPECT_TRUE(mgr.PlayCounts().empty());
}

}  // namespace
