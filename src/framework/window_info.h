#pragma once
// The settings record every window template carries: layer, animations, backdrop, mask,
// positions and group. Template fields (all optional, defaults below):
//   {"type": "WindowInfo", "windowType": "Modal" | 1, "openAnimType": "Scale" | 2,
//    "closeAnimType": "Alpha" | 3, "animTime": 0.3, "closeOnEmpty": true, "mask": true,
//    "defaultPos": [x, y, z], "openPos": [x, y, z], "group": 2}
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/window_types.h"

namespace warden {

class WindowInfo : public engine::Component {
public:
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;
    // A full-size backdrop behind the content closes the window when tapped.
    bool closeOnEmpty = false;
    // A dimming mask sits directly behind the window while it is open.
    bool mask = false;
    // Where the Position animation slides in from and out to.
    engine::Vec3 defaultPos{};
    // Local position of the open window.
    engine::Vec3 openPos{};
    // Opening a window of a group other than 0 first closes the other open windows of it.
    int group = 0;

    void Load(const nlohmann::json& fields) override;
};

}  // namespace warden
