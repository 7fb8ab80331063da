/*
 * Runs one washing machine: Prepare reserves it, StartWash starts the timer and the shake, and
 * Update ends both when the time is up. Unlike a finished shower, the machine is not released
 * here. It reports to the room through FinishWash, and its own code keeps the prisoner and the Use
 * state until Release is called.
 */
#include "prison/laundry_point_view.h"

#include "economy/room_info.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/view_bindings.h"
#include "prison/room_laundry_view.h"
#include "scene/point_level_proxy.h"

namespace warden {

std::span<const ViewBinding> RoomlaundryPointView::Bindings() {
    // Without its own point a machine is loaded from where it stands.
    static constexpr ViewBinding kBindings[] = {BindPath<&RoomlaundryPointView::Point>("Point", kOptional)};
    return kBindings;
}

RoomlaundryPointView::RoomlaundryPointView(engine::GameObject* itemGO, RoomlaundryView* room)
    : ItemGO(itemGO), Trans(&itemGO->transform()), room_(room) {
    Bind(this, itemGO, "Root/Room/WashPoints", Bindings());
    if (!Point) Point = Trans;
    // Without a proxy the machine has level 0 and no body to shake, but it still washes.
    if (auto* proxy = itemGO->GetComponent<PointLevelProxy>()) {
        level = proxy->PointLevel;
        viewTR = proxy->viewTR();
    }
}

void RoomlaundryPointView::RefreshLevel() {
    IsUnlock = room_->roomInfo && RoomView::LevelTier(*room_->roomInfo) >= level;
}

void RoomlaundryPointView::Prepare(PrisonerView* prisoner) {
    RefreshLevel();
    State = ItemState::Use;
    isWash = false;
    curWaitTime = 0.f;
    prisonerView = prisoner;
}

void RoomlaundryPointView::StartWash() {
    // Ends any earlier shake first, so the new one starts from the resting position and the timer
    // from 0.
    StopWash();
    isWash = true;
    // An even shake to the end: no fade-out.
    if (viewTR)
        shake_ = engine::tween::ShakePosition(
            *viewTR, WaitTime, engine::Vec3{kShakeStrength, kShakeStrength, kShakeStrength}, kShakeVibrato, false);
}

void RoomlaundryPointView::Update() {
    if (!isWash || !prisonerView) return;
    curWaitTime += engine::Time::deltaTime();
    if (curWaitTime < WaitTime) return;
    // Stops before telling the room, so the next frame does not report the same wash again.
    StopWash();
    room_->FinishWash(this);
}

void RoomlaundryPointView::StopWash() {
    isWash = false;
    curWaitTime = 0.f;
    // Completing a shake puts the body back where it stood.
    if (shake_) shake_.Kill(true);
    shake_ = {};
}

void RoomlaundryPointView::Release() {
    // Ended before the prisoner and the bench seat are forgotten, so the walk does not run on for
    // a free machine.
    sequence.Kill();
    sequence = {};
    StopWash();
    prisonerView = nullptr;
    sitPoint = nullptr;
    State = ItemState::None;
}

}  // namespace warden
