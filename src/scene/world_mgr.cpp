#include "scene/world_mgr.h"

#include "economy/room_info.h"
#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/send.h"

#include <string>

namespace warden {

void WorldMgr::Init() {
    m_worldID = LocalSave::GetInt(WORLD_ID, 1);
    if (m_worldID < 1 || m_worldID > MAX_WORLD) {
        engine::Log::Warning("WORLD_ID holds " + std::to_string(m_worldID) + ", not a world; showing world 1");
        m_worldID = 1;
    }
    TryCreateView(true, false);
    InitMsg();
}

void WorldMgr::InitMsg() {
    Send::RegisterMsg(SendType::NextWorld, BroadcastCallBack::Bind<&WorldMgr::OnNextWorld>(this));
    Send::RegisterMsg(SendType::PreWorld, BroadcastCallBack::Bind<&WorldMgr::OnPreWorld>(this));
    Send::RegisterMsg(SendType::UnlockNewRoom, BroadcastCallBack::Bind<&WorldMgr::OnUnlockNewRoom>(this));
    Send::RegisterMsg(SendType::TryCreateNewRoom, BroadcastCallBack::Bind<&WorldMgr::OnTryCreateNewRoom>(this));
    Send::RegisterMsg(SendType::ShowEnemyWinAnim, BroadcastCallBack::Bind<&WorldMgr::OnShowEnemyWinAnim>(this));
    Send::RegisterMsg(SendType::HideEnemyWinAnim, BroadcastCallBack::Bind<&WorldMgr::OnHideEnemyWinAnim>(this));
}

void WorldMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::NextWorld, BroadcastCallBack::Bind<&WorldMgr::OnNextWorld>(this));
    Send::UnregisterMsg(SendType::PreWorld, BroadcastCallBack::Bind<&WorldMgr::OnPreWorld>(this));
    Send::UnregisterMsg(SendType::UnlockNewRoom, BroadcastCallBack::Bind<&WorldMgr::OnUnlockNewRoom>(this));
    Send::UnregisterMsg(SendType::TryCreateNewRoom, BroadcastCallBack::Bind<&WorldMgr::OnTryCreateNewRoom>(this));
    Send::UnregisterMsg(SendType::ShowEnemyWinAnim, BroadcastCallBack::Bind<&WorldMgr::OnShowEnemyWinAnim>(this));
    Send::UnregisterMsg(SendType::HideEnemyWinAnim, BroadcastCallBack::Bind<&WorldMgr::OnHideEnemyWinAnim>(this));
}

void WorldMgr::SetWorldID(int id) {
    m_worldID = id;
    LocalSave::SetInt(WORLD_ID, id);
}

void WorldMgr::TryCreateView(bool isInit, bool isRight) {
    if (isInit) {
        // World view: take the start world's scene object and show it in place.
        return;
    }
    if (isRight ? m_worldID >= MAX_WORLD : m_worldID <= 1) return;
    SetWorldID(m_worldID + (isRight ? 1 : -1));
    // World view: take (or reuse) the new world's scene object and slide it in.
    Send::SendMsg(SendType::HideAllView);
    // World view: slide the old world out; it clears its room views when it is gone.
    Send::SendMsg(SendType::WorldChange);
}

int WorldMgr::RoomCount(int worldID) const { return LocalSave::GetInt(LocalSave::Key(ROOM_COUNT, worldID), 0); }

void WorldMgr::OnNextWorld(MsgArgs) { TryCreateView(false, true); }

void WorldMgr::OnPreWorld(MsgArgs) { TryCreateView(false, false); }

void WorldMgr::OnUnlockNewRoom(MsgArgs) {
    LocalSave::SetInt(LocalSave::Key(ROOM_COUNT, m_worldID), RoomCount(m_worldID) + 1);
}

void WorldMgr::OnTryCreateNewRoom(MsgArgs args) {
    // The second argument is the current world's view; until the world scene objects
    // exist it is empty.
    Send::SendMsg(SendType::CreateNewRoomView, Arg<RoomInfo*>(args, 0), static_cast<engine::GameObject*>(nullptr));
}

void WorldMgr::OnShowEnemyWinAnim(MsgArgs) {
    // World view: the gate of the current world plays "Show".
}

void WorldMgr::OnHideEnemyWinAnim(MsgArgs) {
    // World view: the gate of the current world plays "Idle".
}

}  // namespace warden
