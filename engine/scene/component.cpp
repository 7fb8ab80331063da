/*
 * Keeps a component's OnEnable and OnDisable calls paired, and reports to its owner when it leaves
 * the update walks.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool value) {
    if (enabled_ == value || destroyed_) return;
    enabled_ = value;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (value && !enabledCalled_) {
        // Set before the callback, so a nested setEnabled sees the new state and calls do not
        // double up.
        enabledCalled_ = true;
        OnEnable();
    } else if (!value && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::LeaveWalks(bool update, bool late) {
    int du = 0, dl = 0;
    // Clearing the flag makes a repeated call report nothing, so the owner's counts drop once per
    // walk.
    if (update && inUpdateWalk_) inUpdateWalk_ = false, du = -1;
    if (late && inLateWalk_) inLateWalk_ = false, dl = -1;
    if ((du != 0 || dl != 0) && owner_) owner_->AddWalkCounts(du, dl);
}

}  // namespace engine
