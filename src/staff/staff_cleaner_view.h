#pragma once
// A cleaner: a staff member that, at a point, turns to a random facing of its own instead
// of the point's, and whose work timer also runs while it stands Idle.
#include "staff/staff_view.h"

namespace warden {

class StaffCleanerView : public StaffView {
public:
    static constexpr float kCleanerTurnSeconds = 0.5f;
    static constexpr float kMaxTurnDegrees = 90.f;

    using StaffView::StaffView;

    // The facing taken at the current point (Euler degrees, yaw only).
    engine::Vec3 rotatePos{};

protected:
    void ArriveAtPoint() override;
    bool WorkTimerRuns() const override { return State == StaffState::Work || State == StaffState::Idle; }
};

}  // namespace warden
