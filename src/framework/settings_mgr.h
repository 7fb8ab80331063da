#pragma once
// Music and vibration switches, stored as 1 or 0.
#include "framework/singleton.h"

namespace warden {

class SettingsMgr : public Singleton<SettingsMgr> {
public:
    static constexpr const char* MUSIC_KEY = "OpenMusic";
    static constexpr const char* VIRATE_KEY = "OpenVirate";

    void Init() {}
    void Clear() {}
    bool OpenMusic() const;
    void SetOpenMusic(bool on);
    bool OpenVirate() const;
    void SetOpenVirate(bool on);
};

}  // namespace warden
