/*
 * Supplies the rooms with a state test, facing conversion, tween stopping and a guarded
 * subscription to HideAllView. WorldSwitchWatch remembers whether it is registered, so Watch and
 * Unwatch can be repeated in any order.
 */
#include "prison/room_service_support.h"

#include "economy/room_enums.h"
#include "economy/room_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/send.h"
#include "prison/prisoner_view.h"

namespace warden {
bool RoomIsNormal(const RoomInfo* roomInfo) {
    return roomInfo && roomInfo->State() == ROOM_STATE::NORMAL;
}

engine::Vec3 LocalFacing(const PrisonerView& prisoner, engine::Vec3 worldEuler) {
    const engine::Transform* parent = prisoner.Trans->parent();
    if (!parent) return worldEuler;
    // Removes the parent's rotation from the wanted one: with the parent at yaw 90, a world yaw of
    // 90 becomes a local yaw of 0.
    return (parent->rotation().Inverse() * engine::Quat::Euler(worldEuler)).EulerAngles();
}

engine::Vec3 LocalFacing(const PrisonerView& prisoner, const engine::Transform& to) {
    const engine::Transform* parent = prisoner.Trans->parent();
    const engine::Quat world = to.rotation();
    return (parent ? parent->rotation().Inverse() * world : world).EulerAngles();
}

void StopPrisonerTweens(PrisonerView& prisoner) {
    if (prisoner.ItemGO) engine::TweenRunner::Instance().KillTarget(prisoner.ItemGO);
}

WorldSwitchWatch::~WorldSwitchWatch() {
    // Skipped when the message hub is already destroyed, as can happen at shutdown.
    if (Send::HasInstance()) Unwatch();
}

void WorldSwitchWatch::Watch() {
    if (watching_) return;
    watching_ = true;
    Send::RegisterMsg(SendType::HideAllView, BroadcastCallBack::Bind<&WorldSwitchWatch::OnHideAllView>(this));
}

void WorldSwitchWatch::Unwatch() {
    if (!watching_) return;
    watching_ = false;
    Send::UnregisterMsg(SendType::HideAllView, BroadcastCallBack::Bind<&WorldSwitchWatch::OnHideAllView>(this));
}

void WorldSwitchWatch::OnHideAllView(MsgArgs) {
    // Calling an empty std::function would throw.
    if (onHideAll_) onHideAll_();
}

}  // namespace warden
