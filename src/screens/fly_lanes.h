#pragma once
// Where the flying bonus may fly: the heights (screen pixels, y down) at which its body
// clears every button that would take a tap, between the top and bottom bars. The bonus
// keeps to the free lane it is in, following its own flight inside it; only when that lane
// closes (the prison scrolled a button onto it) does it move to the nearest free height.
#include "engine/ui/rect_transform.h"

#include <vector>

namespace warden::fly_lanes {

// `current`: the height of the bonus's centre now; `want`: the height its flight would give;
// `half`: half its height plus the clearance kept; `blocked`: the buttons; `minY`..`maxY`:
// the band it may fly in (its whole body inside). Writes the height to fly at and returns
// true, or returns false when no height is free.
bool ClearY(float current, float want, float half, const std::vector<engine::Rect>& blocked, float minY, float maxY,
            float& out);

// Whether a rectangle touches any of the blocked ones.
bool Overlaps(const engine::Rect& r, const std::vector<engine::Rect>& blocked);

}  // namespace warden::fly_lanes
