/*
 * Plays one looping music track and overlapping one-shot sounds, subject to two switches kept in
 * memory and in the save. Methods that touch a player call EnsurePlayers first, so they work even
 * before Start has run. Clip names are resolved to files once through ClipOf, and both playing
 * paths stay silent for a clip without a file.
 */
#include "framework/sound_mgr.h"

#include "engine/assets/asset_store.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/settings_mgr.h"

namespace warden {

namespace {
constexpr double kSoundRepeatGap = 0.1;
constexpr std::string_view kSoundRoot = "Sound/";

std::string ClipPath(std::string_view name) {
    std::string path(kSoundRoot);
    path += name;
    return path;
}
}  // namespace

void SoundMgr::Start() { EnsurePlayers(); }

void SoundMgr::ReadSwitches() {
    // The save is read once; later changes come through the setters, which update the member and
    // the save together.
    if (switchesRead_) return;
    switchesRead_ = true;
    musicOn_ = LocalSave::GetInt(SettingsMgr::MUSIC_KEY, 1) == 1;
    soundOn_ = LocalSave::GetInt(SettingsMgr::SOUND_KEY, 1) == 1;
}

void SoundMgr::EnsurePlayers() {
    ReadSwitches();
    if (!music_) {
        engine::GameObject* bg = engine::Scene::Current().CreateObject("musicBg", &transform());
        music_ = bg->AddComponent<engine::AudioSource>();
        music_->loop = true;
    }
    // The sound player comes with the start-up object's set-up.
    if (!sound_) sound_ = gameObject().GetComponent<engine::AudioSource>();
    if (!sound_) sound_ = gameObject().AddComponent<engine::AudioSource>();
}

SoundMgr::Clip& SoundMgr::ClipOf(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    Clip clip;
    const std::string path = ClipPath(name);
    if (auto file = engine::AssetStore::Instance().ResolveAudio(path)) {
        clip.file = *file;
        engine::Audio::Device().Preload(clip.file);
    } else {
        engine::Log::Warning("sound clip " + path + " is missing; it stays silent");
    }
    // A missing clip is stored too, with an empty file, so its warning appears once per name and
    // not on each play.
    return clips_.emplace(std::string(name), std::move(clip)).first->second;
}

bool SoundMgr::Preload(std::string_view name) { return !ClipOf(name).file.empty(); }

void SoundMgr::StartMusic() {
    // Empty when music is switched on before a track was asked for, or after StopMusic.
    if (musicName_.empty()) return;
    // Built in a kept buffer: every fight start and end asks for its music again.
    std::string& path = musicPath_;
    path.assign(kSoundRoot);
    path += musicName_;
    // Asking for the track that is already playing lets it run on instead of restarting it.
    if (music_->playing() && music_->clip() == path) return;
    if (ClipOf(musicName_).file.empty()) return;
    music_->Play(path);
}

void SoundMgr::PlayMusic(std::string_view name) {
    EnsurePlayers();
    // Remembered even while music is off, so that SetMusicOn(true) can start this track later.
    musicName_ = name;
    if (musicOn_) StartMusic();
}

void SoundMgr::StopMusic() {
    EnsurePlayers();
    // Without this, switching music on later would bring the stopped track back.
    musicName_.clear();
    music_->Stop();
}

void SoundMgr::PlaySound(std::string_view name) {
    EnsurePlayers();
    if (!soundOn_) return;
    Clip& clip = ClipOf(name);
    if (clip.file.empty()) return;
    const double now = engine::Time::time();
    // The gap is measured from the last play that was let through: after one at 5.00 s, a request
    // at 5.06 is dropped and one at 5.12 plays.
    if (clip.everPlayed && now - clip.lastPlayed < kSoundRepeatGap) return;
    clip.everPlayed = true;
    clip.lastPlayed = now;
    // Counts only the plays that got past the switch, the missing-file check and the gap.
    auto count = plays_.find(name);
    if (count == plays_.end()) count = plays_.emplace(std::string(name), 0).first;
    ++count->second;
    sound_->PlayOneShotFile(clip.file, 1.f);
}

void SoundMgr::SetMusicVol(float volume, bool mute) {
    EnsurePlayers();
    music_->SetVolume(mute ? 0.f : volume);
}

void SoundMgr::SetSoundVo(float volume, bool mute) {
    EnsurePlayers();
    sound_->SetVolume(mute ? 0.f : volume);
}

bool SoundMgr::MusicOn() {
    ReadSwitches();
    return musicOn_;
}

void SoundMgr::SetMusicOn(bool on) {
    EnsurePlayers();
    musicOn_ = on;
    LocalSave::SetInt(SettingsMgr::MUSIC_KEY, on ? 1 : 0);
    if (on)
        StartMusic();
    else
        music_->Stop();
}

bool SoundMgr::SoundOn() {
    ReadSwitches();
    return soundOn_;
}

void SoundMgr::SetSoundOn(bool on) {
    ReadSwitches();
    soundOn_ = on;
    LocalSave::SetInt(SettingsMgr::SOUND_KEY, on ? 1 : 0);
}

}  // namespace warden
