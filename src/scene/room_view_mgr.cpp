/*
 * Keeps the room views in step with the model: it creates or reuses a view for a room and turns
 * broadcast messages into calls on that view or its panel. The manager owns the views it makes
 * through owned_, while the use and wait lists hold plain pointers, split by whether the view is
 * showing a room. A message that names a room is routed by searching the use list, and a room
 * without a view is skipped. Init creates the views first and then registers the handlers, which
 * the destructor unregisters.
 */
#include "scene/room_view_mgr.h"

#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "framework/object_pool.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "scene/room_ui.h"
#include "scene/room_view.h"
#include "scene/world_mgr.h"
#include "scene/world_view.h"

#include <algorithm>

namespace warden {

// One list of message and handler pairs drives both InitMsg and ClearMsg, so a handler added here
// is registered and unregistered alike. Each callback is bound to this manager, so it must not
// outlive it.
#define WARDEN_ROOM_VIEW_MSGS(X)                      \
    X(CreateAddGoldTip, OnCreateAddGoldTip)           \
    X(RoomProductTimeChange, OnRoomProductTimeChange) \
    X(UpgradePriceChange, OnUpgradePriceChange)       \
    X(BarrierStateChange, OnBarrierStateChange)       \
    X(UpgradeRoomLevel, OnUpgradeRoomLevel)           \
    X(RoomStateChange, OnRoomStateChange)             \
    X(CreateNewRoomView, OnCreateNewRoomView)         \
    X(CreateNewWorldRoom, OnCreateNewWorldRoom)       \
    X(RoomBarrierTimeChange, OnRoomBarrierTimeChange) \
    X(UnlockNewRoom, OnUnlockNewRoom)                 \
    X(FloorInfoSoldierChange, OnFloorInfoSoldierChange) \
    X(RoomStartFight, OnRoomStartFight)               \
    X(RoomCompleteFight, OnRoomCompleteFight)         \
    X(TeachTypeChange, OnTeachTypeChange)             \
    X(GoldChange, OnGoldChange)                       \
    X(ShowUpgradeTip, OnShowUpgradeTip)               \
    X(AddSoldierInfoSuccess, OnAddSoldierInfoSuccess) \
    X(SpeedBoostOpen, OnSpeedBoostOpen)

RoomViewMgr::RoomViewMgr() = default;

RoomViewMgr::~RoomViewMgr() {
    // At shutdown the message hub may already be gone; then there is nothing left to unregister
    // from.
    if (Send::HasInstance()) ClearMsg();
}

void RoomViewMgr::Init() {
    InitView();
    InitMsg();
}

void RoomViewMgr::InitMsg() {
#define X(id, fn) Send::RegisterMsg(SendType::id, BroadcastCallBack::Bind<&RoomViewMgr::fn>(this));
    WARDEN_ROOM_VIEW_MSGS(X)
#undef X
}

void RoomViewMgr::ClearMsg() {
#define X(id, fn) Send::UnregisterMsg(SendType::id, BroadcastCallBack::Bind<&RoomViewMgr::fn>(this));
    WARDEN_ROOM_VIEW_MSGS(X)
#undef X
}
#undef WARDEN_ROOM_VIEW_MSGS

void RoomViewMgr::Update() {
    // Walks by index because Update is virtual and may end in Release or CreateRoomView, which
    // change the list; an iterator could dangle. If a view is removed during the pass, the one
    // after it can miss that frame.
    for (size_t i = 0; i < roomUseViewList_.size(); ++i) roomUseViewList_[i]->Update();
}

std::string RoomViewMgr::TemplateName(int kind) { return "Room_" + std::to_string(kind); }

std::unique_ptr<RoomView> RoomViewMgr::PlainView(int kind, engine::GameObject* itemGO) {
    // Kinds outside 1 to 10 give null. The plain view has the base class's empty hooks, so it
    // shows the room without running prisoners or staff.
    return kind >= 1 && kind <= 10 ? std::make_unique<RoomView>(itemGO, kind) : nullptr;
}

RoomView* RoomViewMgr::GetUseRoomViewFromInfo(const RoomInfo* roomInfo) const {
    // A null room matches nothing, so callers can pass on a failed lookup unchecked.
    if (!roomInfo) return nullptr;
    for (RoomView* view : roomUseViewList_)
        if (view->roomInfo == roomInfo) return view;
    return nullptr;
}

// Reads argument 0 as a RoomInfo*, so it fits only messages that carry the room first.
RoomView* RoomViewMgr::ViewOf(MsgArgs args) const { return GetUseRoomViewFromInfo(Arg<RoomInfo*>(args, 0)); }

void RoomViewMgr::InitView() {
    WorldView* world = WorldMgr::Instance().CurrentWorldView();
    if (!world) {
        engine::Log::Error("WorldView is null!");
        return;
    }
    // Rooms are shown up to one past the count: with RoomCount() at 2, kinds 1 to 3 pass and kind
    // 4 does not. The count is read again for each room.
    for (RoomInfo* room : RoomMgr::Instance().CurrentRoomInfoList())
        if (world->RoomCount() >= room->roomData->refGenerator->NameIndex - 1) CreateRoomView(room, world);
    Send::SendMsg(SendType::RefreshCamera);
}

RoomView* RoomViewMgr::CreateRoomView(RoomInfo* roomInfo, WorldView* worldView) {
    if (!roomInfo || !worldView) return nullptr;
    // A room is shown once: a second request (a repeated unlock message) keeps its view.
    if (RoomView* shown = GetUseRoomViewFromInfo(roomInfo)) return shown;
    const int kind = roomInfo->roomData->refGenerator->NameIndex;
    if (kind < 1 || kind > 10) return nullptr;
    RoomView* view = nullptr;
    // A waiting view fits only a room of its own kind, because its scene object came from that
    // kind's template.
    auto spare = std::find_if(roomWaitViewList_.begin(), roomWaitViewList_.end(),
                              [kind](const RoomView* v) { return v->Kind() == kind; });
    if (spare != roomWaitViewList_.end()) {
        view = *spare;
        // Taken off the wait list at once, so the same view cannot be handed to a second room.
        roomWaitViewList_.erase(spare);
    } else {
        engine::GameObject* go = ObjectPool::Instance().Get(kPoolPath, TemplateName(kind), worldView->roomRootTR, false);
        if (!go) return nullptr;
        // owned_ keeps the view alive for the manager's lifetime; the other lists only point to
        // it.
        owned_.push_back(viewMaker_(kind, go));
        view = owned_.back().get();
    }
    worldView->AddRoomView(view);
    view->SetData({StackX(kind), 0.f, 0.f}, roomInfo);
    // Joins the use list after SetData, so Update and the message handlers reach the view once it
    // has its room. A message sent from inside SetData does not find it yet.
    roomUseViewList_.push_back(view);
    return view;
}

// Called at the end of RoomView::ClearData. The view is not destroyed, only moved to the wait list
// for the next room of its kind.
void RoomViewMgr::Release(RoomView* view) {
    std::erase(roomUseViewList_, view);
    // A view released twice must be listed once; a duplicate entry could later give one view to
    // two rooms.
    if (std::find(roomWaitViewList_.begin(), roomWaitViewList_.end(), view) == roomWaitViewList_.end())
        roomWaitViewList_.push_back(view);
}

// ---- messages ---------------------------------------------------------------------------

void RoomViewMgr::OnCreateAddGoldTip(MsgArgs args) {
    if (RoomView* view = ViewOf(args)) view->Panel().ShowAddGoldTip(Arg<std::string_view>(args, 1));
}

void RoomViewMgr::OnRoomProductTimeChange(MsgArgs args) {
    if (RoomView* view = ViewOf(args)) view->Panel().OnRoomProductTimeChange();
}

void RoomViewMgr::OnUpgradePriceChange(MsgArgs args) {
    if (RoomView* view = ViewOf(args)) view->Panel().OnUpgradePriceChange();
}

void RoomViewMgr::OnBarrierStateChange(MsgArgs args) {
    // Only the panel changes face here; interior, floor and lock band depend on IsLock() and are
    // refreshed by OnRoomStateChange.
    if (RoomView* view = ViewOf(args)) view->Panel().RefreshState();
}

void RoomViewMgr::OnUpgradeRoomLevel(MsgArgs args) {
    RoomView* view = ViewOf(args);
    if (!view) return;
    // The kind's own hook runs first, then the tier decorations, then the panel.
    view->RefreshRoomUpgrade();
    view->RefreshRoomLevel();
    view->Panel().OnUpgradeRoomLevel();
}

void RoomViewMgr::OnRoomStateChange(MsgArgs args) {
    RoomView* view = ViewOf(args);
    if (!view) return;
    view->RefreshState();
    view->Panel().RefreshState();
}

void RoomViewMgr::OnCreateNewRoomView(MsgArgs args) {
    RoomInfo* room = Arg<RoomInfo*>(args, 0);
    // Argument 1 is the world's scene object, so the room may go into a world other than the
    // current one.
    WorldView* world = WorldMgr::Instance().FindWorldView(Arg<engine::GameObject*>(args, 1));
    if (!world) {
        engine::Log::Error("WorldView is null!");
        return;
    }
    CreateRoomView(room, world);
    Send::SendMsg(SendType::RefreshCamera);
}

void RoomViewMgr::OnCreateNewWorldRoom(MsgArgs) {
    // Safe to repeat over rooms already on show, since CreateRoomView returns their existing view.
    // The soldier message goes out after this pass, when the room views are in place.
    InitView();
    Send::SendMsg(SendType::CreateNewWorldSoldier);
}

void RoomViewMgr::OnRoomBarrierTimeChange(MsgArgs args) {
    RoomView* view = ViewOf(args);
    if (!view) return;
    // Both barrier faces are refreshed, the locked one and the one counting down.
    view->Panel().RefreshBarrierLock();
    view->Panel().RefreshBarrierUnlocking();
}

void RoomViewMgr::OnUnlockNewRoom(MsgArgs args) {
    if (RoomView* view = ViewOf(args)) view->RoomUnlock();
    // The guard buttons of all shown rooms are refreshed, not just the unlocked room's, and this
    // happens even if that room has no view.
    for (size_t i = 0; i < roomUseViewList_.size(); ++i) roomUseViewList_[i]->RefreshSoldierProxy();
}

void RoomViewMgr::OnFloorInfoSoldierChange(MsgArgs args) {
    // The room's own guard is redrawn first; the tip flag in argument 1 then goes to every shown
    // room.
    if (RoomView* view = ViewOf(args)) view->SetGuard();
    const bool isShow = Arg<bool>(args, 1);
    for (size_t i = 0; i < roomUseViewList_.size(); ++i) roomUseViewList_[i]->RefreshSoldierTip(isShow);
}

void RoomViewMgr::OnRoomStartFight(MsgArgs args) {
    RoomView* view = ViewOf(args);
    if (!view) return;
    // The kind's hook starts the fight before the panel changes its colour; OnRoomCompleteFight
    // keeps the same order.
    view->RoomStartFight();
    view->Panel().SetFightFillColor(true);
}

void RoomViewMgr::OnRoomCompleteFight(MsgArgs args) {
    RoomView* view = ViewOf(args);
    if (!view) return;
    view->RoomCompleteFight();
    view->Panel().SetFightFillColor(false);
}

void RoomViewMgr::OnTeachTypeChange(MsgArgs) {
    for (size_t i = 0; i < roomUseViewList_.size(); ++i) roomUseViewList_[i]->Panel().RefreshTeach();
}

void RoomViewMgr::OnGoldChange(MsgArgs) {
    // Both tutorial arrows follow affordability (the lock view refreshes them).
    for (size_t i = 0; i < roomUseViewList_.size(); ++i) {
        // The message names no room, so every shown panel is asked to check its buttons again.
        RoomUI& panel = roomUseViewList_[i]->Panel();
        panel.RefreshLockView();
        panel.RefreshUpgradeButton();
    }
}

void RoomViewMgr::OnShowUpgradeTip(MsgArgs args) {
    // This message carries RoomData rather than RoomInfo, so ViewOf cannot be used and the room is
    // looked up first. A null result ends in no view and no tip.
    RoomInfo* room = RoomMgr::Instance().GetRoomInfoFormData(Arg<RoomData*>(args, 0));
    if (RoomView* view = GetUseRoomViewFromInfo(room))
        view->Panel().ShowUpgradeTip(Arg<std::int32_t>(args, 1), Arg<float>(args, 2));
}

void RoomViewMgr::OnAddSoldierInfoSuccess(MsgArgs args) {
    // Argument 0 is the tip flag, not a room, so it applies to all shown views.
    const bool isShow = Arg<bool>(args, 0);
    for (size_t i = 0; i < roomUseViewList_.size(); ++i) roomUseViewList_[i]->RefreshSoldierTip(isShow);
}

void RoomViewMgr::OnSpeedBoostOpen(MsgArgs) {
    for (size_t i = 0; i < roomUseViewList_.size(); ++i) roomUseViewList_[i]->Panel().RefreshBoost();
}

}  // namespace warden
