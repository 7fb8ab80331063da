/*
 * Plays sound clips through SDL_mixer on a pool of 16 mixing channels. Open starts the SDL audio
 * subsystem and then the mixer, and the destructor undoes both in reverse. PlayClip loads a file
 * on first use and keeps its chunk in chunks_ until destruction, so repeats skip the load.
 */
#include "engine/audio/sdl/sdl_audio_device.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio unavailable: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio unavailable: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::PlayClip(const std::string& file, float volume, bool loop, int channel) {
    // The reference is to the map slot itself, so a load fills the cache; a failed load erases the
    // null entry and the next call tries the file again.
    Mix_Chunk*& chunk = chunks_[file];
    if (!chunk) chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::Warning("audio clip " + file + " could not be loaded: " + Mix_GetError());
        chunks_.erase(file);
        return -1;
    }
    const int ch = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (ch >= 0) Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME));
    return ch;
}

void SdlAudioDevice::StopChannel(int channel) { Mix_HaltChannel(channel); }

void SdlAudioDevice::SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
}

}  // namespace engine
