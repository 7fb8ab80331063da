#pragma once
// World-space drawables: sprites and simple filled shapes (backgrounds, furniture and the
// chunky figures). Positions are the object's world position projected by the camera
// (see camera.h); sizes are in world units (across, up).
//
// Drawing order: ascending sortingOrder; within one order, points further back (larger
// world X, up the floor; a figure's parts at its animator's X) first; then the order in which the drawables were first enabled (tree order
// within a template).
#include "engine/assets/asset_store.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace engine {

class Animator;
class SceneGraphic;

// One drawable of a frame with its world position and scale, taken once per frame.
struct SceneDrawItem {
    SceneGraphic* graphic = nullptr;
    Vec3 position{};
    Vec3 scale{1.f, 1.f, 1.f};
    float depth = 0.f;  // world X of the figure or graphic: further back (larger) draws first
};

class SceneGraphic : public Component {
public:
    Color color = Color::White();
    Vec2 size{1.f, 1.f};
    // Point of the drawable at the object's position (0,0 bottom-left, 1,1 top-right).
    Vec2 pivot{0.5f, 0.5f};
    int sortingOrder = 0;
    // Whether the figure's pose moves this drawable (false for what lies flat on the floor
    // under it: its shadow, the ring of its reach).
    bool posed = true;

    // The animator whose state poses this drawable (on its object or above), found when
    // it is enabled; the renderer makes a figure in "Run" bob and lean, in "Death" lie down.
    Animator* animator() const { return animator_; }

    void OnEnable() override;
    void OnDisable() override;

    // The enabled drawables in drawing order. `out` is cleared and refilled.
    static void CollectInDrawOrder(std::vector<SceneDrawItem>& out);
    static int enabledCount();

protected:
    // Shared fields: "color", "size", "pivot", "sortingOrder", "posed".
    void LoadCommon(const nlohmann::json& fields);

private:
    friend struct SceneDrawOrder;
    Animator* animator_ = nullptr;
    std::uint64_t sequence_ = 0;
};

class SpriteRenderer : public SceneGraphic {
public:
    const Sprite* sprite = nullptr;  // none: nothing is drawn
    bool flipX = false;

    // Fields: "sprite" ("atlas/name" under Atlas/), "flipX", and the shared ones.
    void Load(const nlohmann::json& fields) override;
};

enum class ShapeKind { Rectangle = 0, Ellipse = 1 };

class ShapeRenderer : public SceneGraphic {
public:
    ShapeKind shape = ShapeKind::Rectangle;
    float cornerRadius = 0.f;  // world units (rectangles)

    // Fields: "shape": "rect"|"ellipse", "cornerRadius", and the shared ones.
    void Load(const nlohmann::json& fields) override;
};

}  // namespace engine
