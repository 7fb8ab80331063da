#pragma once
// Keeps its object turned like the main camera (hit-point bars, labels over figures): after
// every frame's updates, if the object's world rotation differs from the camera's, it takes
// the camera's.
#include "engine/scene/component.h"

namespace warden {

class LookCameraProxy : public engine::Component {
public:
    void LateUpdate() override;
};

}  // namespace warden
