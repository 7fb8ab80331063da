// The SDL_mixer device on SDL's dummy audio driver: clips decode once, a burst of effects
// never cuts the music, and what cannot play is one warning and silence.
#include "engine/audio/sdl/sdl_audio_device.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string Clip(const char* name) { return std::string(WARDEN_GEN_ASSET_DIR) + "/Sound/" + name + ".wav"; }

class SdlAudioDeviceTest : public testing::Test {
protected:
    // SDL reads the variable when its audio starts, so it has to be set before a test opens a
    // device. The final 1 replaces a value already in the environment.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    // A test may leave another driver name behind, as the last one here does, so the dummy driver
    // is put back.
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioDeviceTest, ABurstOfEffectsTakesOverOldEffectsButNeverTheMusic) {
    auto device = engine::SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->Preload(Clip("tap")));
    const int music = device->PlayClip(Clip("music_uprising"), 0.8f, true, -1);
    ASSERT_GE(music, 0);
    // A volume of -1 only asks for the current one. 0.8 x 128 is 102.4, which is cut to 102.
    EXPECT_EQ(Mix_Volume(music, -1), 102);  // 0.8 of the mixer's 128
    // Each of the forty plays must still be given a channel, while the looping music keeps its
    // own.
    for (int i = 0; i < 40; ++i) EXPECT_GE(device->PlayClip(Clip("victory"), 1.f, false, -1), 0) << i;
    EXPECT_TRUE(Mix_Playing(music));
    device->SetChannelVolume(music, 0.f);
    EXPECT_EQ(Mix_Volume(music, -1), 0);
    device->StopChannel(music);
    EXPECT_FALSE(Mix_Playing(music));
}

TEST_F(SdlAudioDeviceTest, WhatCannotPlayIsOneWarningAndSilence) {
    const std::string notAudio = testing::TempDir() + "not_audio.wav";
    std::ofstream(notAudio) << "these bytes are not a sound";
    {
        // The inner scope destroys this device before the driver is changed and another one is
        // opened.
        auto device = engine::SdlAudioDevice::Open();
        ASSERT_NE(device, nullptr);
        engine::LogCapture log;
        EXPECT_EQ(device->PlayClip(notAudio, 1.f, false, -1), -1);
        EXPECT_EQ(device->PlayClip(notAudio, 1.f, false, -1), -1);
        EXPECT_FALSE(device->Preload(Clip("no_such_clip")));
        // Three failed requests, but the two plays of the same file share one warning.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);  // once per file
    }
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::LogCapture log;
    EXPECT_EQ(engine::SdlAudioDevice::Open(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring("audio unavailable"));
}

}  // namespace
