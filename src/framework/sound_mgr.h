#pragma once
// Music and sound player on the start-up object. A sound clip plays at most once per 0.1 s
// of game time per clip name.
#include "engine/audio/audio.h"
#include "framework/singleton.h"

#include <map>
#include <string>

namespace warden {

class SoundMgr : public SingletonBehavior<SoundMgr> {
public:
    void Start() override;
    void PlayMusic(const std::string& name);
    void PlaySound(const std::string& name);
    void SetMusicVol(float volume, bool mute);
    void SetSoundVo(float volume, bool mute);

private:
    void EnsurePlayers();
    engine::AudioSource* music_ = nullptr;
    engine::AudioSource* sound_ = nullptr;
    std::map<std::string, double, std::less<>> lastPlayed_;
};

}  // namespace warden
