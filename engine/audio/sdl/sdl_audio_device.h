#pragma once
// Audio through SDL_mixer. Falls back to silence (with one log line) when no audio device opens.
#include "engine/audio/audio.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // nullptr (after one warning line) when the audio device cannot be opened.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    bool Preload(const std::string& file) override;
    // A one-shot that finds every channel busy takes over the oldest one-shot; loops keep theirs.
    int PlayClip(const std::string& file, float volume, bool loop, int channel) override;
    void StopChannel(int channel) override;
    void SetChannelVolume(int channel, float volume) override;

private:
    SdlAudioDevice() = default;
    // The decoded clip, loaded on first use; nullptr (logged once) when it cannot be decoded.
    Mix_Chunk* Chunk(const std::string& file);
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
};

}  // namespace engine
