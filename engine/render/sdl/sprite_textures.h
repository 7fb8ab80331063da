#pragma once
// Textures of sprites, loaded from their PNG files on first use and kept for the run, and
// copies of them baked at the size they are drawn at.
#include "engine/assets/asset_store.h"
#include "engine/core/math.h"
#include "engine/render/sdl/lru_cache.h"

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace engine::sdl {

// One part of a baked picture: a region of the sprite stretched over a region of the bake.
struct BakePiece {
    SDL_Rect src;
    SDL_Rect dst;
};

// A baked picture and the rectangle inside it that is fully opaque (drawn without blending).
struct BakedTexture {
    SDL_Texture* texture = nullptr;  // always drawn blending
    SDL_Rect core{};  // empty: none
    // The opaque core alone, drawn without blending. A texture of its own, so that drawing
    // never switches the picture's blend mode: the software renderer rebuilds (and
    // allocates) a surface's blit mapping on every such switch. Null: switch after all.
    SDL_Texture* coreTexture = nullptr;
    int w = 0, h = 0;  // the picture's size (a turned bake is its turned bounding box)
};

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures() { Clear(); }
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture of a sprite, or nullptr when its file cannot be read (logged once).
    SDL_Texture* Get(const Sprite& sprite);
    // The sprite resampled once to exactly w x h pixels (mirrored when asked): drawing it is a
    // plain copy, which the software renderer does many times faster than a scaled one.
    // nullptr until the same bake has been asked for a few frames (animated sizes keep
    // drawing the full texture scaled) or when resampling fails.
    const BakedTexture* GetSized(const Sprite& sprite, int w, int h, bool flipX = false);
    // A w x h picture made of stretched pieces of the sprite (a 9-slice, or a fill's part),
    // tinted by `tint` (colour and opacity, as modulation would: modulated copies are several
    // times slower in the software renderer); same rules as GetSized.
    // `turnDegrees` turns the finished picture clockwise about its centre (a leaning figure);
    // the bake is then its turned bounding box, to be drawn centred where the upright
    // picture's centre would be.
    const BakedTexture* GetBaked(const Sprite& sprite, int w, int h, Color tint, const BakePiece* pieces, int count,
                          bool flipX = false, int turnDegrees = 0);
    void Clear();
    size_t bakedCount() const { return baked_.size(); }

private:
    struct Entry {
        std::string file;  // guards against a sprite record replaced at the same address
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* CoreTexture(SDL_Surface* baked, const SDL_Rect& core);
    BakedTexture Bake(const Sprite& sprite, int w, int h, Color tint, const BakePiece* pieces, int count, bool flipX,
                      int turnDegrees);

    static constexpr int kAsksBeforeBake = 3;
    static constexpr size_t kMaxBaked = 1536;
    static constexpr size_t kMaxAsked = 2048;

    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> textures_;
    LruCache<BakedTexture> baked_;  // null textures: bakes that failed (not retried)
    std::unordered_map<std::uint64_t, int> asked_;
};

}  // namespace engine::sdl
