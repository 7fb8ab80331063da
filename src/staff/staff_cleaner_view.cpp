/*
 * Gives a cleaner its own arrival: it stops, draws a work time and turns by up to 90 degrees
 * either way from its present yaw.
 */
#include "staff/staff_cleaner_view.h"

#include "engine/core/random.h"
#include "engine/scene/transform.h"

namespace warden {

void StaffCleanerView::ArriveAtPoint() {
    StopMove(StaffState::Work);
    DrawWorkTime();
    rotatePos = {0.f, Trans->localEulerAngles().y + engine::Random::Range(-kMaxTurnDegrees, kMaxTurnDegrees), 0.f};
    RotateTW.Kill(false);
    RotateTW = engine::tween::LocalRotate(*Trans, rotatePos, kCleanerTurnSeconds);
}

}  // namespace warden
