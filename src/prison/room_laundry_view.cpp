/*
 * Takes each prisoner through a chain of callbacks: CreateOne sends it to a machine, LoadMachine
 * starts the wash and may send it on to a bench, FinishWash calls it back, and Unload sends it out
 * through MoveToHide, which recycles it at the exit. Machines and seats stay in their owning lists
 * throughout; being off the free list is what marks them as taken, and InitRole counts busy
 * machines that way. tempPrisonerList keeps a prisoner from its creation until it is recycled or
 * the room lets everyone go.
 */
#include "prison/room_laundry_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_view.h"

#include <algorithm>

namespace warden {

std::span<const ViewBinding> RoomlaundryView::KindBindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RoomlaundryView::washPointsTR_>("Root/Room/WashPoints"),
        BindPath<&RoomlaundryView::sitPointsTR_>("Root/Room/sitPoints"),
    };
    return kBindings;
}

RoomlaundryView::RoomlaundryView(engine::GameObject* itemGO, int kind) : RoomFillView(itemGO, kind, kMaxPerLoop) {
    Bind(this, itemGO, itemGO->name(), KindBindings());
    CollectPoints(washPointsTR_, this, pointList, freePointList);
    CollectPoints(sitPointsTR_, this, sitPointList, freeSitPointList);
}

void RoomlaundryView::CreateOne() {
    // The level is refreshed before IsUnlock is read, so the choice uses the current state; a
    // locked machine is passed over and stays on the free list.
    RoomlaundryPointView* machine = TakeRandomFree(freePointList, [](RoomlaundryPointView& m) {
        m.RefreshLevel();
        return m.IsUnlock;
    });
    if (!machine) return;
    PrisonerView* prisoner = CreatePrisoner(TakeNavIndexDown(navIndex));
    if (!prisoner) {
        // The machine has already left the free list; without this it would count as busy with
        // nobody using it.
        PutBackFree(freePointList, machine);
        return;
    }
    tempPrisonerList.push_back(prisoner);
    machine->Prepare(prisoner);
    prisoner->AddClothes();
    prisoner->MoveToTarget(PrisonerState::Hold, machine->Point->position(),
                           [this, prisoner, machine] { LoadMachine(prisoner, machine); });
}

void RoomlaundryView::LoadMachine(PrisonerView* prisoner, RoomlaundryPointView* machine) {
    prisoner->SetState(PrisonerState::Idle);
    LaundrySitPoint* seat = TakeRandomFree(freeSitPointList, [](LaundrySitPoint& s) {
        s.RefreshLevel();
        return s.IsUnlock;
    });
    // Reserved before the walk, so no other prisoner can take the seat during the 0.25 s turn, 1 s
    // pause and 0.65 s turn (1.9 s in all) that come first.
    if (seat) seat->State = ItemState::Use;
    // Stored even when null, which tells FinishWash that there is no seat to give back.
    machine->sitPoint = seat;

    engine::Sequence seq;
    seq.Append(engine::tween::LocalRotate(*prisoner->Trans, LocalFacing(*prisoner, angle), kTurnTime));
    seq.AppendCallback([prisoner, machine] {
        prisoner->RemoveClothes();
        machine->StartWash();
    });
    if (seat) {
        seq.AppendInterval(kBenchPause);
        seq.Append(engine::tween::LocalRotate(*prisoner->Trans, LocalFacing(*prisoner, engine::Vec3{0.f, 90.f, 0.f}),
                                              kBenchTurnTime));
        seq.AppendCallback([prisoner, seat] {
            prisoner->MoveToTarget(PrisonerState::Walk, seat->Trans->position(), [prisoner, seat] {
                prisoner->RotateTo(LocalFacing(*prisoner, *seat->Trans), kTurnTime);
                prisoner->SetState(PrisonerState::Sit);
            });
        });
    }
    machine->sequence = seq.Play();
}

void RoomlaundryView::FinishWash(RoomlaundryPointView* machine) {
    PrisonerView* prisoner = machine->prisonerView;
    // Bench steps still pending must end here, or they could turn the prisoner away or send it to
    // the bench while it walks back to the machine.
    machine->sequence.Kill();
    StopPrisonerTweens(*prisoner);
    if (machine->sitPoint) {
        ReleaseSeat(machine->sitPoint);
        machine->sitPoint = nullptr;
    }
    // The seat is free from now on, but the machine stays taken until Unload.
    prisoner->MoveToTarget(PrisonerState::Walk, machine->Point->position(),
                           [this, prisoner, machine] { Unload(prisoner, machine); });
}

void RoomlaundryView::Unload(PrisonerView* prisoner, RoomlaundryPointView* machine) {
    // Its own tween: the walk out that starts now would cancel the view's turn.
    engine::tween::LocalRotate(*prisoner->Trans, LocalFacing(*prisoner, angle), kTurnTime);
    prisoner->AddClothes();
    MoveToHide(prisoner, PrisonerState::Hold);
    // The machine is free as soon as its user sets off, so a new prisoner can be created for it
    // while the old one is still walking out.
    ReleaseMachine(machine);
}

void RoomlaundryView::MoveToHide(PrisonerView* prisoner, PrisonerState state) {
    if (!prisoner) return;
    // A prisoner from CreateOne is listed already; a second entry would outlive Recycle, since
    // Forget removes just one.
    if (std::find(tempPrisonerList.begin(), tempPrisonerList.end(), prisoner) == tempPrisonerList.end())
        tempPrisonerList.push_back(prisoner);
    prisoner->MoveToTarget(state, ExitPos(), [this, prisoner] { Recycle(prisoner, tempPrisonerList); });
}

void RoomlaundryView::ReleaseMachine(RoomlaundryPointView* machine) {
    machine->Release();
    PutBackFree(freePointList, machine);
}

void RoomlaundryView::ReleaseSeat(LaundrySitPoint* seat) {
    seat->State = ItemState::None;
    PutBackFree(freeSitPointList, seat);
}

void RoomlaundryView::RefreshRoomLevel() {
    RoomServiceView::RefreshRoomLevel();
    for (auto& machine : pointList) machine->RefreshLevel();
    for (auto& seat : sitPointList) seat->RefreshLevel();
    InitRole();
}

void RoomlaundryView::RoomStartFight() {
    const std::vector<PrisonerView*>& owned = SnapshotOf(tempPrisonerList);
    for (PrisonerView* prisoner : owned) {
        StopPrisonerTweens(*prisoner);
        prisoner->RemoveClothes();
        MoveToHide(prisoner, PrisonerState::Run);
    }
    // Points that were free already are released too; PutBackFree does not add them twice.
    for (auto& machine : pointList) ReleaseMachine(machine.get());
    for (auto& seat : sitPointList) ReleaseSeat(seat.get());
    tempPrisonerList.clear();
}

void RoomlaundryView::ReleaseAll(bool stopTweens) {
    // Has to come before the list is cleared, as the list is how the prisoners are found.
    if (stopTweens) StopTweens(tempPrisonerList);
    for (auto& machine : pointList) ReleaseMachine(machine.get());
    for (auto& seat : sitPointList) ReleaseSeat(seat.get());
    tempPrisonerList.clear();
    curCreateTime = 0.f;
}

}  // namespace warden
