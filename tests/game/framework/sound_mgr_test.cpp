/*
 * Swaps the audio device for a recorder and checks what the sound manager asks it to play. Each
 * test calls PlayMusic or PlaySound and then reads the played list, to which the recorder appends
 * one entry per clip. The fixture installs the recorder after the base set-up and removes it after
 * the base tear-down.
 */
#include "engine/audio/audio.h"
#include "framework/sound_mgr.h"
#include "game/game_test_fixture.h"

#include <string>
#include <vector>

namespace {

// Records what the game asks the audio device to play.
class RecordingDevice final : public engine::AudioDevice {
public:
    explicit RecordingDevice(std::vector<std::string>* played) : played_(played) {}
    int PlayClip(const std::string& file, float, bool loop, int) override {
        // A path ending in "/probe_click.wav" is recorded as "loop:probe_click.wav". A name
        // without a slash is kept whole, because npos + 1 wraps to 0.
        played_->push_back((loop ? "loop:" : "once:") + file.substr(file.rfind('/') + 1));
        return 0;
    }
    void StopChannel(int) override {}
    void SetChannelVolume(int, float) override {}

private:
    std::vector<std::string>* played_;
};

class SoundMgrTest : public warden::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Audio::SetDevice(std::make_unique<RecordingDevice>(&played));
    }
    void TearDown() override {
        GameTest::TearDown();
        // The recorder holds a raw pointer to played, so it must leave the device slot before this
        // fixture is destroyed.
        engine::Audio::SetDevice(nullptr);
    }
    std::vector<std::string> played;
};

TEST_F(SoundMgrTest, CreatesItsMusicPlayerOnStart) {
    warden::SoundMgr& mgr = warden::SoundMgr::Instance();
    Advance(0.05f);
    EXPECT_NE(mgr.transform().Find("musicBg"), nullptr);
    mgr.PlayMusic("probe_click");
    EXPECT_EQ(played, (std::vector<std::string>{"loop:probe_click.wav"}));
}

TEST_F(SoundMgrTest, AClipPlaysAtMostOncePerTenthOfASecond) {
    warden::SoundMgr& mgr = warden::SoundMgr::Instance();
    mgr.PlaySound("probe_click");
    mgr.PlaySound("probe_click");  // same moment: dropped
    Advance(0.05f, 0.05f);
    mgr.PlaySound("probe_click");  // 0.05 s later: dropped
    Advance(0.05f, 0.05f);
    mgr.PlaySound("probe_click");  // 0.1 s later: plays
    // A dropped call does not restart the interval; otherwise the call at 0.1 s would be dropped
    // as well.
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(SoundMgrTest, MissingClipsDoNothing) {
    warden::SoundMgr& mgr = warden::SoundMgr::Instance();
    mgr.PlayMusic("no_such_clip");
    mgr.PlaySound("no_such_clip");
    EXPECT_TRUE(played.empty());
}

}  // namespace
