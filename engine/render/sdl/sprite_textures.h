#pragma once
// Textures of sprites, loaded from their PNG files on first use and kept for the run.
#include "engine/assets/asset_store.h"

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace engine::sdl {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures() { Clear(); }
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture of a sprite, or nullptr when its file cannot be read (logged once).
    SDL_Texture* Get(const Sprite& sprite);
    // The sprite resampled once to exactly w x h pixels: drawing it is a plain copy, which the
    // software renderer does many times faster than a scaled one. A size is resampled only after
    // it has been asked for a few times, so animated sizes keep drawing the full texture scaled;
    // a bounded cache.
    SDL_Texture* GetSized(const Sprite& sprite, int w, int h);
    void Clear();

private:
    struct Entry {
        std::string file;  // guards against a sprite record replaced at the same address
        SDL_Texture* texture = nullptr;
    };
    struct SizedKey {
        const Sprite* sprite;
        int w, h;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedHash {
        size_t operator()(const SizedKey& k) const {
            return std::hash<const void*>()(k.sprite) ^ (static_cast<size_t>(k.w) * 73856093u) ^
                   (static_cast<size_t>(k.h) * 19349663u);
        }
    };
    static constexpr size_t kMaxSized = 128;

    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> textures_;
    std::unordered_map<SizedKey, SDL_Texture*, SizedHash> sized_;
    std::unordered_map<SizedKey, int, SizedHash> asked_;
    static constexpr int kAsksBeforeResample = 3;
    static constexpr size_t kMaxAsked = 1024;
};

}  // namespace engine::sdl
