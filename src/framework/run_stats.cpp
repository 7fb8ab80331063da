/*
 * Counts uprising events by listening on the message bus between Init and Clear. The counters are
 * plain totals that neither method resets.
 */
#include "framework/run_stats.h"

#include "framework/send.h"

namespace warden {

// The bus ignores a callback it already holds, so a repeated Init does not count events twice.
void RunStats::Init() {
    Send::RegisterMsg(SendType::InitEnemyView, BroadcastCallBack::Bind<&RunStats::OnInitEnemyView>(this));
    Send::RegisterMsg(SendType::SoldierWin, BroadcastCallBack::Bind<&RunStats::OnSoldierWin>(this));
    Send::RegisterMsg(SendType::HideEnemyWinAnim, BroadcastCallBack::Bind<&RunStats::OnHideEnemyWinAnim>(this));
}

// Fresh binds of the same object and method compare equal to those made in Init, so no handles
// need to be kept. The totals stay readable afterwards.
void RunStats::Clear() {
    Send::UnregisterMsg(SendType::InitEnemyView, BroadcastCallBack::Bind<&RunStats::OnInitEnemyView>(this));
    Send::UnregisterMsg(SendType::SoldierWin, BroadcastCallBack::Bind<&RunStats::OnSoldierWin>(this));
    Send::UnregisterMsg(SendType::HideEnemyWinAnim, BroadcastCallBack::Bind<&RunStats::OnHideEnemyWinAnim>(this));
}

// An uprising has started when its attackers are placed (a refused start places none).
void RunStats::OnInitEnemyView(MsgArgs) { ++uprisingsStarted; }
void RunStats::OnSoldierWin(MsgArgs) { ++uprisingsWon; }
void RunStats::OnHideEnemyWinAnim(MsgArgs) { ++uprisingsLost; }

}  // namespace warden
