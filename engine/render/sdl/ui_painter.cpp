/*
 * Paints the widgets of a canvas while its tree is walked: the walk calls Enter for a node, and
 * the returned value decides whether the nodes below are visited. Enter sets the clip, converts
 * the node's rectangle to screen pixels through frame_, then calls DrawImage before DrawText, so a
 * label lies over its own image. DrawImage chooses between sliced, stretched, radial and plain
 * drawing. DrawSliced and DrawStretched ask for a picture baked at the exact pixel size and draw
 * from the sprite's texture when they get none.
 */
#include "engine/render/sdl/ui_painter.h"

#include "engine/ui/graphic.h"
#include "engine/ui/nine_slice.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

SDL_FRect ToF(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

bool OffScreen(const SDL_FRect& r, Vec2 screen) {
    return r.x > screen.x || r.y > screen.y || r.x + r.w < 0.f || r.y + r.h < 0.f;
}

// Column (0 left, 1 centre, 2 right) and row (0 top, 1 middle, 2 bottom) of an anchor.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

// The renderer's own conversion of a float coordinate to a pixel.
int PixelOf(float v) {
    // The cast drops the fraction toward zero: 12.9 becomes 12, and -0.5 becomes 0 where
    // std::floor would give -1.
    return static_cast<int>(v);
}

}  // namespace

bool UiPainter::Enter(GameObject& /*go*/, const UiParts& parts, const UiNode& node) {
    if (node.alpha <= 0.f) return false;  // an invisible group hides everything below it
    if (node.clipped) {
        const Rect c = frame_.ToScreen(node.clip);
        // Rounded outward so that partly covered pixels stay visible: x = 10.4 with width 5.2 ends
        // at 15.6, which gives x = 10 and w = 16 - 10 = 6.
        const SDL_Rect clip{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                            static_cast<int>(std::ceil(c.x + c.width) - std::floor(c.x)),
                            static_cast<int>(std::ceil(c.y + c.height) - std::floor(c.y))};
        if (clip.w <= 0 || clip.h <= 0) return false;
        p_.SetClip(&clip);
    } else {
        // The clip stays set from one node to the next, so a node without one has to clear what an
        // earlier node left.
        p_.SetClip(nullptr);
    }
    const SDL_FRect dst = ToF(frame_.ToScreen(node.rect));
    // Still true, because children have rectangles of their own and may be visible when this node
    // is off screen or has no area.
    if (OffScreen(dst, screen_) || dst.w <= 0.f || dst.h <= 0.f) return true;
    if (parts.image && parts.image->enabled()) DrawImage(*parts.image, dst, node);
    if (parts.text && parts.text->enabled()) DrawText(*parts.text, dst, node);
    return true;
}

