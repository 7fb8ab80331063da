/*
 * Renders labels with SDL_ttf and caches the resulting textures together with the text and style
 * that made them. OpenFonts must have opened both fonts before Get returns anything. On a miss,
 * Get renders the label, shrinks it while it overflows a best-fit box, and uploads the last
 * surface. The two font objects are shared by all labels, so RenderSurface sets size and alignment
 * on each call and puts the outline back to 0.
 */
#include "engine/render/sdl/text_textures.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Alpha is fixed at 255 because opacity is left to the draw call.
SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

int WrappedAlign(int align) {
    return align == 0 ? TTF_WRAPPED_ALIGN_LEFT : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, size_t limit)
    : renderer_(renderer), cache_(limit, [](Entry& e) {
          if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
      }) {}

TextTextures::~TextTextures() {
    cache_.Clear();
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
}

bool TextTextures::OpenFonts(const std::string& regularFile, const std::string& boldFile) {
    // The size 16 is only a start value, replaced in RenderSurface. A font that is already open is
    // kept, so a second call retries just the missing one.
    if (!regular_) regular_ = TTF_OpenFont(regularFile.c_str(), 16);
    if (!regular_) Log::Error("font " + regularFile + " could not be opened: " + TTF_GetError());
    if (!bold_) bold_ = TTF_OpenFont(boldFile.c_str(), 16);
    if (!bold_) Log::Error("font " + boldFile + " could not be opened: " + TTF_GetError());
    return ready();
}

SDL_Surface* TextTextures::RenderSurface(const std::string& text, const TextStyle& style, int px) {
    TTF_Font* font = style.bold ? bold_ : regular_;
    TTF_SetFontSize(font, px);
    TTF_SetFontWrappedAlign(font, WrappedAlign(style.align));
    const Uint32 wrap = static_cast<Uint32>(std::max(0, style.wrapWidth));
    const int outline = style.outline.a > 0.f ? std::max(0, style.outlinePx) : 0;
    if (outline == 0) return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdl(style.color), wrap);

    // The outlined glyphs in the outline colour, with the plain glyphs laid over them. The
    // outlined pass is 2*outline wider (aligned lines span the whole wrap width), so the
    // plain pass sits at (outline, outline) for every alignment.
    TTF_SetFontOutline(font, outline);
    // With wrap 200 and outline 2 the outer pass wraps at 204. A wrap of 0 must stay 0, or the
    // outline pass would start breaking lines at 2 * outline pixels.
    const Uint32 outerWrap = wrap > 0 ? wrap + static_cast<Uint32>(2 * outline) : 0;
    SDL_Surface* back = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdl(style.outline), outerWrap);
    TTF_SetFontOutline(font, 0);
    SDL_Surface* front = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdl(style.color), wrap);
    // If just the outlined pass failed, the label is still shown without its outline; if the plain
    // pass failed, this returns nullptr.
    if (!back || !front) {
        if (back) SDL_FreeSurface(back);
        return front;
    }
    SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
    SDL_Rect at{outline, outline, front->w, front->h};
    SDL_BlitSurface(front, nullptr, back, &at);
    SDL_FreeSurface(front);
    return back;
}

const TextTexture* TextTextures::Get(std::string_view text, const TextStyle& style) {
    if (text.empty() || !ready() || style.px <= 0) return nullptr;
    KeyHash h;
    h.Bytes(text.data(), text.size())
        .Add(style.px)
        .Add(style.bold)
        .Add(style.color.r)
        .Add(style.color.g)
        .Add(style.color.b)
        .Add(style.outline.r)
        .Add(style.outline.g)
        .Add(style.outline.b)
        .Add(style.outline.a > 0.f)
        .Add(style.outlinePx)
        .Add(style.wrapWidth)
        .Add(style.align)
        .Add(style.fitWidth)
        .Add(style.fitHeight);
    const std::uint64_t key = h.value();
    // The full comparison keeps a hash collision from showing another label's text.
    if (Entry* e = cache_.Find(key); e && e->style == style && e->text == text) return &e->tex;

    Entry entry{std::string(text), style, {}};
    int px = style.px;
    SDL_Surface* surface = RenderSurface(entry.text, style, px);
    // Best fit: shrink in steps until the label fits its box. The outline may spill over
    // the box (an outlined wrapped label is always 2 * outline wider than its wrap width).
    const int margin = style.outline.a > 0.f ? 2 * std::max(0, style.outlinePx) : 0;
    // Each pass lowers px by at least 1 and the loop stops at 6, even if the label still
    // overflows: 40 goes to 36, 32, 28, 25 and on.
    while (surface && style.fitWidth > 0 && px > 6 &&
           (surface->w - margin > style.fitWidth || surface->h - margin > style.fitHeight)) {
        SDL_FreeSurface(surface);
        px = std::max(6, static_cast<int>(static_cast<float>(px) * 0.9f));
        surface = RenderSurface(entry.text, style, px);
    }
    // Failures are not cached, so the next call tries again.
    if (!surface) return nullptr;
    entry.tex.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.tex.width = surface->w;
    entry.tex.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.tex.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.tex.texture, SDL_BLENDMODE_BLEND);
    // Stored under the requested size, not the shrunken one, so the fitting is done once per
    // cached label.
    return &cache_.Put(key, std::move(entry)).tex;
}

}  // namespace engine::sdl
