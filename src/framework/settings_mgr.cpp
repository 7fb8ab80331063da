/*
 * Reads and writes the two switches directly through LocalSave as 1 or 0; an absent key means on,
 * and a stored value other than 1 means off.
 */
#include "framework/settings_mgr.h"

#include "framework/local_save.h"

namespace warden {

bool SettingsMgr::OpenMusic() const { return LocalSave::GetInt(MUSIC_KEY, 1) == 1; }
void SettingsMgr::SetOpenMusic(bool on) { LocalSave::SetInt(MUSIC_KEY, on ? 1 : 0); }
bool SettingsMgr::OpenVirate() const { return LocalSave::GetInt(VIRATE_KEY, 1) == 1; }
void SettingsMgr::SetOpenVirate(bool on) { LocalSave::SetInt(VIRATE_KEY, on ? 1 : 0); }

}  // namespace warden