void UiPainter::DrawImage(const Image& img, const SDL_FRect& rect, const UiNode& node) {
    const float fill = Clamp01(img.fillAmount);
    const bool filled = img.type == ImageType::Filled;
    if (filled && fill <= 0.f) return;
    // When Get returns no texture, the image is drawn as a plain rectangle, just like one without
    // a sprite.
    SDL_Texture* tex = img.sprite ? p_.sprites().Get(*img.sprite) : nullptr;
    SDL_FRect dst = rect;

    if (tex) {
        const int tw = img.sprite->width, th = img.sprite->height;
        if (img.preserveAspect && tw > 0 && th > 0) {
            // The smaller ratio fits the whole sprite in: 100 x 50 in a 200 x 200 box gives s =
            // min(2, 4) = 2, so 200 x 100, moved down by 50 to the centre. Slices and fills are
            // then measured within this fitted area.
            const float s = std::min(dst.w / static_cast<float>(tw), dst.h / static_cast<float>(th));
            const float w = static_cast<float>(tw) * s, h = static_cast<float>(th) * s;
            dst = {dst.x + (dst.w - w) * 0.5f, dst.y + (dst.h - h) * 0.5f, w, h};
        }
        if (img.type == ImageType::Sliced) {
            DrawSliced(tex, img, dst, node);
            return;
        }
        SDL_Rect src{0, 0, tw, th};
        if (!filled || fill >= 1.f) {
            DrawStretched(tex, img, src, dst, node);
            return;
        }
        switch (img.fillMethod) {
            case FillMethod::Horizontal:
                // At least one source column is kept, since a small fill could round to an empty
                // region. The source is cut to whole pixels but the target to the exact fraction:
                // tw = 10 and fill = 0.25 spread 3 columns over a quarter of the width.
                src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill)));
                dst.w *= fill;
                break;
            case FillMethod::Vertical:
                src.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * fill)));
                // The fill rises from the bottom, so both regions keep their lower edge: with th =
                // 40, fill = 0.25 and dst.h = 100, source rows 30 to 39 land on the lowest 25
                // pixels.
                src.y = th - src.h;
                dst.y += dst.h * (1.f - fill);
                dst.h *= fill;
                break;
            case FillMethod::Radial360:
                p_.FillRadial(tex, src, tw, th, dst, fill, img.color, node.alpha);
                return;
        }
        DrawStretched(tex, img, src, dst, node);
        return;
    }

    // No sprite: a plain rectangle, rounded when asked.
    if (filled && fill < 1.f) {
        if (img.fillMethod == FillMethod::Radial360) {
            p_.FillRadial(nullptr, {}, 1, 1, dst, fill, img.color, node.alpha);
            return;
        }
        if (img.fillMethod == FillMethod::Horizontal) {
            dst.w *= fill;
        } else {
            dst.y += dst.h * (1.f - fill);
            dst.h *= fill;
        }
    }
    // The radius follows the vertical scale alone, so one value serves both axes even when they
    // are scaled differently. Below half a pixel the rounding is dropped for a plain rectangle.
    const float radius = img.cornerRadius * frame_.scale.y * std::fabs(node.scale.y);
    if (radius >= 0.5f && filled && fill < 1.f)
        p_.FillRoundedRect(dst, radius, img.color, node.alpha);  // its width changes as it fills
    else if (radius >= 0.5f)
        p_.FillShape(BakedShape::RoundedRect, dst, radius, img.color, node.alpha);
    else
        p_.FillRect(dst, img.color, node.alpha);
}

// Needs img.sprite to be set; DrawImage calls this only when it has got a texture from that
// sprite.
void UiPainter::DrawSliced(SDL_Texture* tex, const Image& img, const SDL_FRect& dst, const UiNode& node) {
    const int tw = img.sprite->width, th = img.sprite->height;
    // Borders in sprite pixels: left, bottom, right, top.
    const int l = std::clamp(static_cast<int>(img.border[0]), 0, tw),
              b = std::clamp(static_cast<int>(img.border[1]), 0, th);
    // Right and top get only what left and bottom leave, so the cuts below never run backwards: tw
    // = 10 with borders 8 and 6 gives l = 8, r = 2 and a middle column of width 0.
    const int r = std::clamp(static_cast<int>(img.border[2]), 0, tw - l),
              t = std::clamp(static_cast<int>(img.border[3]), 0, th - b);
    // One sprite pixel is one canvas unit.
    const float sx = frame_.scale.x * std::fabs(node.scale.x), sy = frame_.scale.y * std::fabs(node.scale.y);
    const NineSliceGrid grid = SliceGrid({dst.x, dst.y, dst.w, dst.h}, static_cast<float>(l) * sx,
                                         static_cast<float>(r) * sx, static_cast<float>(t) * sy,
                                         static_cast<float>(b) * sy);
    const int sxs[4] = {0, l, tw - r, tw};
    const int sys[4] = {0, t, th - b, th};
    // The nine pieces between the grid's shared edges, relative to its top-left corner;
    // baked into one picture.
    BakePiece pieces[9];
    int n = 0;
    const int x0 = grid.x[0], y0 = grid.y[0];
    const int bw = grid.x[3] - x0, bh = grid.y[3] - y0;
    if (bw <= 0 || bh <= 0) return;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
            const SDL_Rect d{grid.x[col] - x0, grid.y[row] - y0, grid.x[col + 1] - grid.x[col],
                             grid.y[row + 1] - grid.y[row]};
            // A border of 0 or a target too small for a piece yields an empty rectangle; n counts
            // only the pieces kept.
            if (src.w <= 0 || src.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            pieces[n++] = {src, d};
        }
    }
    const SDL_FRect at{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(bw), static_cast<float>(bh)};
    // The tint goes to GetBaked but the opacity only to DrawBaked, so a fading image does not ask
    // for a different picture.
    if (const BakedTexture* baked = p_.sprites().GetBaked(*img.sprite, bw, bh, img.color, pieces, n)) {
        p_.DrawBaked(*baked, x0, y0, bw, bh, node.alpha);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const SDL_FRect d{at.x + static_cast<float>(pieces[i].dst.x), at.y + static_cast<float>(pieces[i].dst.y),
                          static_cast<float>(pieces[i].dst.w), static_cast<float>(pieces[i].dst.h)};
        p_.DrawTexture(tex, &pieces[i].src, d, img.color, node.alpha);
    }
}

