/*
 * Sends prisoners to free showers and out again. CreateOne reserves a shower before it takes a
 * prisoner, and the walk's arrival action begins the wash through StartWashing. MoveToHide is the
 * way out, walking or fleeing, and its arrival action recycles the prisoner. A reserved shower
 * stays out of freePointList until ReleaseShower returns it, while tempPrisonerList lets a fight
 * or a reset reach the prisoners.
 */
#include "prison/room_bathroom_view.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_view.h"

#include <algorithm>

namespace warden {
namespace {

// Height is ignored: points (0, 0, 0) and (3, 5, 4) are 5 apart here, not about 7.07.
float FloorDistance(engine::Vec3 a, engine::Vec3 b) {
    engine::Vec3 d = a - b;
    d.y = 0.f;
    return d.Length();
}

}  // namespace

std::span<const ViewBinding> RoomBathroomView::KindBindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RoomBathroomView::sprinklersTR_>("Root/Room/sprinklerRoot"),
        BindPath<&RoomBathroomView::hidePoint>("Root/Room/HidePoint"),
    };
    return kBindings;
}

RoomBathroomView::RoomBathroomView(engine::GameObject* itemGO, int kind) : RoomFillView(itemGO, kind, kMaxPerLoop) {
    Bind(this, itemGO, itemGO->name(), KindBindings());
    CollectPoints(sprinklersTR_, this, pointList, freePointList);
}

void RoomBathroomView::CreateOne() {
    BathroomPointView* shower = TakeRandomFree(freePointList, [](BathroomPointView& s) {
        // The level is refreshed before the test, so IsUnlock is current when the shower is
        // judged.
        s.RefreshLevel();
        return s.IsUnlock;
    });
    if (!shower) return;
    PrisonerView* prisoner = CreatePrisoner(TakeNavIndexDown(navIndex));
    if (!prisoner) {
        // The shower was already reserved; without this it would be lost to later prisoners.
        PutBackFree(freePointList, shower);
        return;
    }
    // Has to follow creation, because PrisonerView::SetData puts the template's own body sprite
    // back.
    prisoner->SetNaked();
    tempPrisonerList.push_back(prisoner);
    shower->Prepare(prisoner);
    prisoner->MoveToTarget(PrisonerState::Walk, shower->Spawn->position(),
                           [this, prisoner, shower] { StartWashing(prisoner, shower); });
}

void RoomBathroomView::StartWashing(PrisonerView* prisoner, BathroomPointView* shower) {
    prisoner->SetState(PrisonerState::Bath);
    const float yaw = engine::Random::Range(0, 2) == 0 ? -90.f : 90.f;
    prisoner->RotateTo(LocalFacing(*prisoner, engine::Vec3{0.f, yaw, 0.f}), kTurnTime);
    shower->StartWash();
}

void RoomBathroomView::MoveToHide(PrisonerView* prisoner, PrisonerState state) {
    if (!prisoner) return;
    engine::Vec3 target = hidePoint ? hidePoint->position() : ExitPos();
    if (state == PrisonerState::Run && exitPoint) {
        const engine::Vec3 here = prisoner->Trans->position();
        // With the hide point 8 away and the exit 5 away, a fleeing prisoner takes the exit; on a
        // tie it keeps the hide point.
        if (FloorDistance(ExitPos(), here) < FloorDistance(target, here)) target = ExitPos();
    }
    StopPrisonerTweens(*prisoner);
    if (std::find(tempPrisonerList.begin(), tempPrisonerList.end(), prisoner) == tempPrisonerList.end())
        tempPrisonerList.push_back(prisoner);
    prisoner->MoveToTarget(state, target, [this, prisoner] { Recycle(prisoner, tempPrisonerList); });
}

void RoomBathroomView::ReleaseShower(BathroomPointView* shower) {
    shower->Release();
    PutBackFree(freePointList, shower);
}

void RoomBathroomView::RefreshRoomLevel() {
    RoomServiceView::RefreshRoomLevel();
    for (auto& shower : pointList) shower->RefreshLevel();
    InitRole();
}

void RoomBathroomView::RoomStartFight() {
    const std::vector<PrisonerView*>& owned = SnapshotOf(tempPrisonerList);
    for (PrisonerView* prisoner : owned) MoveToHide(prisoner, PrisonerState::Run);
    for (auto& shower : pointList) ReleaseShower(shower.get());
    // Emptying the list does not stop the runners: each still holds the arrival action that
    // recycles it.
    tempPrisonerList.clear();
}

void RoomBathroomView::ReleaseAll(bool stopTweens) {
    // Must come before the list is cleared, since the list is how the prisoners are found.
    if (stopTweens) StopTweens(tempPrisonerList);
    for (auto& shower : pointList) ReleaseShower(shower.get());
    tempPrisonerList.clear();
    curCreateTime = 0.f;
}

}  // namespace warden
