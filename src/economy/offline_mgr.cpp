#include "economy/offline_mgr.h"

#include "framework/local_save.h"
#include "framework/send.h"
#include "framework/time_mgr.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace warden {

void OfflineMgr::Init() {
    const std::string text = LocalSave::GetString(OFFLINE_DATE_KEY, "0");
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        engine::Log::Warning("stored OfflineDate \"" + text + "\" is not a time stamp; treating it as never left");
        value = 0;
    }
    m_offlineDate = value;
    hasInit = true;
}

void OfflineMgr::SetOfflineDate(std::int64_t stamp) {
    m_offlineDate = stamp;
    LocalSave::SetString(OFFLINE_DATE_KEY, std::to_string(stamp));
}

void OfflineMgr::OnPause(bool pause) {
    if (!hasInit) return;
    const std::int64_t now = TimeMgr::GetTimeStamp(true);
    if (pause) {
        SetOfflineDate(now);
        return;
    }
    std::int64_t off = m_offlineDate == 0 ? 0 : now - m_offlineDate;
    off = std::min<std::int64_t>(off, maxOffTime);
    engine::Log::Info("OffTime :" + std::to_string(off));
    SetOfflineDate(now);
    Send::SendMsg(SendType::OfflineTimeGain, off);
    if (off >= showWindowTime && onOfflineReturn) onOfflineReturn(off);
}

}  // namespace warden
