/*
 * Works out how much of each pixel a shape covers from the pixel's distance to the edge, writes
 * that to a surface and turns it into a texture held in a bounded cache. Get first reduces a
 * request to a clamped radius, byte colours and an opacity step, and builds the key from these, so
 * near-equal requests share one texture. The cache owns the textures; callers only borrow them.
 */
#include "engine/render/sdl/shape_textures.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f));
}

// Coverage (0..1) of the pixel centred at (px, py) by the shape.
float Coverage(BakedShape shape, float px, float py, float w, float h, float r) {
    if (shape == BakedShape::Ellipse) {
        const float a = w * 0.5f, b = h * 0.5f;
        const float dx = (px - a) / a, dy = (py - b) / b;
        const float f = std::sqrt(dx * dx + dy * dy);
        // Distance to the edge in pixels, approximately.
        const float d = (f - 1.f) * std::min(a, b);
        return Clamp01(0.5f - d);
    }
    // Clamping to the rectangle of corner centres gives the nearest centre. With r = 8, the pixel
    // at (0.5, 0.5) measures from (8, 8): 10.6 - 8 = 2.6 pixels outside, so coverage 0.
    const float cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
    const float dx = px - cx, dy = py - cy;
    const float d = std::sqrt(dx * dx + dy * dy) - r;
    // At radius 0 every pixel has distance 0, which would come out as half coverage.
    if (r <= 0.f) return 1.f;
    return Clamp01(0.5f - d);
}

}  // namespace

ShapeTextures::ShapeTextures(SDL_Renderer* renderer, size_t limit)
    : renderer_(renderer), cache_(limit, [](SDL_Texture*& t) {
          if (t) SDL_DestroyTexture(t);
      }) {}

SDL_Texture* ShapeTextures::Get(BakedShape shape, int w, int h, int radius, Color color, float opacity) {
    if (w <= 0 || h <= 0) return nullptr;
    // Also keeps r <= w - r in Coverage, which std::clamp requires.
    radius = std::clamp(radius, 0, std::min(w, h) / 2);
    const Uint8 r = Byte(color.r), g = Byte(color.g), b = Byte(color.b);
    // Opacity 0.5 gives 31.5, rounded to step 32; below about 0.008 it rounds to 0 and nothing is
    // drawn.
    const int steps = static_cast<int>(std::lround(Clamp01(color.a * opacity) * 63.f));
    if (steps == 0) return nullptr;
    const float alpha = static_cast<float>(steps) / 63.f;
    const std::uint64_t key =
        KeyHash{}.Add(static_cast<int>(shape)).Add(w).Add(h).Add(radius).Add(r).Add(g).Add(b).Add(steps).value();
    if (SDL_Texture** hit = cache_.Find(key)) return *hit;

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const float c = Coverage(shape, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                     static_cast<float>(w), static_cast<float>(h), static_cast<float>(radius));
            const Uint32 a = static_cast<Uint32>(std::lround(c * alpha * 255.f));
            row[x] = (a << 24) | (static_cast<Uint32>(r) << 16) | (static_cast<Uint32>(g) << 8) | b;
        }
    }
    SDL_UnlockSurface(s);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    cache_.Put(key, t);
    return t;
}

}  // namespace engine::sdl
