/*
 * Turns four bus messages into counters and one result per settled uprising. The placing of the
 * attackers opens a record, the first usable room message fills in its place, and either outcome
 * message closes it through Settle. The flags running_ and roomKnown_ tell which of these steps
 * the current record has passed.
 */
#include "boot/run_stats.h"

#include "economy/room_data.h"
#include "economy/room_info.h"
#include "engine/core/clock.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "uprising/enemy_mgr.h"

namespace warden {

// The callbacks are bound to this object, so Clear has to run before it is destroyed.
void RunStats::Init() {
    Send::RegisterMsg(SendType::InitEnemyView, BroadcastCallBack::Bind<&RunStats::OnInitEnemyView>(this));
    Send::RegisterMsg(SendType::MoveToFightRoom, BroadcastCallBack::Bind<&RunStats::OnMoveToFightRoom>(this));
    Send::RegisterMsg(SendType::SoldierWin, BroadcastCallBack::Bind<&RunStats::OnSoldierWin>(this));
    Send::RegisterMsg(SendType::HideEnemyWinAnim, BroadcastCallBack::Bind<&RunStats::OnHideEnemyWinAnim>(this));
}

// Mirrors Init pair by pair; a message added there needs its line here too.
void RunStats::Clear() {
    Send::UnregisterMsg(SendType::InitEnemyView, BroadcastCallBack::Bind<&RunStats::OnInitEnemyView>(this));
    Send::UnregisterMsg(SendType::MoveToFightRoom, BroadcastCallBack::Bind<&RunStats::OnMoveToFightRoom>(this));
    Send::UnregisterMsg(SendType::SoldierWin, BroadcastCallBack::Bind<&RunStats::OnSoldierWin>(this));
    Send::UnregisterMsg(SendType::HideEnemyWinAnim, BroadcastCallBack::Bind<&RunStats::OnHideEnemyWinAnim>(this));
}

// An uprising has started when its attackers are placed (a refused start places none).
void RunStats::OnInitEnemyView(MsgArgs) {
    ++uprisingsStarted;
    // A start while another record is still open replaces that record, so uprisingsStarted can
    // exceed the number of results.
    running_ = true;
    roomKnown_ = false;
    current_ = {};
    current_.level = EnemyMgr::HasInstance() ? EnemyMgr::Instance().EnemyAttackLevel() : 0;
    current_.startedAt = engine::Time::time();
}

// The first room of the uprising (later posts follow the fight down the stack).
void RunStats::OnMoveToFightRoom(MsgArgs args) {
    if (!running_ || roomKnown_ || args.empty() || !std::holds_alternative<RoomInfo*>(args[0])) return;
    const RoomInfo* room = Arg<RoomInfo*>(args, 0);
    // A room without its data leaves roomKnown_ false, so a later message can still supply the
    // place. If none does, world and room stay 0.
    if (!room || !room->roomData || !room->roomData->refGenerator) return;
    roomKnown_ = true;
    current_.world = room->roomData->refGenerator->WorldID;
    current_.room = room->roomData->refGenerator->NameIndex;
}

void RunStats::OnSoldierWin(MsgArgs) {
    ++uprisingsWon;
    Settle(true);
}

void RunStats::OnHideEnemyWinAnim(MsgArgs) {
    ++uprisingsLost;
    Settle(false);
}

void RunStats::Settle(bool won) {
    if (!running_) return;
    running_ = false;
    current_.won = won;
    current_.seconds = engine::Time::time() - current_.startedAt;
    uprisingResults.push_back(current_);
}

}  // namespace warden
