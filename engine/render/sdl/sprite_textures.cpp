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

void SpriteTextures::Clear() {
    for (auto& [sprite, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    textures_.clear();
}

}  // namespace engine::sdl
