/*
 * Reads the switches straight from the save, where only 1 counts as on, and routes music and sound
 * changes through the sound player if there is one.
 */
#include "framework/settings_mgr.h"

#include "engine/platform/application.h"
#include "framework/local_save.h"
#include "framework/sound_mgr.h"

namespace warden {

bool SettingsMgr::OpenMusic() const { return LocalSave::GetInt(MUSIC_KEY, 1) == 1; }
void SettingsMgr::SetOpenMusic(bool on) {
    // The player stores the key itself as well as applying it, so the save is written here only
    // without a player.
    if (SoundMgr::HasInstance())
        SoundMgr::Instance().SetMusicOn(on);
    else
        LocalSave::SetInt(MUSIC_KEY, on ? 1 : 0);
}
bool SettingsMgr::OpenSound() const { return LocalSave::GetInt(SOUND_KEY, 1) == 1; }
void SettingsMgr::SetOpenSound(bool on) {
    if (SoundMgr::HasInstance())
        SoundMgr::Instance().SetSoundOn(on);
    else
        LocalSave::SetInt(SOUND_KEY, on ? 1 : 0);
}
bool SettingsMgr::OpenVirate() const { return LocalSave::GetInt(VIRATE_KEY, 1) == 1; }

void SettingsMgr::SetOpenVirate(bool on) {
    // Stored before the buzz, because Vibrate reads the switch back from the save.
    LocalSave::SetInt(VIRATE_KEY, on ? 1 : 0);
    // Switching it on answers with a short buzz, so the player feels what was chosen.
    if (on) Vibrate(kConfirmVibrateMs);
}

void SettingsMgr::Vibrate(int milliseconds) const {
    if (OpenVirate() && engine::Application::vibrate) engine::Application::vibrate(milliseconds);
}

}  // namespace warden
