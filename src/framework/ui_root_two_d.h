#pragma once
// The root of the user interface: one screen canvas per window layer (children "Normal",
// "Modal", "Tips" and "System" of the root template, drawn in that order). The first root
// registers itself and survives scene loads; a second one destroys itself.
#include <string_view>

#include "engine/scene/component.h"
#include "framework/window_types.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace warden {

class UIRootTwoD : public engine::Component {
public:
    static constexpr std::string_view kTemplatePath = "ui/UIRoot";

    // The registered root, or nullptr.
    static UIRootTwoD* Instance() { return instance_; }
    // Instantiates the root template when no root is registered; returns the root (nullptr
    // when the template is missing, after logging it).
    static UIRootTwoD* EnsureCreated();

    engine::Canvas* normalCanvas = nullptr;
    engine::Canvas* modalCanvas = nullptr;
    engine::Canvas* tipCanvas = nullptr;
    engine::Canvas* systemCanvas = nullptr;

    // The canvas of a layer; nullptr for a value outside the four layers.
    engine::Canvas* CanvasOf(WindowType winType) const;
    // Parents a window under the canvas of its layer, keeping its local layout; any other
    // type value leaves it where it is.
    void SortWindow(engine::Transform& winTransform, WindowType winType) const;

    void Awake() override;
    void OnDestroy() override;
    ~UIRootTwoD() override;

private:
    static inline UIRootTwoD* instance_ = nullptr;
};

}  // namespace warden