void UiPainter::DrawStretched(SDL_Texture* tex, const Image& img, const SDL_Rect& src, const SDL_FRect& dst,
                              const UiNode& node) {
    // The pixels the renderer would cover (it truncates positions and sizes).
    const SDL_Rect px{PixelOf(dst.x), PixelOf(dst.y), PixelOf(dst.w), PixelOf(dst.h)};
    // A target under one pixel truncates to 0 and is not drawn.
    if (px.w <= 0 || px.h <= 0) return;
    const SDL_FRect at{static_cast<float>(px.x), static_cast<float>(px.y), static_cast<float>(px.w),
                       static_cast<float>(px.h)};
    if (src.w == px.w && src.h == px.h && src.x == 0 && src.y == 0 && src.w == img.sprite->width &&
        src.h == img.sprite->height) {
        p_.DrawTexture(tex, nullptr, at, img.color, node.alpha);  // a plain copy already
        return;
    }
    const BakePiece piece{src, {0, 0, px.w, px.h}};
    if (const BakedTexture* baked = p_.sprites().GetBaked(*img.sprite, px.w, px.h, img.color, &piece, 1)) {
        p_.DrawBaked(*baked, px.x, px.y, px.w, px.h, node.alpha);
        return;
    }
    p_.DrawTexture(tex, &src, dst, img.color, node.alpha);
}

void UiPainter::DrawText(const Text& text, const SDL_FRect& dst, const UiNode& node) {
    if (text.text.empty()) return;
    const float scale = frame_.scale.y * std::fabs(node.scale.y);
    TextStyle style;
    style.px = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
    if (style.px < 1) return;
    style.bold = text.bold;
    // Opacity is applied when the label is drawn, so a fading label keeps its texture.
    style.color = {text.color.r, text.color.g, text.color.b, 1.f};
    style.outline = {text.outlineColor.r, text.outlineColor.g, text.outlineColor.b,
                     text.outlineColor.a > 0.f ? 1.f : 0.f};
    if (text.outlineWidth > 0.f && text.outlineColor.a > 0.f)
        style.outlinePx = std::max(1, static_cast<int>(std::lround(text.outlineWidth * scale)));
    // 0 stands for no wrapping, so a wrapped label in a box under one pixel wide still gets 1.
    style.wrapWidth = text.wrap ? std::max(1, static_cast<int>(dst.w)) : 0;
    style.align = Column(text.alignment);
    if (text.bestFit) {
        style.fitWidth = std::max(1, static_cast<int>(dst.w));
        style.fitHeight = std::max(1, static_cast<int>(dst.h));
    }
    const TextTexture* tex = p_.texts().Get(text.text, style);
    if (!tex) return;
    const float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
    const int col = Column(text.alignment), row = Row(text.alignment);
    // A label wider than its box overflows away from its anchor, or equally on both sides when
    // centred: 140 pixels of text in a box of 100 start 20 pixels left of the box.
    const float x = col == 0 ? dst.x : col == 1 ? dst.x + (dst.w - w) * 0.5f : dst.x + dst.w - w;
    const float y = row == 0 ? dst.y : row == 1 ? dst.y + (dst.h - h) * 0.5f : dst.y + dst.h - h;
    // Whole pixels keep the glyphs crisp.
    const SDL_FRect at{std::round(x), std::round(y), w, h};
    p_.DrawTexture(tex->texture, nullptr, at, Color::White(), Clamp01(text.color.a) * node.alpha);
}

}  // namespace engine::sdl
