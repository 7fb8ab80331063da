#pragma once
// Audio: a replaceable device (SDL_mixer in the game, silent in tests and headless runs)
// and the AudioSource component that plays clips on it.
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Plays a clip file; `channel` -1 picks a free channel. Returns the channel or -1.
    virtual int PlayClip(const std::string& file, float volume, bool loop, int channel) = 0;
    virtual void StopChannel(int channel) = 0;
    virtual void SetChannelVolume(int channel, float volume) = 0;
};

class NullAudioDevice final : public AudioDevice {
public:
    int PlayClip(const std::string&, float, bool, int) override { return -1; }
    void StopChannel(int) override {}
    void SetChannelVolume(int, float) override {}
};

class Audio {
public:
    static AudioDevice& Device();
    static void SetDevice(std::unique_ptr<AudioDevice> device);
};

// Plays one clip at a time (music or sound effects), by asset path ("Sound/click").
class AudioSource : public Component {
public:
    float volume = 1.f;
    bool loop = false;
    bool mute = false;

    // Plays the clip at the asset path; false when the clip is missing.
    bool Play(const std::string& clipPath);
    // Plays a clip once without stopping the current one.
    bool PlayOneShot(const std::string& clipPath, float volumeScale = 1.f);
    void Stop();
    void SetVolume(float v);
    const std::string& clip() const { return clip_; }
    void OnDisable() override { Stop(); }

private:
    std::string clip_;
    int channel_ = -1;
};

}  // namespace engine
