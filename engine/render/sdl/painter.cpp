#include "engine/render/sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), shapes_(renderer), texts_(renderer) {}

void Painter::BeginFrame() {
    clipped_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::FillRect(const SDL_FRect& dst, Color color, float alpha) {
    const float a = Clamp01(color.a * alpha);
    if (a <= 0.f) return;
    SDL_SetRenderDrawBlendMode(renderer_, a >= 0.999f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(a));
    SDL_RenderFillRectF(renderer_, &dst);
}

void Painter::FillRoundedRect(const SDL_FRect& dst, float radiusPx, Color color, float alpha) {
    // Opacity in the same 64 steps as the baked corners, so fills and corners match.
    const float a = std::round(Clamp01(color.a * alpha) * 63.f) / 63.f;
    if (a <= 0.f) return;
    const int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
    const int x1 = static_cast<int>(std::lround(dst.x + dst.w)), y1 = static_cast<int>(std::lround(dst.y + dst.h));
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    const int r = std::min({static_cast<int>(std::lround(radiusPx)), w / 2, h / 2});
    const Color solid{color.r, color.g, color.b, 1.f};
    if (a < 1.f) {
        // Translucent fills blend slower than a baked texture blits: bake it whole.
        FillShape(BakedShape::RoundedRect, dst, radiusPx, solid, a);
        return;
    }
    auto fill = [&](int x, int y, int fw, int fh) {
        if (fw <= 0 || fh <= 0) return;
        const SDL_FRect f{static_cast<float>(x), static_cast<float>(y), static_cast<float>(fw), static_cast<float>(fh)};
        FillRect(f, solid, a);
    };
    if (r < 1) {
        fill(x0, y0, w, h);
        return;
    }
    SDL_Texture* round = shapes_.Get(BakedShape::RoundedRect, 2 * r, 2 * r, r, solid, a);
    if (round) {
        const SDL_Rect src[4] = {{0, 0, r, r}, {r, 0, r, r}, {0, r, r, r}, {r, r, r, r}};
        const SDL_Rect at[4] = {{x0, y0, r, r}, {x1 - r, y0, r, r}, {x0, y1 - r, r, r}, {x1 - r, y1 - r, r, r}};
        for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer_, round, &src[i], &at[i]);
    }
    fill(x0 + r, y0, w - 2 * r, r);
    fill(x0, y0 + r, w, h - 2 * r);
    fill(x0 + r, y1 - r, w - 2 * r, r);
}

void Painter::FillShape(BakedShape shape, const SDL_FRect& dst, float radiusPx, Color color, float alpha,
                        double angle) {
    const float a = Clamp01(color.a * alpha);
    if (a <= 0.f) return;
    const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    SDL_Texture* t = shapes_.Get(shape, w, h, static_cast<int>(std::lround(radiusPx)), color, alpha);
    if (!t) return;
    const SDL_FRect snapped{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
    if (angle != 0.0)
        SDL_RenderCopyExF(renderer_, t, nullptr, &snapped, angle, nullptr, SDL_FLIP_NONE);
    else
        SDL_RenderCopyF(renderer_, t, nullptr, &snapped);
}

void Painter::DrawTexture(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, Color color, float alpha,
                          double angle, SDL_RendererFlip flip) {
    const float a = Clamp01(color.a * alpha);
    if (!tex || a <= 0.f || dst.w <= 0.f || dst.h <= 0.f) return;
    // Colour modulation makes software draws much slower: only when it changes something.
    if (IsWhite(color))
        SDL_SetTextureColorMod(tex, 255, 255, 255);
    else
        SDL_SetTextureColorMod(tex, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(tex, ToByte(a));
    if (angle != 0.0 || flip != SDL_FLIP_NONE)
        SDL_RenderCopyExF(renderer_, tex, src, &dst, angle, nullptr, flip);
    else
        SDL_RenderCopyF(renderer_, tex, src, &dst);
}

void Painter::FillRadial(SDL_Texture* tex, const SDL_Rect& src, int texW, int texH, const SDL_FRect& dst, float amount,
                         Color color, float alpha) {
    const float a = Clamp01(color.a * alpha);
    amount = Clamp01(amount);
    if (a <= 0.f || amount <= 0.f || dst.w <= 0.f || dst.h <= 0.f) return;
    const float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
    const float hw = dst.w * 0.5f, hh = dst.h * 0.5f;
    const SDL_Color col{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(a)};
    auto vertex = [&](float x, float y) {
        SDL_Vertex v;
        v.position = {x, y};
        v.color = col;
        const float u = (x - dst.x) / dst.w, w = (y - dst.y) / dst.h;
        v.tex_coord = {
            tex ? (static_cast<float>(src.x) + u * static_cast<float>(src.w)) / static_cast<float>(texW) : 0.f,
            tex ? (static_cast<float>(src.y) + w * static_cast<float>(src.h)) / static_cast<float>(texH) : 0.f};
        return v;
    };
    // Where a ray from the centre at `angle` (clockwise from straight up) leaves the rect.
    auto edge = [&](float angle) {
        const float dx = std::sin(angle), dy = -std::cos(angle);
        const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
        const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return vertex(cx + dx * t, cy + dy * t);
    };
    constexpr float kTurn = 6.28318530718f;
    const float end = amount * kTurn;
    // Points along the boundary: the start, every corner passed, the end; at most 8 steps
    // of an eighth turn each keep the fan small.
    int n = 0;
    fan_[n++] = vertex(cx, cy);
    const float cornerTr = std::atan2(hw, hh);  // angle of the top-right corner
    const float corners[4] = {cornerTr, kTurn * 0.5f - cornerTr, kTurn * 0.5f + cornerTr, kTurn - cornerTr};
    fan_[n++] = edge(0.f);
    for (float c : corners)
        if (c < end) fan_[n++] = edge(c);
    fan_[n++] = edge(end);
    int indices[3 * 8];
    int ni = 0;
    for (int i = 1; i + 1 < n; ++i) {
        indices[ni++] = 0;
        indices[ni++] = i;
        indices[ni++] = i + 1;
    }
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex, fan_, n, indices, ni);
}

void Painter::SetClip(const SDL_Rect* clip) {
    if (!clip) {
        if (!clipped_) return;
        clipped_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    if (clipped_ && clip->x == clip_.x && clip->y == clip_.y && clip->w == clip_.w && clip->h == clip_.h) return;
    clipped_ = true;
    clip_ = *clip;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

}  // namespace engine::sdl
