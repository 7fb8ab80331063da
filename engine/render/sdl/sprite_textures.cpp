#include "engine/render/sdl/sprite_textures.h"

#include "engine/core/log.h"

#include <SDL_image.h>

namespace engine::sdl {

SDL_Texture* SpriteTextures::Get(const Sprite& sprite) {
    auto it = textures_.find(&sprite);
    if (it != textures_.end() && it->second.file == sprite.file) return it->second.texture;
    if (it != textures_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);

    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = IMG_Load(sprite.file.c_str())) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        Log::Error("sprite " + sprite.file + " could not be loaded: " + SDL_GetError());
    }
    textures_[&sprite] = Entry{sprite.file, texture};
    return texture;
}

SDL_Texture* SpriteTextures::GetSized(const Sprite& sprite, int w, int h) {
    if (w <= 0 || h <= 0 || (w == sprite.width && h == sprite.height)) return Get(sprite);
    const SizedKey key{&sprite, w, h};
    if (auto it = sized_.find(key); it != sized_.end()) return it->second;
    if (asked_.size() >= kMaxAsked) asked_.clear();
    if (++asked_[key] < kAsksBeforeResample) return Get(sprite);
    asked_.erase(key);
    if (sized_.size() >= kMaxSized) {
        // A resized window changes every size at once: start over rather than keep stale ones.
        for (auto& [k, t] : sized_)
            if (t) SDL_DestroyTexture(t);
        sized_.clear();
    }
    SDL_Texture* texture = nullptr;
    SDL_Surface* loaded = IMG_Load(sprite.file.c_str());
    SDL_Surface* source = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Surface* scaled = source ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (scaled && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0) {
        texture = SDL_CreateTextureFromSurface(renderer_, scaled);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    if (scaled) SDL_FreeSurface(scaled);
    if (source) SDL_FreeSurface(source);
    if (loaded) SDL_FreeSurface(loaded);
    // Fall back to the scaled draw of the full texture when resampling failed.
    if (!texture) return Get(sprite);
    sized_[key] = texture;
    return texture;
}

void SpriteTextures::Clear() {
    for (auto& [sprite, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    for (auto& [key, texture] : sized_)
        if (texture) SDL_DestroyTexture(texture);
    sized_.clear();
    asked_.clear();
}

}  // namespace engine::sdl
