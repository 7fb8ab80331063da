/*
 * Runs a queue from arrival to departure. AddPrisoner appends a figure and sends it walking to its
 * place, Update times the service of the front one, and RemovePrisoner hands a figure to the room
 * and walks the others to their new places. Fight empties the queue at once, and ResetFiht puts
 * the worker back into its normal pose. Whether waitAction is set decides how the worker behaves:
 * only with an action does it move between the two Z positions.
 */
#include "prison/wait_point_proxy.h"

#include "economy/room_info.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_view.h"
#include "scene/room_view.h"

#include <algorithm>

namespace warden {
namespace {

constexpr float kTurnSeconds = 0.25f;

void SetWorkerZ(engine::GameObject* worker, float z) {
    if (!worker) return;
    engine::Vec3 p = worker->transform().localPosition();
    p.z = z;
    worker->transform().setLocalPosition(p);
}

}  // namespace

std::span<const ViewBinding> WaitPointProxy::Bindings() {
    static constexpr ViewBinding kBindings[] = {BindPath<&WaitPointProxy::workerGO>("worker")};
    return kBindings;
}

WaitPointProxy::WaitPointProxy(int index, engine::GameObject* itemGO, RoomView* room, float waitTime)
    : Index(index), ItemGO(itemGO), Trans(itemGO ? &itemGO->transform() : nullptr), roomView(room),
      WaitTime(waitTime) {
    // Bind fills workerGO, so the animator lookup has to come after it.
    Bind(this, itemGO, "Root/WaitPoint", Bindings());
    animWork = workerGO ? workerGO->GetComponent<engine::Animator>() : nullptr;
}

void WaitPointProxy::SetData(WaitAction action) {
    RefreshLevel();
    waitAction = std::move(action);
    if (!waitAction) return;
    SetWorkerZ(workerGO, kWorkerServeZ);
    if (animWork) animWork->SetTrigger("Idle");
}

void WaitPointProxy::RefreshLevel() {
    if (!roomView || !roomView->roomInfo) {
        Util::SetExpandActive(workerGO, false);
        return;
    }
    IsUnlcok = RoomView::LevelTier(*roomView->roomInfo) >= Index;
    Util::SetExpandActive(workerGO, IsUnlcok);
}

void WaitPointProxy::Update() {
    // AddPrisoner keeps null out of the list and Trans is set whenever ItemGO is, so neither is
    // tested again below.
    if (!ItemGO || !ItemGO->activeInHierarchy() || prisonerViewList.empty()) return;
    PrisonerView* front = prisonerViewList.front();
    if (!front->IsNear(Trans->position())) return;
    // A time of zero marks the start of a service. With WaitTime 2 and frames of 0.5 s, the action
    // runs on the first frame and the prisoner leaves on the fourth.
    if (curWaitTime == 0.f && waitAction) waitAction(this);
    curWaitTime += engine::Time::deltaTime();
    if (curWaitTime < WaitTime) return;
    curWaitTime = 0.f;
    RemovePrisoner(front);
}

engine::Vec3 WaitPointProxy::QueuePosition(int k) const {
    engine::Vec3 p = Trans ? Trans->position() : engine::Vec3{};
    // Place 0 is the point itself; place 3 stands 1.5 units further along X.
    p.x += kQueueSpacing * static_cast<float>(k);
    return p;
}

void WaitPointProxy::WalkToPlace(PrisonerView* prisoner, int place, engine::Vec3 angle) {
    // The callback holds copies of the pointer and the angle, so it does not depend on this call
    // still running.
    prisoner->MoveToTarget(PrisonerState::Walk, QueuePosition(place), [prisoner, angle] {
        prisoner->SetState(PrisonerState::Idle);
        prisoner->RotateTo(angle, kTurnSeconds);
    });
}

void WaitPointProxy::AddPrisoner(PrisonerView* prisoner, engine::Vec3 angle) {
    if (!prisoner) return;
    if (std::find(prisonerViewList.begin(), prisonerViewList.end(), prisoner) != prisonerViewList.end()) return;
    const int place = static_cast<int>(prisonerViewList.size());
    // Kept for RemovePrisoner, which turns everyone who moves up to the angle of the latest
    // arrival.
    tempAnle = angle;
    prisonerViewList.push_back(prisoner);
    WalkToPlace(prisoner, place, angle);
}

void WaitPointProxy::RemovePrisoner(PrisonerView* prisoner) {
    auto it = std::find(prisonerViewList.begin(), prisonerViewList.end(), prisoner);
    if (it == prisonerViewList.end()) return;
    prisonerViewList.erase(it);
    if (roomView) roomView->MoveToHide(prisoner, PrisonerState::Walk);
    for (size_t i = 0; i < prisonerViewList.size(); ++i)
        WalkToPlace(prisonerViewList[i], static_cast<int>(i), tempAnle);
}

void WaitPointProxy::Fight() {
    // The room may be asked to hide a prisoner while the queue is walked: take it first.
    std::vector<PrisonerView*> queued;
    queued.swap(prisonerViewList);
    if (roomView)
        for (PrisonerView* prisoner : queued) roomView->MoveToHide(prisoner, PrisonerState::Run);
    if (animWork) animWork->SetTrigger("Down");
    if (waitAction) SetWorkerZ(workerGO, kWorkerFightZ);
}

void WaitPointProxy::ResetFiht() {
    // Without an action the worker goes back to its work animation and keeps its Z, which Fight
    // left alone too.
    if (!waitAction) {
        if (animWork) animWork->SetTrigger("Work");
        return;
    }
    SetWorkerZ(workerGO, kWorkerServeZ);
    if (animWork) animWork->SetTrigger("Idle");
}

void WaitPointProxy::ClearData() {
    curWaitTime = 0.f;
    prisonerViewList.clear();
}

}  // namespace warden
