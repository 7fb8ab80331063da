#pragma once
// Music, sound-effect and vibration switches, stored as 1 or 0 (absent: on). The music and
// sound switches take effect at once: they go through the sound player when it exists.
// Vibration is asked of the platform only while its switch is on.
#include "framework/singleton.h"

namespace warden {

class SettingsMgr : public Singleton<SettingsMgr> {
public:
    static constexpr const char* MUSIC_KEY = "OpenMusic";
    static constexpr const char* SOUND_KEY = "OpenSound";
    static constexpr const char* VIRATE_KEY = "OpenVirate";
    // Length of the buzz that confirms vibration being switched on.
    static constexpr int kConfirmVibrateMs = 40;

    void Init() {}
    void Clear() {}
    bool OpenMusic() const;
    void SetOpenMusic(bool on);
    bool OpenSound() const;
    void SetOpenSound(bool on);
    bool OpenVirate() const;
    void SetOpenVirate(bool on);

    // A short buzz of the device, when the platform has one and vibration is on.
    void Vibrate(int milliseconds) const;
};

}  // namespace warden
