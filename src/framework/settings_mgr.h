#pragma once
// Music, sound-effect and vibration switches, stored as 1 or 0 (absent: on). The music and
// sound switches take effect at once: they go through the sound player when it exists.
#include "framework/singleton.h"

namespace warden {

class SettingsMgr : public Singleton<SettingsMgr> {
public:
    static constexpr const char* MUSIC_KEY = "OpenMusic";
    static constexpr const char* SOUND_KEY = "OpenSound";
    static constexpr const char* VIRATE_KEY = "OpenVirate";

    void Init() {}
    void Clear() {}
    bool OpenMusic() const;
    void SetOpenMusic(bool on);
    bool OpenSound() const;
    void SetOpenSound(bool on);
    bool OpenVirate() const;
    void SetOpenVirate(bool on);
};

}  // namespace warden
