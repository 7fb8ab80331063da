/*
 * Draws rectangles, rounded shapes, textures and pies through one SDL renderer, picking a cheaper
 * route where the pixels allow it. Opaque areas are filled or copied without blending where they
 * can be told apart, and curved edges come from textures held by the shape cache. Translucent
 * rectangles go straight into the target surface when one was given and its format suits,
 * otherwise through SDL. That direct path bypasses the renderer, so clip and viewport are mirrored
 * in members and applied by hand. BeginFrame has to precede a frame's drawing so that the mirrored
 * clip and the renderer's agree.
 */
#include "engine/render/sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// v / 255 for two 16-bit lanes (each at most 255 * 255), exact.
inline Uint32 Div255Pairs(Uint32 v) {
    // Adding 1 and the lane's own high byte turns the shift by 8 into a truncating division by
    // 255: 65025 gives (65025 + 1 + 254) >> 8 = 255, and 254 gives 255 >> 8 = 0. The largest sum,
    // 65280, fits 16 bits, so the low lane cannot carry into the high one.
    return ((v + 0x00010001u + ((v >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target), sprites_(renderer), shapes_(renderer), texts_(renderer) {}

// Drops the clip in the renderer and in the member together. SetClip skips calls by comparing with
// the members, so a mismatch would leave a stale clip in force.
void Painter::BeginFrame() {
    clipped_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::FillRect(const SDL_FRect& dst, Color color, float alpha) {
    const float a = Clamp01(color.a * alpha);
    if (a <= 0.f) return;
    // True also covers a fill that is clipped away entirely; on false the renderer draws it below.
    if (a < 0.999f && target_ && BlendFillDirect(dst, color, ToByte(a))) return;
    SDL_SetRenderDrawBlendMode(renderer_, a >= 0.999f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(a));
    SDL_RenderFillRectF(renderer_, &dst);
}

void Painter::FillRoundedRect(const SDL_FRect& dst, float radiusPx, Color color, float alpha) {
    // Opacity in the same 64 steps as the baked corners, so fills and corners match.
    const float a = std::round(Clamp01(color.a * alpha) * 63.f) / 63.f;
    // Opacities under half a step, about 0.008, have rounded to zero by now.
    if (a <= 0.f) return;
    // Rounds the edges, not the size, so that rectangles sharing an edge meet without a gap: x =
    // 10.4 with width 5.3 covers pixels 10 to 16, six wide, though the width alone would round to
    // 5.
    const int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
    const int x1 = static_cast<int>(std::lround(dst.x + dst.w)), y1 = static_cast<int>(std::lround(dst.y + dst.h));
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    // At most half the shorter side, so opposite corners cannot overlap.
    const int r = std::min({static_cast<int>(std::lround(radiusPx)), w / 2, h / 2});
    // The colour's own alpha is already part of `a`; keeping it here would apply it twice.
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
    // The smallest rounded square with this radius holds just the four corners, so a bar that
    // changes length keeps asking for the same texture.
    SDL_Texture* round = shapes_.Get(BakedShape::RoundedRect, 2 * r, 2 * r, r, solid, a);
    if (round) {
        const SDL_Rect src[4] = {{0, 0, r, r}, {r, 0, r, r}, {0, r, r, r}, {r, r, r, r}};
        const SDL_Rect at[4] = {{x0, y0, r, r}, {x1 - r, y0, r, r}, {x0, y1 - r, r, r}, {x1 - r, y1 - r, r, r}};
        for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer_, round, &src[i], &at[i]);
    }
    // Three bands that touch but do not overlap: a 20 x 10 bar with radius 4 gets 12 x 4, 20 x 2
    // and 12 x 4. Bands left empty by a large radius are skipped in `fill`.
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
    // Only the size is rounded, to match the baked texture; the position may stay fractional.
    const SDL_FRect snapped{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
    const int r = std::clamp(static_cast<int>(std::lround(radiusPx)), 0, std::min(w, h) / 2);
    if (angle != 0.0) {
        SDL_RenderCopyExF(renderer_, t, nullptr, &snapped, angle, nullptr, SDL_FLIP_NONE);
    } else if (shape == BakedShape::RoundedRect && color.a * alpha >= 0.999f && h - 2 * r >= 4) {
        // The rows between the corners are solid: a plain copy; only the corner bands blend.
        const int x = static_cast<int>(snapped.x), y = static_cast<int>(snapped.y);
        const SDL_Rect mid{0, r, w, h - 2 * r}, top{0, 0, w, r}, bottom{0, h - r, w, r};
        const SDL_Rect midAt{x, y + r, w, h - 2 * r}, topAt{x, y, w, r}, bottomAt{x, y + h - r, w, r};
        // The blend mode belongs to the cached texture, so it must be restored before the corner
        // bands and later draws use it.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, t, &mid, &midAt);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        if (r > 0) {
            SDL_RenderCopy(renderer_, t, &top, &topAt);
            SDL_RenderCopy(renderer_, t, &bottom, &bottomAt);
        }
    } else {
        SDL_RenderCopyF(renderer_, t, nullptr, &snapped);
    }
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
    // Both modulations stay on the texture after the draw, so each draw sets them again, white
    // included.
    SDL_SetTextureAlphaMod(tex, ToByte(a));
    if (angle != 0.0 || flip != SDL_FLIP_NONE)
        SDL_RenderCopyExF(renderer_, tex, src, &dst, angle, nullptr, flip);
    else
        SDL_RenderCopyF(renderer_, tex, src, &dst);
}

// `w` and `h` must be the size the picture was baked at: the bands below use them for source and
// destination alike, without scaling.
void Painter::DrawBaked(const BakedTexture& baked, int x, int y, int w, int h, float alpha) {
    const float a = Clamp01(alpha);
    SDL_Texture* tex = baked.texture;
    if (!tex || a <= 0.f) return;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, ToByte(a));
    const SDL_Rect& c = baked.core;
    if (a < 0.999f || c.w <= 0 || c.h <= 0) {
        const SDL_Rect whole{x, y, w, h};
        SDL_RenderCopy(renderer_, tex, nullptr, &whole);
        return;
    }
    // The opaque middle is a plain copy; only the frame around it blends. Blending an opaque
    // pixel gives the pixel itself, so the picture is the same.
    const SDL_Rect core{x + c.x, y + c.y, c.w, c.h};
    if (baked.coreTexture) {
        SDL_RenderCopy(renderer_, baked.coreTexture, nullptr, &core);
    } else {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, tex, &c, &core);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    // Top and bottom span the full width, left and right only the core's rows, so no pixel blends
    // twice. A 10 x 10 picture with core {2, 3, 6, 4} gives two 10 x 3 bands and two 2 x 4 ones.
    const SDL_Rect bands[4] = {{0, 0, w, c.y},
                               {0, c.y + c.h, w, h - c.y - c.h},
                               {0, c.y, c.x, c.h},
                               {c.x + c.w, c.y, w - c.x - c.w, c.h}};
    for (const SDL_Rect& b : bands) {
        if (b.w <= 0 || b.h <= 0) continue;
        const SDL_Rect at{x + b.x, y + b.y, b.w, b.h};
        SDL_RenderCopy(renderer_, tex, &b, &at);
    }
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
        // SDL_RenderGeometry takes texture coordinates as fractions of the whole texture, hence
        // the division after mapping into `src`.
        v.tex_coord = {
            tex ? (static_cast<float>(src.x) + u * static_cast<float>(src.w)) / static_cast<float>(texW) : 0.f,
            tex ? (static_cast<float>(src.y) + w * static_cast<float>(src.h)) / static_cast<float>(texH) : 0.f};
        return v;
    };
    // Where a ray from the centre at `angle` (clockwise from straight up) leaves the rect.
    auto edge = [&](float angle) {
        const float dx = std::sin(angle), dy = -std::cos(angle);
        // Distance along the ray to the side walls, and next to top or bottom; the nearer one is
        // the exit. The huge value stands in when the ray runs parallel to them.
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
    // Clockwise from top right, in rising order, so the fan's points stay sorted by angle.
    const float corners[4] = {cornerTr, kTurn * 0.5f - cornerTr, kTurn * 0.5f + cornerTr, kTurn - cornerTr};
    fan_[n++] = edge(0.f);
    // For a square at amount 0.5, `end` is 180 degrees and the corners at 45 and 135 pass: five
    // points with the centre, three triangles.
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

bool Painter::BlendFillDirect(const SDL_FRect& dst, Color color, Uint8 alpha) {
    if (target_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target_)) return false;
    // The rectangle the renderer would fill (it truncates), clipped to the target and clip.
    // Coordinates are relative to the viewport, as the renderer's are.
    const bool whole = viewport_.w <= 0 || viewport_.h <= 0;
    const SDL_Rect screen = whole ? SDL_Rect{0, 0, target_->w, target_->h} : viewport_;
    // Sides shorter than a pixel still fill one.
    SDL_Rect r{static_cast<int>(dst.x) + screen.x, static_cast<int>(dst.y) + screen.y,
               std::max(1, static_cast<int>(dst.w)), std::max(1, static_cast<int>(dst.h))};
    const SDL_Rect bounds = clipped_ ? SDL_Rect{clip_.x + screen.x, clip_.y + screen.y, clip_.w, clip_.h} : screen;
    SDL_Rect visible;
    // Nothing visible counts as done, so FillRect does not try again. Otherwise `r` now holds the
    // final area.
    if (!SDL_IntersectRect(&r, &bounds, &visible) || !SDL_IntersectRect(&visible, &screen, &r)) return true;
    // Everything queued so far lands first.
    SDL_RenderFlush(renderer_);
    // The software renderer's blend of a fill (c * a / 255 + d * (255 - a) / 255 per channel,
    // alpha alike), exactly, two channels at a time.
    const Uint32 a = alpha, inva = 255u - a;
    // The source share is the same for every pixel, so it is computed once. With alpha 128, red
    // 200 over 100 gives 100 + 49 = 149. The two shares cannot exceed 255 together, so channels do
    // not spill over.
    const Uint32 addRB = (ToByte(color.r) * a / 255u) << 16 | (ToByte(color.b) * a / 255u);
    const Uint32 addAG = a << 16 | (ToByte(color.g) * a / 255u);
    auto* pixels = static_cast<Uint8*>(target_->pixels);
    const int pitch = target_->pitch;
    for (int y = r.y; y < r.y + r.h; ++y) {
        // The pitch counts bytes, so the row offset is added before the cast to pixels.
        Uint32* row = reinterpret_cast<Uint32*>(pixels + y * pitch) + r.x;
        const int n = r.w;
        for (int x = 0; x < n; ++x) {
            const Uint32 p = row[x];
            const Uint32 rb = Div255Pairs((p & 0x00ff00ffu) * inva) + addRB;
            const Uint32 ag = Div255Pairs(((p >> 8) & 0x00ff00ffu) * inva) + addAG;
            row[x] = rb | (ag << 8);
        }
    }
    return true;
}

void Painter::SetClip(const SDL_Rect* clip) {
    if (!clip) {
        if (!clipped_) return;
        clipped_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Relies on clip changes going through this class; one made directly on the renderer would go
    // unnoticed here and in BlendFillDirect.
    if (clipped_ && clip->x == clip_.x && clip->y == clip_.y && clip->w == clip_.w && clip->h == clip_.h) return;
    clipped_ = true;
    clip_ = *clip;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

}  // namespace engine::sdl
