/*
 * Measures the time between leaving and returning from a saved time stamp, and turns it into
 * earnings and guard experience. Init has to load the stamp first; OnPause then writes it on
 * leaving, and on return reads it and starts it afresh. A stamp of 0 means the game was never left
 * and counts as no time away.
 */
#include "economy/offline_mgr.h"

#include "economy/room_mgr.h"
#include "framework/local_save.h"
#include "framework/player_notices.h"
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
    // The whole text must be the number: "123abc" parses as 123 but stops early, so it is refused.
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        engine::Log::Warning("stored OfflineDate \"" + text + "\" is not a time stamp; treating it as never left");
        value = 0;
    } else if (value < 0) {
        // A leaving time before 1970 comes from a damaged save (and now − date would overflow).
        engine::Log::Warning("stored OfflineDate " + text + " is before 1970; treating it as never left");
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
    // Before Init the stored stamp has not been read, and writing now would overwrite it and lose
    // the time away.
    if (!hasInit) return;
    const std::int64_t now = TimeMgr::GetTimeStamp(true);
    if (pause) {
        SetOfflineDate(now);
        return;
    }
    std::int64_t off = m_offlineDate == 0 ? 0 : now - m_offlineDate;
    // With the default limit, 1000 seconds away count as 300.
    off = std::min<std::int64_t>(off, maxOffTime);
    engine::Log::Info("OffTime :" + std::to_string(off));
    // Restarts the measurement, so a second return without a leaving in between does not pay the
    // same time again.
    SetOfflineDate(now);
    Send::SendMsg(SendType::OfflineTimeGain, off);
    // The time gained is announced even for short absences; the window and the experience need at
    // least showWindowTime, so 59 seconds stop here and 60 go on.
    if (off < showWindowTime) return;
    const double gold = CacurlateOfflineTime(off);
    // The earnings window opens; it offers the amount only when there is one.
    PlayerNotices::ShowOfflineEarnings(off, gold);
    if (gold > 0) Send::SendMsg(SendType::AddSoldierOfflineExp, off);
}

// With an offline income of 2.5 per second, 120 seconds give 300 gold.
double OfflineMgr::CacurlateOfflineTime(std::int64_t seconds) const {
    return RoomMgr::Instance().GetPerSecondOffline() * static_cast<double>(seconds);
}

std::int64_t OfflineMgr::CountOffTime() const {
    const std::int64_t off = m_offlineDate == 0 ? 0 : TimeMgr::GetTimeStamp(true) - m_offlineDate;
    return std::min<std::int64_t>(off, maxOffTime);
}

}  // namespace warden
