/*
 * Plays looping music through one audio source and one-shot sounds through another. Every public
 * method runs EnsurePlayers first, so calls work even before Start.
 */
#include "framework/sound_mgr.h"

#include "engine/core/clock.h"

namespace warden {

namespace {
constexpr double kSoundRepeatGap = 0.1;
const std::string kSoundRoot = "Sound/";
}  // namespace

void SoundMgr::Start() { EnsurePlayers(); }

void SoundMgr::EnsurePlayers() {
    if (!music_) {
        engine::GameObject* bg = engine::Scene::Current().CreateObject("musicBg", &transform());
        music_ = bg->AddComponent<engine::AudioSource>();
        music_->loop = true;
    }
    // The sound player comes with the start-up object's set-up.
    if (!sound_) sound_ = gameObject().GetComponent<engine::AudioSource>();
    if (!sound_) sound_ = gameObject().AddComponent<engine::AudioSource>();
}

void SoundMgr::PlayMusic(const std::string& name) {
    EnsurePlayers();
    music_->Play(kSoundRoot + name);
}

void SoundMgr::PlaySound(const std::string& name) {
    EnsurePlayers();
    const double now = engine::Time::time();
    auto it = lastPlayed_.find(name);
    // A dropped repeat does not refresh the stored time: calls every 0.06 s play at 0, 0.12 and
    // 0.24 instead of staying silent.
    if (it != lastPlayed_.end() && now - it->second < kSoundRepeatGap) return;
    lastPlayed_[name] = now;
    sound_->PlayOneShot(kSoundRoot + name, 1.f);
}

void SoundMgr::SetMusicVol(float volume, bool mute) {
    EnsurePlayers();
    // The volume is not remembered, so unmuting means calling again with the wanted volume.
    music_->SetVolume(mute ? 0.f : volume);
}

void SoundMgr::SetSoundVo(float volume, bool mute) {
    EnsurePlayers();
    sound_->SetVolume(mute ? 0.f : volume);
}

}  // namespace warden
