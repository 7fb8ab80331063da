#pragma once
// Music and sound player on the start-up object. A sound clip plays at most once per 0.1 s
// of game time per clip name. Two switches, stored under "OpenMusic" and "OpenSound" (absent:
// on), are read when the player starts and take effect the moment they change: music off
// stops the loop (the loop asked for starts again when music is switched back on); sound off
// drops every effect.
//
// Clips are looked up once per name ("Sound/" + name) and handed to the audio device to
// decode; later plays look nothing up and allocate nothing.
#include "engine/audio/audio.h"
#include "framework/singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace warden {

class SoundMgr : public SingletonBehavior<SoundMgr> {
public:
    void Start() override;

    // Plays the named loop on the music player (a loop already playing goes on undisturbed).
    // While music is off the name is only remembered. A missing clip plays nothing.
    void PlayMusic(std::string_view name);
    void StopMusic();
    // The loop asked for last ("" when none).
    const std::string& MusicName() const { return musicName_; }

    void PlaySound(std::string_view name);
    // Looks the clip up and lets the device decode it ahead of its first play; false (with
    // one warning line) when it is missing.
    bool Preload(std::string_view name);

    void SetMusicVol(float volume, bool mute);
    void SetSoundVo(float volume, bool mute);

    bool MusicOn();
    void SetMusicOn(bool on);  // stored
    bool SoundOn();
    void SetSoundOn(bool on);  // stored

    // Effects started per clip name since the player was created: what passed the 0.1 s rule,
    // the sound switch and the clip lookup.
    const std::map<std::string, int, std::less<>>& PlayCounts() const { return plays_; }

private:
    struct Clip {
        std::string file;  // empty when the clip is missing
        double lastPlayed = -1.0;
        bool everPlayed = false;
    };
    void EnsurePlayers();
    void ReadSwitches();
    Clip& ClipOf(std::string_view name);
    void StartMusic();

    engine::AudioSource* music_ = nullptr;
    engine::AudioSource* sound_ = nullptr;
    std::map<std::string, Clip, std::less<>> clips_;
    std::map<std::string, int, std::less<>> plays_;
    std::string musicName_;
    std::string musicPath_;  // (StartMusic's buffer)
    bool switchesRead_ = false;
    bool musicOn_ = true;
    bool soundOn_ = true;
};

}  // namespace warden
