/*
 * Takes one shower through its cycle: reserved by Prepare, spraying and counting from StartWash,
 * and handed back once the time is up. Update does nothing unless both the washing flag and a
 * prisoner are set, so Prepare has to come before StartWash. Ending a wash goes through the room,
 * which moves the prisoner and takes the shower back.
 */
#include "prison/bathroom_point_view.h"

#include "economy/room_info.h"
#include "engine/anim/particle_system.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_state.h"
#include "prison/room_bathroom_view.h"
#include "scene/point_level_proxy.h"

namespace warden {

std::span<const ViewBinding> BathroomPointView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&BathroomPointView::Effect>("Effect"),
        // Without its own spawn point a shower sprays from where it stands.
        BindPath<&BathroomPointView::Spawn>("Spawn", kOptional),
    };
    return kBindings;
}

BathroomPointView::BathroomPointView(engine::GameObject* itemGO, RoomBathroomView* room)
    : ItemGO(itemGO), Trans(&itemGO->transform()), room_(room) {
    Bind(this, itemGO, "Root/Room/sprinklerRoot", Bindings());
    if (!Spawn) Spawn = Trans;
    // Without a proxy, level stays 0, the lowest requirement.
    if (auto* proxy = itemGO->GetComponent<PointLevelProxy>()) level = proxy->PointLevel;
    ShowEffect(false);
}

void BathroomPointView::RefreshLevel() {
    // A shower of level 2 stays locked at tier 1 and opens at tier 2. Prepare checks this again
    // for each prisoner.
    IsUnlock = room_->roomInfo && RoomView::LevelTier(*room_->roomInfo) >= level;
}

void BathroomPointView::ShowEffect(bool show) {
    if (!Effect) return;
    Util::SetExpandActive(Effect, show);
    if (auto* spray = Effect->GetComponent<engine::ParticleSystem>()) {
        if (show)
            spray->Play();
        else
            spray->Stop();
    }
}

void BathroomPointView::Prepare(PrisonerView* prisoner) {
    RefreshLevel();
    isWash = false;
    curWaitTime = 0.f;
    ShowEffect(false);
    prisonerView = prisoner;
    State = ItemState::Use;
}

void BathroomPointView::StartWash() {
    curWaitTime = 0.f;
    isWash = true;
    ShowEffect(true);
}

void BathroomPointView::Update() {
    if (!isWash || !prisonerView) return;
    curWaitTime += engine::Time::deltaTime();
    if (curWaitTime < WaitTime) return;
    curWaitTime = 0.f;
    // Cleared before the room is called, so one wash cannot end twice.
    isWash = false;
    ShowEffect(false);
    PrisonerView* prisoner = prisonerView;
    // The prisoner is sent off before the shower is given back, since Release forgets who was
    // using it.
    room_->MoveToHide(prisoner, PrisonerState::Walk);
    room_->ReleaseShower(this);
}

void BathroomPointView::Release() {
    isWash = false;
    curWaitTime = 0.f;
    ShowEffect(false);
    prisonerView = nullptr;
    State = ItemState::None;
}

}  // namespace warden
