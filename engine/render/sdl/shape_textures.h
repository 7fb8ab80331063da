#pragma once
// Anti-aliased rounded rectangles and ellipses baked into textures of their pixel size,
// colour and opacity (tinting or fading a white shape at draw time would be far slower in
// the software renderer).
#include "engine/core/math.h"
#include "engine/render/sdl/lru_cache.h"

#include <SDL.h>

namespace engine::sdl {

enum class BakedShape { RoundedRect = 0, Ellipse = 1 };

class ShapeTextures {
public:
    explicit ShapeTextures(SDL_Renderer* renderer, size_t limit = 256);

    // A texture of exactly w x h pixels with the colour and opacity baked in (drawing it
    // needs no modulation, which keeps software blits on their fast path). Opacity is
    // kept in 64 steps so that a fade reuses a few textures. nullptr for empty sizes.
    SDL_Texture* Get(BakedShape shape, int w, int h, int radius, Color color, float opacity);
    size_t size() const { return cache_.size(); }
    void Clear() { cache_.Clear(); }

private:
    SDL_Renderer* renderer_;
    LruCache<SDL_Texture*> cache_;
};

}  // namespace engine::sdl
