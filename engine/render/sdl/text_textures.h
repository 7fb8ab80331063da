#pragma once
// Rendered text labels, cached per (text, size, weight, colours, outline, wrap, fit) with
// a bounded least-recently-used cache, so that a counter that changes every frame renders
// each value once and does not grow memory.
#include "engine/core/math.h"
#include "engine/render/sdl/lru_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>

namespace engine::sdl {

struct TextStyle {
    int px = 16;  // font size in pixels
    bool bold = false;
    Color color;    // rgb baked, alpha applied at draw time
    Color outline;  // alpha 0: none
    int outlinePx = 0;
    int wrapWidth = 0;  // pixels; 0: break at newlines only
    int align = 1;      // lines: 0 left, 1 centre, 2 right
    int fitWidth = 0;   // best fit: shrink until the text fits this box (0: off)
    int fitHeight = 0;
    bool operator==(const TextStyle&) const = default;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class TextTextures {
public:
    TextTextures(SDL_Renderer* renderer, size_t limit = 256);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Opens the regular and bold font files; false (logged) when one cannot be opened.
    bool OpenFonts(const std::string& regularFile, const std::string& boldFile);
    bool ready() const { return regular_ && bold_; }

    // The texture of a label; nullptr for empty text or when the fonts are missing.
    const TextTexture* Get(std::string_view text, const TextStyle& style);
    size_t size() const { return cache_.size(); }
    void Clear() { cache_.Clear(); }

private:
    struct Entry {
        std::string text;
        TextStyle style;
        TextTexture tex;
    };
    SDL_Surface* RenderSurface(const std::string& text, const TextStyle& style, int px);

    SDL_Renderer* renderer_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    LruCache<Entry> cache_;
};

}  // namespace engine::sdl
