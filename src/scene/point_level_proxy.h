#pragma once
// Template data on a room's point objects: the level tier from which the point serves and,
// for washing machines, the body that shakes while it runs.
//   {"type": "PointLevelProxy", "PointLevel": 1, "viewTR": "Body"}   (viewTR: child path)
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Transform;
}

namespace warden {

class PointLevelProxy : public engine::Component {
public:
    int PointLevel = 0;
    // The shaking body, found by `viewPath` under the point on first use; nullptr without one.
    engine::Transform* viewTR();
    std::string viewPath;

    void Load(const nlohmann::json& fields) override;

private:
    engine::Transform* view_ = nullptr;
    bool looked_ = false;
};

}  // namespace warden
