#include "engine/audio/sdl/sdl_audio_device.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {
constexpr int kChannels = 16;
constexpr int kRate = 22050;
// Channels playing one-shots carry this tag, so that a new one-shot can take the oldest of
// them without ever cutting a loop.
constexpr int kOneShotTag = 1;

int ToMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio unavailable, the game plays silent: ") + SDL_GetError());
        return nullptr;
    }
    // The mixer runs in the clips' own format (22050 Hz mono, 16-bit): they load without a
    // conversion, at a quarter of the memory a 44.1 kHz stereo mix would take.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 512) != 0) {
        Log::Warning(std::string("audio unavailable, the game plays silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Warning("audio clip " + file + " could not be decoded, it stays silent: " + Mix_GetError());
    chunks_.emplace(file, chunk);
    return chunk;
}

bool SdlAudioDevice::Preload(const std::string& file) { return Chunk(file) != nullptr; }

int SdlAudioDevice::PlayClip(const std::string& file, float volume, bool loop, int channel) {
    Mix_Chunk* chunk = Chunk(file);
    if (!chunk) return -1;
    // The mixer must not hear the new channel before its volume is set.
    SDL_LockAudio();
    int ch = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (ch < 0 && !loop && channel < 0) {
        const int oldest = Mix_GroupOldest(kOneShotTag);
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            ch = Mix_PlayChannel(oldest, chunk, 0);
        }
    }
    if (ch >= 0) {
        Mix_GroupChannel(ch, loop ? -1 : kOneShotTag);
        Mix_Volume(ch, ToMixVolume(volume));
    }
    SDL_UnlockAudio();
    return ch < 0 ? -1 : ch;
}

void SdlAudioDevice::StopChannel(int channel) { Mix_HaltChannel(channel); }

void SdlAudioDevice::SetChannelVolume(int channel, float volume) { Mix_Volume(channel, ToMixVolume(volume)); }

}  // namespace engine
