#pragma once
// Offline time: records the moment the game is left and, on return, measures the time away
// (at most five minutes counts).
#include "framework/singleton.h"

#include <cstdint>
#include <functional>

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

    // What a return with `seconds` away (already capped, at least showWindowTime) pays out;
    // installed by the economy once it exists.
    std::function<void(std::int64_t seconds)> onOfflineReturn;

    int maxOffTime = 300;
    int showWindowTime = 60;
    float rewardMul = 0.1f;

private:
    std::int64_t m_offlineDate = 0;
};

}  // namespace warden
