/*
 * Ties a room's prisoners to the pool and to world switches. SetData arms the watch and ClearData
 * disarms it; a switch in between runs OnWorldSwitch, after which Works stays false until the next
 * SetData. Prisoners enter through CreatePrisoner and go back to the pool through Recycle.
 */
#include "prison/room_service_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "prison/prisoner_mgr.h"
#include "prison/prisoner_view.h"

#include <algorithm>

namespace warden {

RoomServiceView::RoomServiceView(engine::GameObject* itemGO, int kind)
    : RoomView(itemGO, kind), watch_([this] { OnWorldSwitch(); }) {}

void RoomServiceView::SetData(engine::Vec3 pos, RoomInfo* info) {
    // Reset before the base call, whose level refresh can already create prisoners and depends on
    // Works.
    leftBehind_ = false;
    watch_.Watch();
    RoomView::SetData(pos, info);
}

void RoomServiceView::ClearData() {
    // The world switch has recycled the prisoners already, and others may use them now.
    ReleaseAll(false);
    watch_.Unwatch();
    RoomView::ClearData();
}

bool RoomServiceView::Works() const {
    return !leftBehind_ && RoomIsNormal(roomInfo);
}

PrisonerView* RoomServiceView::CreatePrisoner(int navIndexValue) {
    PrisonerView* prisoner = PrisonerMgr::Instance().CreateView();
    if (!prisoner) return nullptr;
    prisoner->SetData(PrisonerState::Idle, exitPoint, navIndexValue, true);
    return prisoner;
}

void RoomServiceView::Forget(PrisonerView* prisoner, std::vector<PrisonerView*>& list) {
    if (auto it = std::find(list.begin(), list.end(), prisoner); it != list.end()) list.erase(it);
}

void RoomServiceView::Recycle(PrisonerView* prisoner, std::vector<PrisonerView*>& list) {
    Forget(prisoner, list);
    // A tween left running would go on turning the agent after the pool has given it to another
    // room.
    StopPrisonerTweens(*prisoner);
    prisoner->ClearData();
}

engine::Vec3 RoomServiceView::ExitPos() const {
    return exitPoint ? exitPoint->position() : Trans->position();
}

void RoomServiceView::StopTweens(const std::vector<PrisonerView*>& list) {
    for (PrisonerView* prisoner : list) StopPrisonerTweens(*prisoner);
}

void RoomServiceView::OnWorldSwitch() {
    ReleaseAll(true);
    leftBehind_ = true;
}

const std::vector<PrisonerView*>& RoomServiceView::SnapshotOf(const std::vector<PrisonerView*>& list) {
    // Overwrites the shared buffer, so a snapshot holds only until the next call.
    snapshot_.assign(list.begin(), list.end());
    return snapshot_;
}

}  // namespace warden
