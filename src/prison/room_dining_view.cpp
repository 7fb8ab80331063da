/*
 * Runs the canteen from queue to exit. Update creates prisoners at intervals and CreateOne puts
 * each in the best queue; MoveToHide then gives a prisoner a plate and a free seat, SitDown starts
 * the meal, and MoveToEnd sends the diner out to be recycled. tempMoveToDinnerList holds those
 * walking to a seat or eating, tempPrisonerList those on their way out, and waitUsePointList the
 * seats nobody has reserved. A fight and ReleaseAll empty both prisoner lists and free every seat.
 */
#include "prison/room_dining_view.h"

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/insertion_sort.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_view.h"

#include <algorithm>

namespace warden {

std::span<const ViewBinding> RoomDiningView::KindBindings() {
    // Static because the returned span refers to this array after the call has ended.
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RoomDiningView::waitPointsTR_>("Root/WaitPoints"),
        BindPath<&RoomDiningView::seatsTR_>("Root/Points"),
    };
    return kBindings;
}

RoomDiningView::RoomDiningView(engine::GameObject* itemGO, int kind) : RoomServiceView(itemGO, kind) {
    Bind(this, itemGO, itemGO->name(), KindBindings());
    if (waitPointsTR_) {
        engine::Transform& t = *waitPointsTR_;
        for (int i = 0; i < t.childCount(); ++i) {
            auto point = std::make_unique<WaitPointProxy>(i, &t.GetChild(i)->gameObject(), this, kServeTime);
            point->SetData(&RoomDiningView::ServeGesture);
            waitPointList.push_back(std::move(point));
        }
    }
    if (seatsTR_) {
        engine::Transform& t = *seatsTR_;
        for (int i = 0; i < t.childCount(); ++i) {
            sitPointList.push_back(std::make_unique<DiningPointView>(&t.GetChild(i)->gameObject(), this));
            // A borrowed pointer: sitPointList owns the seat, whose address stays the same when
            // that vector grows.
            waitUsePointList.push_back(sitPointList.back().get());
        }
    }
}

void RoomDiningView::ServeGesture(WaitPointProxy* point) {
    // The server is the point's first child.
    if (!point || !point->Trans || point->Trans->childCount() == 0) return;
    if (auto* anim = point->Trans->GetChild(0)->gameObject().GetComponent<engine::Animator>()) anim->SetTrigger("Put");
}

void RoomDiningView::SetData(engine::Vec3 pos, RoomInfo* info) {
    // Starts the upward count at 20, so priorities run from 20 to 99 and then go on from 21.
    navIndex = 20;
    RoomServiceView::SetData(pos, info);
}

void RoomDiningView::Update() {
    if (!Works()) return;
    for (size_t i = 0; i < waitPointList.size(); ++i) waitPointList[i]->Update();
    for (size_t i = 0; i < sitPointList.size(); ++i) sitPointList[i]->Update();
    // At the cap the timer stands still. It was reset when the last prisoner was created, so a
    // full CreateTime passes between a place coming free and the next arrival.
    if (prisonerCount >= MaxPrisonerCount) return;
    curCreateTime += engine::Time::deltaTime();
    if (curCreateTime < CreateTime) return;
    // Reset before the attempt, so a failed creation is retried after another CreateTime and not
    // on the next frame.
    curCreateTime = 0.f;
    CreateOne();
}

void RoomDiningView::CreateOne() {
    PrisonerView* prisoner = CreatePrisoner(TakeNavIndexUp(navIndex));
    if (!prisoner) return;
    if (waitPointList.empty()) {
        engine::Log::Error(kNoWaitPointLog);
        // The prisoner is in no queue or list yet, so it is recycled here or nothing would ever do
        // it. prisonerCount has not been raised.
        prisoner->ClearData();
        return;
    }
    // Unlocked counters first, then the shortest queue; ties keep the previous order.
    engine::StableInsertionSort(waitPointList.begin(), waitPointList.end(), [](const auto& a, const auto& b) {
        // For example, an unlocked counter with 2 waiting, a locked one with 0 and an unlocked one
        // with 1 sort to 1, 2, locked. The sort reorders waitPointList itself, so a position there
        // says nothing about the child order in the scene.
        if (a->IsUnlcok != b->IsUnlcok) return a->IsUnlcok;
        return a->prisonerViewList.size() < b->prisonerViewList.size();
    });
    WaitPointProxy& point = *waitPointList.front();
    point.AddPrisoner(prisoner, point.Trans->rotation().EulerAngles());
    ++prisonerCount;
}

