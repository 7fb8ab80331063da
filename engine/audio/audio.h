#pragma once
// Audio: a replaceable device (SDL_mixer in the game, silent by default, recording in tests)
// and the AudioSource component that plays clips on it.
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Decodes a clip file ahead of its first play, so that playing it later costs nothing
    // but the start. False when the file cannot be decoded (the device logs why, once).
    virtual bool Preload(const std::string& file) = 0;
    // Plays a clip file; `channel` -1 picks a free channel. Returns the channel or -1.
    virtual int PlayClip(const std::string& file, float volume, bool loop, int channel) = 0;
    virtual void StopChannel(int channel) = 0;
    virtual void SetChannelVolume(int channel, float volume) = 0;
};

class NullAudioDevice final : public AudioDevice {
public:
    bool Preload(const std::string&) override { return true; }
    int PlayClip(const std::string&, float, bool, int) override { return -1; }
    void StopChannel(int) override {}
    void SetChannelVolume(int, float) override {}
};

// Plays nothing and remembers everything it was asked, for tests: every call in order, and
// what each channel holds now. Clips are named by their file's stem ("Sound/tap.wav" → "tap").
class RecordingAudioDevice final : public AudioDevice {
public:
    enum class Op { Preload, Play, Stop, Volume };
    struct Call {
        Op op;
        std::string clip;  // empty for Stop and Volume
        float volume = 0.f;
        bool loop = false;
        int channel = -1;
    };
    struct Channel {
        std::string clip;
        float volume = 0.f;
        bool loop = false;
        bool playing = false;  // a loop until stopped; a one-shot counts as ended at once
        int started = 0;       // order of the play that took the channel
    };

    bool Preload(const std::string& file) override;
    int PlayClip(const std::string& file, float volume, bool loop, int channel) override;
    void StopChannel(int channel) override;
    void SetChannelVolume(int channel, float volume) override;

    const std::vector<Call>& calls() const { return calls_; }
    const std::vector<Channel>& channels() const { return channels_; }
    // One-shot plays of a clip so far.
    int Plays(std::string_view clip) const;
    // The clip every play of a one-shot named, in order.
    std::vector<std::string> OneShots() const;
    // The looping clip playing now ("" when none); with several, the latest started.
    std::string LoopPlaying() const;
    // The volume of that loop's channel (0 when none plays).
    float LoopVolume() const;
    // Forgets the calls so far (the channels keep playing).
    void ClearCalls() { calls_.clear(); }

    static std::string ClipName(const std::string& file);

private:
    const Channel* Loop() const;
    std::vector<Call> calls_;
    std::vector<Channel> channels_;
    int plays_ = 0;
};

class Audio {
public:
    static AudioDevice& Device();
    // Installs a device (null: the silent one). The previous one is destroyed.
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
    // The same with a clip file already resolved (and preloaded): nothing is looked up.
    void PlayOneShotFile(const std::string& file, float volumeScale = 1.f);
    void Stop();
    void SetVolume(float v);
    const std::string& clip() const { return clip_; }
    bool playing() const { return channel_ >= 0; }
    void OnDisable() override { Stop(); }

private:
    std::string clip_;
    int channel_ = -1;
};

}  // namespace engine
