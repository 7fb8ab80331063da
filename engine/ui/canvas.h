#pragma once
// A canvas: the root of a tree of widgets. Screen-space canvases scale from a 1080x1920
// reference resolution to the screen by the smaller of the two ratios (the whole reference
// stays visible) and grow along the other axis, so anchored widgets reach the edges of any
// window shape; world-space canvases sit on a scene object and are drawn after the scene.
// Canvases are drawn in ascending sortingOrder; the game's layers (Normal < Modal < Tips <
// System) are canvases with increasing orders.
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

enum class CanvasMode { ScreenSpace = 0, WorldSpace = 1 };

class Canvas : public Component {
public:
    CanvasMode mode = CanvasMode::ScreenSpace;
    int sortingOrder = 0;
    Vec2 referenceResolution{1080.f, 1920.f};
    // World-space canvases: world units per canvas unit.
    float worldScale = 0.01f;

    // Size of the canvas in canvas units for a screen of the given pixel size, and the
    // pixels per canvas unit.
    static Vec2 CanvasSizeFor(Vec2 reference, Vec2 screenPixels, float& pixelsPerUnit);

    // Fields: "mode": "screen"|"world", "sortingOrder", "referenceResolution", "worldScale".
    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // The canvases that are active and enabled, in drawing order: world-space canvases
    // first, then screen-space ones; within each by sortingOrder, ties in tree order.
    // `out` is cleared and refilled (keep it to avoid allocations).
    static void CollectInDrawOrder(std::vector<Canvas*>& out);
    static int enabledCount();
};

// Group alpha and interactability for a subtree of widgets.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Fields: "alpha", "interactable", "blocksRaycasts".
    void Load(const nlohmann::json& fields) override;
};

}  // namespace engine
