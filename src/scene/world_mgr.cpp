/*
 * Owns the world views and decides which one is shown. Init loads the stored world number, shows
 * that world and then registers the message handlers; NextWorld and PreWorld lead to
 * TryCreateView, which changes the number, slides the new view in and the old one out. Views stay
 * cached by world number, so a return visit reuses the same object. The room count, new room and
 * gate handlers act on currentWorldView, which is null when the world's template was missing.
 */
#include "scene/world_mgr.h"

#include "economy/room_info.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "framework/local_save.h"
#include "framework/object_pool.h"
#include "framework/send.h"
#include "scene/world_view.h"

#include <string>

namespace warden {

WorldMgr::WorldMgr() = default;

WorldMgr::~WorldMgr() {
    // At shutdown the message hub may be gone before this manager, so it is asked for only while
    // it exists.
    if (Send::HasInstance()) ClearMsg();
}

void WorldMgr::Init() {
    // The number has to be loaded first, because TryCreateView picks the view by it.
    WorldState::Instance().Load();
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

// Has to list the same type and method pairs as InitMsg; a pair left out would keep a handler
// bound to this manager after its destruction.
void WorldMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::NextWorld, BroadcastCallBack::Bind<&WorldMgr::OnNextWorld>(this));
    Send::UnregisterMsg(SendType::PreWorld, BroadcastCallBack::Bind<&WorldMgr::OnPreWorld>(this));
    Send::UnregisterMsg(SendType::UnlockNewRoom, BroadcastCallBack::Bind<&WorldMgr::OnUnlockNewRoom>(this));
    Send::UnregisterMsg(SendType::TryCreateNewRoom, BroadcastCallBack::Bind<&WorldMgr::OnTryCreateNewRoom>(this));
    Send::UnregisterMsg(SendType::ShowEnemyWinAnim, BroadcastCallBack::Bind<&WorldMgr::OnShowEnemyWinAnim>(this));
    Send::UnregisterMsg(SendType::HideEnemyWinAnim, BroadcastCallBack::Bind<&WorldMgr::OnHideEnemyWinAnim>(this));
}

WorldView* WorldMgr::CreateView(int worldID) {
    WorldView* view = GetWorldView(worldID);
    if (!view) {
        const std::string name = "World" + std::to_string(worldID);
        engine::GameObject* go = ObjectPool::Instance().Get("Env", name, false);
        // A failed lookup is not cached, so the next call for this world asks the pool again.
        if (!go) {
            engine::Log::Error("World template Env/" + name + " is missing; the world shows no rooms");
            return nullptr;
        }
        view = worldViewDic.emplace(worldID, std::make_unique<WorldView>(go, worldID)).first->second.get();
    }
    view->SetData();
    return view;
}

void WorldMgr::TryCreateView(bool isInit, bool isRight) {
    WorldState& state = WorldState::Instance();
    if (isInit) {
        WorldView* view = CreateView(state.WorldID());
        if (view) view->Show(true, true, nullptr);
        lastWorldView = currentWorldView;
        currentWorldView = view;
        return;
    }
    // World numbers run from 1 to MAX_WORLD. At either end the request is dropped before anything
    // changes: a step left from world 1 sends no message and starts no slide.
    if (isRight ? state.WorldID() >= MAX_WORLD : state.WorldID() <= 1) return;
    state.SetWorldID(state.WorldID() + (isRight ? 1 : -1));
    WorldView* view = CreateView(state.WorldID());
    if (view) view->Show(false, isRight, nullptr);
    // Goes out while currentWorldView is still the old world. WorldChange is sent after the
    // pointers have moved, so its receivers already find the new world as current and the old one
    // as last.
    Send::SendMsg(SendType::HideAllView);
    lastWorldView = currentWorldView;
    if (lastWorldView) lastWorldView->Hide(isRight);
    currentWorldView = view;
    Send::SendMsg(SendType::WorldChange);
}

int WorldMgr::RoomCount(int worldID) const {
    // Both sources agree, because SetRoomCount writes the view's count and the saved value
    // together.
    if (WorldView* view = GetWorldView(worldID)) return view->RoomCount();
    return LocalSave::GetInt(LocalSave::Key(ROOM_COUNT, worldID), 0);
}

WorldView* WorldMgr::FindWorldView(const engine::GameObject* itemGO) const {
    // The map is keyed by world number, so finding a view by its scene object takes a scan.
    for (const auto& [id, view] : worldViewDic)
        if (view->ItemGO == itemGO) return view.get();
    return nullptr;
}

WorldView* WorldMgr::GetWorldView(int worldID) const {
    auto it = worldViewDic.find(worldID);
    return it == worldViewDic.end() ? nullptr : it->second.get();
}

// FinishHide does nothing on a view that is not sliding out, so worlds at rest are unaffected.
// Completing a slide runs its ClearData, which releases the room views for the shown world to
// reuse.
void WorldMgr::FinishHides(const WorldView* shown) {
    for (const auto& [id, view] : worldViewDic)
        if (view.get() != shown) view->FinishHide();
}

void WorldMgr::OnNextWorld(MsgArgs) { TryCreateView(false, true); }

void WorldMgr::OnPreWorld(MsgArgs) { TryCreateView(false, false); }

void WorldMgr::OnUnlockNewRoom(MsgArgs) {
    if (!currentWorldView) {
        engine::Log::Error("currentWorldView is null!");
        return;
    }
    // SetRoomCount also saves the value: with 3 rooms open, 4 is stored under this world's key.
    currentWorldView->SetRoomCount(currentWorldView->RoomCount() + 1);
}

// With no current world the message is still sent, carrying a null scene object.
void WorldMgr::OnTryCreateNewRoom(MsgArgs args) {
    // The world travels as its scene object; the room view manager finds its view here.
    Send::SendMsg(SendType::CreateNewRoomView, Arg<RoomInfo*>(args, 0),
                  currentWorldView ? currentWorldView->ItemGO : static_cast<engine::GameObject*>(nullptr));
}

void WorldMgr::OnShowEnemyWinAnim(MsgArgs) {
    if (currentWorldView) currentWorldView->ShowGateAnim();
}

void WorldMgr::OnHideEnemyWinAnim(MsgArgs) {
    if (currentWorldView) currentWorldView->HideGateAnim();
}

}  // namespace warden
