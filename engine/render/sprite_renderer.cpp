/*
 * Keeps a list of the enabled scene drawables and turns it into a sorted draw list on request.
 * OnEnable and OnDisable maintain the list of raw pointers, so a drawable must be disabled before
 * it is destroyed. CollectInDrawOrder takes each one's position, scale and depth once, then sorts
 * these items. The Load methods fill the fields from JSON, passing the current value as the
 * fallback.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/anim/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<SceneGraphic*>& Enabled() {
    static std::vector<SceneGraphic*> list;
    return list;
}
std::uint64_t nextSequence = 1;

}  // namespace

void SceneGraphic::OnEnable() {
    // 0 marks a drawable that was never enabled. The number is kept when it is enabled again, so
    // it returns to its old place among ties.
    if (sequence_ == 0) sequence_ = nextSequence++;
    animator_ = gameObject().GetComponentInParent<Animator>();
    Enabled().push_back(this);
}

void SceneGraphic::OnDisable() {
    std::erase(Enabled(), this);
    animator_ = nullptr;
}

struct SceneDrawOrder {
    bool operator()(const SceneDrawItem& a, const SceneDrawItem& b) const {
        if (a.graphic->sortingOrder != b.graphic->sortingOrder)
            return a.graphic->sortingOrder < b.graphic->sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        // Sequence numbers are unique, so no two drawables compare equal and std::sort, which is
        // not stable, cannot swap ties between frames.
        return a.graphic->sequence_ < b.graphic->sequence_;
    }
};

int SceneGraphic::enabledCount() {
    return static_cast<int>(Enabled().size());
}

void SceneGraphic::CollectInDrawOrder(std::vector<SceneDrawItem>& out) {
    out.clear();
    for (SceneGraphic* g : Enabled()) {
        const Transform& t = g->transform();
        const Vec3 at = t.position();
        // A figure's parts sort together, at the depth of the figure (its animator's object).
        const float depth = g->animator_ ? g->animator_->transform().position().x : at.x;
        out.push_back({g, at, t.lossyScale(), depth});
    }
    std::sort(out.begin(), out.end(), SceneDrawOrder{});
}

void SceneGraphic::LoadCommon(const nlohmann::json& f) {
    using namespace json_fields;
    color = Col(f, "color", color);
    size = V2(f, "size", size);
    pivot = V2(f, "pivot", pivot);
    sortingOrder = Int(f, "sortingOrder", sortingOrder);
    posed = Bool(f, "posed", posed);
}

void SpriteRenderer::Load(const nlohmann::json& f) {
    LoadCommon(f);
    flipX = json_fields::Bool(f, "flipX", flipX);
    // A missing or non-string field keeps the current sprite, while a string replaces it even when
    // the lookup finds nothing. An empty name is not logged.
    if (auto it = f.find("sprite"); it != f.end() && it->is_string()) {
        const std::string name = it->get<std::string>();
        sprite = AssetStore::Instance().FindAtlasSprite(name);
        if (!sprite && !name.empty())
            Log::Error("SpriteRenderer on " + gameObject().name() + ": sprite \"" + name + "\" not found (Atlas/" +
                       name + ".png)");
    }
}

void ShapeRenderer::Load(const nlohmann::json& f) {
    LoadCommon(f);
    const std::string kind = json_fields::String(f, "shape", shape == ShapeKind::Ellipse ? "ellipse" : "rect");
    shape = kind == "ellipse" ? ShapeKind::Ellipse : ShapeKind::Rectangle;
    cornerRadius = json_fields::Float(f, "cornerRadius", cornerRadius);
}

}  // namespace engine
