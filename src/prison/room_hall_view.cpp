/*
 * Runs the flow of prisoners through the hall. Update feeds a timer that calls CreatePrisoner,
 * which hands the newcomer to a desk, while MoveToHide walks a prisoner to the exit and returns it
 * to the pool there. tempPrisonerList holds those on their way out; those still queueing are held
 * by the desks. A fight or a world switch empties that list, and after a world switch newcomers
 * stay off until SetData clears hidden_.
 */
#include "prison/room_hall_view.h"

#include "economy/room_info.h"
#include "engine/core/clock.h"
#include "engine/core/insertion_sort.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/send.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_mgr.h"
#include "prison/prisoner_nav_index.h"
#include "prison/prisoner_view.h"
#include "prison/wait_point_proxy.h"

#include <algorithm>

namespace warden {

std::span<const ViewBinding> RoomHallView::KindBindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RoomHallView::waitPointTR_>("Root/WaitPoint"),
    };
    return kBindings;
}

RoomHallView::RoomHallView(engine::GameObject* itemGO, int kind) : RoomView(itemGO, kind) {
    Bind(this, itemGO, itemGO->name(), KindBindings());
    if (waitPointTR_) {
        engine::Transform& tr = *waitPointTR_;
        for (int i = 0; i < tr.childCount(); ++i) {
            // points_ owns the desks in child order; waitPointList holds bare pointers to the same
            // objects, so sorting it moves no ownership and each desk keeps the index it gets
            // here.
            points_.push_back(std::make_unique<WaitPointProxy>(i, &tr.GetChild(i)->gameObject(), this, kServiceSeconds));
            waitPointList.push_back(points_.back().get());
        }
    }
    Send::RegisterMsg(SendType::HideAllView, BroadcastCallBack::Bind<&RoomHallView::OnHideAllView>(this));
}

RoomHallView::~RoomHallView() {
    // The registered callback points at this view, so it has to go before the view does; the check
    // leaves Send alone once its instance is gone.
    if (Send::HasInstance())
        Send::UnregisterMsg(SendType::HideAllView, BroadcastCallBack::Bind<&RoomHallView::OnHideAllView>(this));
}

// Tiers 0, 1 and 2 give 8, 5 and 2 seconds; tier 3 would give -1, so the floor of 2 holds from
// there on.
float RoomHallView::CreateInterval(int tier) { return std::max(CreateTime - 3.f * static_cast<float>(tier), 2.f); }

void RoomHallView::SetData(engine::Vec3 pos, RoomInfo* info) {
    hidden_ = false;
    RoomView::SetData(pos, info);
}

void RoomHallView::ClearData() {
    tempPrisonerList.clear();
    for (WaitPointProxy* point : waitPointList) point->ClearData();
    RoomView::ClearData();
}

void RoomHallView::Update() {
    if (roomInfo && !hidden_ && roomInfo->State() == ROOM_STATE::NORMAL) {
        curCreateTime += engine::Time::deltaTime();
        if (curCreateTime >= CreateInterval(LevelTier(*roomInfo))) {
            // Restarting from zero drops the overshoot, so a long frame still brings one prisoner
            // at most.
            curCreateTime = 0.f;
            CreatePrisoner();
        }
    }
    // Outside the condition above: the desks are updated even while the room is hidden or not
    // NORMAL.
    for (WaitPointProxy* point : waitPointList) point->Update();
}

void RoomHallView::CreatePrisoner() {
    PrisonerView* prisoner = PrisonerMgr::Instance().CreateView();
    if (!prisoner) return;
    prisoner->SetData(PrisonerState::Idle, exitPoint, TakeNavIndexDown(navIndex), true);
    // Unlocked desks first, then the shortest queue; stable, so ties keep the last order.
    engine::StableInsertionSort(waitPointList.begin(), waitPointList.end(), [](const WaitPointProxy* a, const WaitPointProxy* b) {
        if (a->IsUnlcok != b->IsUnlcok) return a->IsUnlcok;
        return a->prisonerViewList.size() < b->prisonerViewList.size();
    });
    if (waitPointList.empty()) {
        prisoner->ClearData();
        return;
    }
    // With unlocked queues of 2 and 1 and an empty locked desk, the front is the queue of 1.
    waitPointList.front()->AddPrisoner(prisoner, angle);
}

void RoomHallView::MoveToHide(PrisonerView* prisoner, PrisonerState state) {
    if (!prisoner) return;
    if (std::find(tempPrisonerList.begin(), tempPrisonerList.end(), prisoner) == tempPrisonerList.end())
        tempPrisonerList.push_back(prisoner);
    const engine::Vec3 exit = exitPoint ? exitPoint->position() : prisoner->Trans->position();
    prisoner->MoveToTarget(state, exit, [this, prisoner] {
        std::erase(tempPrisonerList, prisoner);
        prisoner->ClearData();
    });
}

void RoomHallView::RefreshRoomLevel() {
    RoomView::RefreshRoomLevel();
    for (WaitPointProxy* point : waitPointList) point->RefreshLevel();
}

void RoomHallView::RoomStartFight() {
    for (WaitPointProxy* point : waitPointList) point->Fight();
    // Everyone on the way out (those the desks just sent included) runs the rest of the way;
    // each is still recycled at the exit.
    for (PrisonerView* prisoner : tempPrisonerList) prisoner->SetState(PrisonerState::Run);
    // The runners' arrival callbacks stay in place: their erase then finds nothing, and ClearData
    // still runs.
    tempPrisonerList.clear();
}

void RoomHallView::RoomCompleteFight() {
    // The first newcomer after a fight comes a full interval later.
    curCreateTime = 0.f;
    for (WaitPointProxy* point : waitPointList) point->ResetFiht();
}

void RoomHallView::OnHideAllView(MsgArgs) {
    if (!roomInfo) return;
    hidden_ = true;
    tempPrisonerList.clear();
    for (WaitPointProxy* point : waitPointList) point->ClearData();
}

}  // namespace warden
