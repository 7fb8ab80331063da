#pragma once
// Draws the widgets of one canvas: images (sprites, fills, 9-slices, plain and rounded
// rectangles) and text labels, with canvas-group alpha and scroll-view clipping.
#include "engine/render/sdl/painter.h"
#include "engine/ui/ui_layout.h"

namespace engine::sdl {

class UiPainter final : public UiVisitor {
public:
    UiPainter(Painter& painter, const CanvasFrame& frame, Vec2 screen) : p_(painter), frame_(frame), screen_(screen) {}
    bool Enter(GameObject& go, const UiParts& parts, const UiNode& node) override;

private:
    void DrawImage(const Image& image, const SDL_FRect& dst, const UiNode& node);
    void DrawSliced(SDL_Texture* tex, const Image& image, const SDL_FRect& dst, const UiNode& node);
    // A region of the image's sprite over `dst`: a baked copy of that size once it is steady.
    void DrawStretched(SDL_Texture* tex, const Image& image, const SDL_Rect& src, const SDL_FRect& dst,
                       const UiNode& node);
    void DrawText(const Text& text, const SDL_FRect& dst, const UiNode& node);

    Painter& p_;
    CanvasFrame frame_;
    Vec2 screen_;
};

}  // namespace engine::sdl
