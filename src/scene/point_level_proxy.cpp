/*
 * Reads the point's template fields and resolves the child path lazily.
 */
#include "scene/point_level_proxy.h"

#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"
#include "engine/scene/transform.h"

namespace warden {

engine::Transform* PointLevelProxy::viewTR() {
    // Set even when nothing is found, so the search runs once; viewPath must be loaded before the
    // first call.
    if (!looked_) {
        looked_ = true;
        if (!viewPath.empty())
            view_ = transform().Find(viewPath);
    }
    return view_;
}

void PointLevelProxy::Load(const nlohmann::json& fields) {
    PointLevel = engine::json_fields::Int(fields, "PointLevel", PointLevel);
    viewPath = engine::json_fields::String(fields, "viewTR", viewPath);
}

}  // namespace warden
