#pragma once
// Drawing primitives over one SDL renderer and its texture caches, shared by the scene
// and widget passes. Colours and alphas are 0..1; rectangles are screen pixels.
#include "engine/core/math.h"
#include "engine/render/sdl/shape_textures.h"
#include "engine/render/sdl/sprite_textures.h"
#include "engine/render/sdl/text_textures.h"

#include <SDL.h>

namespace engine::sdl {

class Painter {
public:
    // `target`: the surface the software renderer draws into, when the caller owns it
    // (offscreen); translucent fills then blend straight into its pixels.
    explicit Painter(SDL_Renderer* renderer, SDL_Surface* target = nullptr);

    SDL_Renderer* renderer() const { return renderer_; }
    SpriteTextures& sprites() { return sprites_; }
    ShapeTextures& shapes() { return shapes_; }
    TextTextures& texts() { return texts_; }

    // Plain rectangle (blended only when translucent).
    void FillRect(const SDL_FRect& dst, Color color, float alpha);
    // Rounded rectangle of a changing size (a filling bar): four baked corner quadrants
    // (cached per radius and colour, not per size) and plain fills between them. More draw
    // calls than FillShape, so only for sizes that change from frame to frame.
    void FillRoundedRect(const SDL_FRect& dst, float radiusPx, Color color, float alpha);
    // Rounded rectangle or ellipse baked whole at its size, optionally turned.
    void FillShape(BakedShape shape, const SDL_FRect& dst, float radiusPx, Color color, float alpha,
                   double angle = 0.0);
    // A texture with optional source rect; tinted only when the colour is not white.
    void DrawTexture(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, Color color, float alpha,
                     double angle = 0.0, SDL_RendererFlip flip = SDL_FLIP_NONE);
    // A baked picture at its own size (w x h) at pixel (x, y): a plain copy of its opaque
    // middle and a blended one of the rest.
    void DrawBaked(const BakedTexture& baked, int x, int y, int w, int h, float alpha);
    // A pie of the rect, clockwise from the top, `amount` of a full turn; textured when
    // `tex` is given (its `src` region spread over the rect).
    void FillRadial(SDL_Texture* tex, const SDL_Rect& src, int texW, int texH, const SDL_FRect& dst, float amount,
                    Color color, float alpha);

    // Clip to a screen rect (nullptr: none); repeated identical calls cost nothing.
    void SetClip(const SDL_Rect* clip);
    // Where the game's pixels sit on the target (the renderer's viewport); drawing
    // coordinates and clips are relative to it. Default: the whole target.
    void SetViewport(const SDL_Rect& viewport) { viewport_ = viewport; }

    void BeginFrame();

private:
    bool BlendFillDirect(const SDL_FRect& dst, Color color, Uint8 alpha);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    SpriteTextures sprites_;
    ShapeTextures shapes_;
    TextTextures texts_;
    bool clipped_ = false;
    SDL_Rect clip_{};
    SDL_Rect viewport_{0, 0, 0, 0};  // empty: the whole target
    SDL_Vertex fan_[24];
};

inline bool IsWhite(Color c) {
    return c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f;
}
inline Uint8 ToByte(float v) {
    return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f);
}

}  // namespace engine::sdl
