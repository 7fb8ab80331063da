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
    void Clear();

private:
    struct Entry {
        std::string file;  // guards against a sprite record replaced at the same address
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> textures_;
};

}  // namespace engine::sdl
