#pragma once
// Audio through SDL_mixer. Falls back to silence (with a log line) when no audio device opens.
#include "engine/audio/audio.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // nullptr when the audio device cannot be opened.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    int PlayClip(const std::string& file, float volume, bool loop, int channel) override;
    void StopChannel(int channel) override;
    void SetChannelVolume(int channel, float volume) override;

private:
    SdlAudioDevice() = default;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine
