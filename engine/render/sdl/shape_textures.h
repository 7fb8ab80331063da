#pragma once
// Anti-aliased rounded rectangles and ellipses baked into textures of their pixel size and
// colour (tinting a white shape at draw time would be far slower in the software renderer).
#include "engine/core/math.h"
#include "engine/render/sdl/lru_cache.h"

#include <SDL.h>

namespace engine::sdl {

enum class BakedShape { RoundedRect = 0, Ellipse = 1 };

class ShapeTextures {
public:
    explicit ShapeTextures(SDL_Renderer* renderer, size_t limit = 256);

    // A texture of exactly w x h pixels; the colour's alpha is not baked in (use the
    // texture alpha modulation). nullptr for empty sizes.
    SDL_Texture* Get(BakedShape shape, int w, int h, int radius, Color rgb);
    size_t size() const { return cache_.size(); }
    void Clear() { cache_.Clear(); }

private:
    SDL_Renderer* renderer_;
    LruCache<SDL_Texture*> cache_;
};

}  // namespace engine::sdl
