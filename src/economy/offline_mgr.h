#pragma once
// Offline time: records the moment the game is left and, on return, measures the time away
// (at most five minutes counts), offers its earnings in the offline window and announces it
// so that guards gain offline experience.
#include "framework/singleton.h"

#include <cstdint>

namespace warden {

class OfflineMgr : public Singleton<OfflineMgr> {
public:
    static constexpr const char* OFFLINE_DATE_KEY = "OfflineDate";

    void Init();
    void InitMsg() {}
    void ClearMsg() {}
    void Clear() {}
    // true when the application leaves (focus lost, quit), false when it returns.
    void OnPause(bool pause);

    std::int64_t OfflineDate() const { return m_offlineDate; }
    void SetOfflineDate(std::int64_t stamp);
    bool hasInit = false;

    // Gold for a time away: half the income per second of every unlocked room, times seconds.
    double CacurlateOfflineTime(std::int64_t seconds) const;
    // The capped time away since the last leaving (not used by the game).
    std::int64_t CountOffTime() const;

    int maxOffTime = 300;
    int showWindowTime = 60;
    float rewardMul = 0.1f;

private:
    std::int64_t m_offlineDate = 0;
};

}  // namespace warden