// A fleeing prisoner goes straight to the exit. Otherwise it gets a plate and a random unlocked
// seat, and with no seat free it carries the plate out.
void RoomDiningView::MoveToHide(PrisonerView* prisoner, PrisonerState state) {
    if (!prisoner) return;
    if (state == PrisonerState::Run) {
        WalkOut(prisoner, state, tempPrisonerList);
        return;
    }
    prisoner->AddPlate();
    DiningPointView* seat = TakeRandomFree(waitUsePointList, [](DiningPointView& s) {
        s.RefreshLevel();
        return s.isUnlock;
    });
    if (!seat) {
        WalkOut(prisoner, PrisonerState::Hold, tempPrisonerList);
        return;
    }
    // The prisoner stays in this list through the walk and the meal, until MoveToEnd takes it out.
    tempMoveToDinnerList.push_back(prisoner);
    prisoner->MoveToTarget(PrisonerState::Hold, seat->PrisonPoint->position(),
                           [this, prisoner, seat] { SitDown(prisoner, seat); });
}

void RoomDiningView::SitDown(PrisonerView* prisoner, DiningPointView* seat) {
    // Runs as the arrival action, after PrisonerView::Update has already set Idle and disabled the
    // agent, so Eat is the state that lasts and the agent does not compete with the slide below.
    prisoner->SetState(PrisonerState::Eat);
    prisoner->RotateTo(LocalFacing(*prisoner, *seat->PrisonPoint), kSitTurnTime);
    // Arrival counts from 0.1 away and ignores height, so this slide closes what is left of the
    // gap to the seat.
    engine::tween::Move(*prisoner->Trans, seat->PrisonPoint->position(), kSitTurnTime);
    prisoner->RemovePlate();
    seat->TakePrisoner(prisoner);
}

void RoomDiningView::MoveToEnd(PrisonerView* prisoner, PrisonerState state) {
    if (!prisoner) return;
    --prisonerCount;
    // Taken out of the diners before WalkOut lists it as leaving, so a fight does not handle it as
    // both.
    Forget(prisoner, tempMoveToDinnerList);
    WalkOut(prisoner, state, tempPrisonerList);
}

void RoomDiningView::WalkOut(PrisonerView* prisoner, PrisonerState state, std::vector<PrisonerView*>& list) {
    // SitDown's slide is not kept in the prisoner's own tween handle, and MoveToTarget cancels
    // only the turn, so tweens are stopped here before the walk.
    StopPrisonerTweens(*prisoner);
    if (std::find(list.begin(), list.end(), prisoner) == list.end()) list.push_back(prisoner);
    // The arrival action names tempPrisonerList whatever `list` is, so callers have to pass that
    // same list.
    prisoner->MoveToTarget(state, ExitPos(), [this, prisoner] { Recycle(prisoner, tempPrisonerList); });
}

void RoomDiningView::ReleaseSeat(DiningPointView* seat) {
    seat->Release();
    PutBackFree(waitUsePointList, seat);
}

void RoomDiningView::RefreshRoomLevel() {
    RoomServiceView::RefreshRoomLevel();
    for (auto& point : waitPointList) point->RefreshLevel();
    for (auto& seat : sitPointList) seat->RefreshLevel();
}

void RoomDiningView::RoomStartFight() {
    for (size_t i = 0; i < waitPointList.size(); ++i) waitPointList[i]->Fight();
    for (PrisonerView* prisoner : tempPrisonerList) {
        // These are already heading for the exit, so only the state changes and the walk goes on.
        // The plate is removed by hand because only MoveToTarget drops it for a run.
        prisoner->RemovePlate();
        prisoner->SetState(PrisonerState::Run);
    }
    // Walking to a seat or eating: run out. The list is copied, sending one out edits it.
    const std::vector<PrisonerView*>& diners = SnapshotOf(tempMoveToDinnerList);
    for (PrisonerView* prisoner : diners) {
        StopPrisonerTweens(*prisoner);
        prisoner->MoveToTarget(PrisonerState::Run, ExitPos(),
                               [this, prisoner] { Recycle(prisoner, tempPrisonerList); });
    }
    for (auto& seat : sitPointList) {
        // A seated diner was already sent running by the loop above. This second order has the
        // same goal and replaces the first one's pending start and action, so only one arrival
        // runs.
        if (seat->State == ItemState::Use && seat->prisonerView) MoveToEnd(seat->prisonerView, PrisonerState::Run);
        // Seats taken by prisoners still on their way are freed as well.
        ReleaseSeat(seat.get());
    }
    tempPrisonerList.clear();
    tempMoveToDinnerList.clear();
}

void RoomDiningView::RoomCompleteFight() {
    // Runners still on their way out no longer count, and the room fills again from zero.
    prisonerCount = 0;
    curCreateTime = 0.f;
    for (auto& point : waitPointList) point->ResetFiht();
}

void RoomDiningView::ReleaseAll(bool stopTweens) {
    if (stopTweens) {
        // Stopped before anything is cleared, because the lists and queues are how the prisoners
        // are found.
        StopTweens(tempPrisonerList);
        StopTweens(tempMoveToDinnerList);
        for (auto& point : waitPointList) StopTweens(point->prisonerViewList);
    }
    for (auto& point : waitPointList) point->ClearData();
    for (auto& seat : sitPointList) ReleaseSeat(seat.get());
    tempPrisonerList.clear();
    tempMoveToDinnerList.clear();
    prisonerCount = 0;
    curCreateTime = 0.f;
}

}  // namespace warden
