/*
 * Loads sprite files into textures and bakes resized, tinted, mirrored or turned copies of them.
 * Get serves the full-size texture from a map keyed by the sprite's address, while GetSized and
 * GetBaked share a bounded cache keyed by a hash of the request. A bake happens only after the
 * same request has been repeated, and until then the caller receives nullptr. Baking works on
 * ARGB8888 surfaces in memory, in the order pieces, tint, mirror, turn, and then uploads the
 * picture together with a separate texture of its opaque middle.
 */
#include "engine/render/sdl/sprite_textures.h"

#include "engine/core/log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Rounds to the nearest step after clamping: 0.5 gives 127.5 + 0.5 = 128, and values above 1 stay
// at 255.
Uint8 TintByte(float v) {
    return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f);
}

// Needs 32-bit pixels with alpha in the top byte, as in ARGB8888, and a rectangle that lies inside
// the surface. Rows are found through the pitch, which is in bytes and may exceed the width.
bool Opaque(const SDL_Surface* s, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = r.x; x < r.x + r.w; ++x)
            if ((row[x] >> 24) != 255u) return false;
    }
    return true;
}

// The largest evenly inset rectangle that is fully opaque (panels with rounded or soft
// edges have a solid middle); empty when there is none worth drawing on its own.
SDL_Rect OpaqueCore(const SDL_Surface* s) {
    const int limit = std::min(s->w, s->h) / 3;
    // The insets tried are 0, 1, 2, 4, 8, 16 and so on, up to a third of the shorter side. A
    // 100x60 picture has a limit of 20 and so stops after 16.
    for (int inset = 0; inset <= limit; inset = inset < 2 ? inset + 1 : inset * 2) {
        const SDL_Rect r{inset, inset, s->w - 2 * inset, s->h - 2 * inset};
        if (r.w < 8 || r.h < 8) break;
        if (!Opaque(s, r)) continue;
        // Grow back a step at a time toward the edge it was found from.
        SDL_Rect best = r;
        // If inset 8 was the first to pass, this tries 7, 6 and 5. It can't get past 4, which has
        // already failed.
        for (int in = inset - 1; in >= 0; --in) {
            const SDL_Rect wider{in, in, s->w - 2 * in, s->h - 2 * in};
            if (!Opaque(s, wider)) break;
            best = wider;
        }
        return best;
    }
    return {};
}

// The software renderer's colour and alpha modulation, done once on the pixels.
void Tint(SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    // Full white at full opacity would leave each pixel unchanged.
    if (r == 255 && g == 255 && b == 255 && a == 255) return;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            // Each channel is scaled by its factor over 255 and rounded down: 200 with a factor of
            // 128 gives 25600 / 255 = 100. The products stay far below the 32-bit limit.
            const Uint32 pa = (p >> 24) * a / 255u, pr = ((p >> 16) & 255u) * r / 255u,
                         pg = ((p >> 8) & 255u) * g / 255u, pb = (p & 255u) * b / 255u;
            row[x] = (pa << 24) | (pr << 16) | (pg << 8) | pb;
        }
    }
}

void Mirror(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        std::reverse(row, row + s->w);
    }
}

// The picture turned clockwise by `degrees` about its centre into its bounding box, sampled
// bilinearly on premultiplied colours (so the soft edges do not darken). Caller frees it.
SDL_Surface* Turned(const SDL_Surface* s, int degrees) {
    const float rad = static_cast<float>(degrees) * 3.14159265f / 180.f, c = std::cos(rad), sn = std::sin(rad);
    // The bounding box of the turned picture, rounded up so that no corner is cut: 100x50 at 30
    // degrees needs 86.6 + 25 = 111.6, so 112 wide, and 50 + 43.3 = 93.3, so 94 high.
    const int w = static_cast<int>(std::ceil(std::fabs(s->w * c) + std::fabs(s->h * sn)));
    const int h = static_cast<int>(std::ceil(std::fabs(s->w * sn) + std::fabs(s->h * c)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Outside the picture everything counts as transparent, which gives the turned edges their
    // soft border and keeps the four-pixel sampling within bounds.
    auto at = [s](int x, int y) -> Uint32 {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0u;
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            // Works backwards: each output pixel is turned the other way to find its place in the
            // source, so the result has no holes. The halves measure from pixel centres and about
            // the middle of both pictures.
            const float dx = static_cast<float>(x) + 0.5f - 0.5f * static_cast<float>(w);
            const float dy = static_cast<float>(y) + 0.5f - 0.5f * static_cast<float>(h);
            const float sx = c * dx + sn * dy + 0.5f * static_cast<float>(s->w) - 0.5f;
            const float sy = -sn * dx + c * dy + 0.5f * static_cast<float>(s->h) - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
            const Uint32 p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
            const float wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            float a = 0.f, r = 0.f, g = 0.f, b = 0.f;
            for (int i = 0; i < 4; ++i) {
                // Colours are weighted by alpha as well as by distance. Halfway between opaque red
                // and a transparent pixel, a is 127.5 and r is 255 * 127.5, so dividing by a
                // brings back full red at half opacity.
                const float pa = static_cast<float>(p[i] >> 24) * wt[i];
                a += pa;
                r += static_cast<float>((p[i] >> 16) & 255u) * pa;
                g += static_cast<float>((p[i] >> 8) & 255u) * pa;
                b += static_cast<float>(p[i] & 255u) * pa;
            }
            // Such a pixel would round to alpha 0, and skipping it also avoids dividing by zero
            // below.
            if (a < 0.5f) {
                row[x] = 0u;
                continue;
            }
            const auto ch = [a](float v) { return static_cast<Uint32>(std::clamp(v / a + 0.5f, 0.f, 255.f)); };
            row[x] = (static_cast<Uint32>(std::min(a + 0.5f, 255.f)) << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
        }
    }
    return out;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer)
    : renderer_(renderer), baked_(kMaxBaked, [](BakedTexture& b) {
          if (b.texture) SDL_DestroyTexture(b.texture);
          if (b.coreTexture) SDL_DestroyTexture(b.coreTexture);
      }) {
    asked_.reserve(kMaxAsked);
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite) {
    auto it = textures_.find(&sprite);
    // A file that failed to load is found here too, with a null texture, so it is neither read nor
    // logged again.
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

const BakedTexture* SpriteTextures::GetSized(const Sprite& sprite, int w, int h, bool flipX) {
    if (w <= 0 || h <= 0) return nullptr;
    // One piece covering the whole sprite. Its size comes from the sprite record, and Bake fails
    // if that is larger than the picture in the file.
    const BakePiece whole{{0, 0, sprite.width, sprite.height}, {0, 0, w, h}};
    return GetBaked(sprite, w, h, Color::White(), &whole, 1, flipX);
}

const BakedTexture* SpriteTextures::GetBaked(const Sprite& sprite, int w, int h, Color tint, const BakePiece* pieces,
                                      int count, bool flipX, int turnDegrees) {
    if (w <= 0 || h <= 0 || count <= 0 || w > 4096 || h > 4096) return nullptr;
    // The key uses the tint in the same byte steps that Bake applies, so colours that round to the
    // same bytes share one bake.
    const Uint8 r = TintByte(tint.r), g = TintByte(tint.g), b = TintByte(tint.b), a = TintByte(tint.a);
    KeyHash hash;
    // The pieces are hashed as raw memory, which works because a BakePiece is eight ints with no
    // padding between them. The sprite counts by its address, not its content.
    hash.Add(&sprite).Add(w).Add(h).Add(r).Add(g).Add(b).Add(a).Add(flipX).Add(turnDegrees).Bytes(pieces,
                                                                          sizeof(BakePiece) * static_cast<size_t>(count));
    const std::uint64_t key = hash.value();
    // A hit with a null texture is a bake that failed earlier, and it is reported without trying
    // again.
    if (BakedTexture* hit = baked_.Find(key)) return hit->texture ? hit : nullptr;
    // Keeps the tally bounded when sizes change constantly. Requests still waiting for their bake
    // start counting from zero again.
    if (asked_.size() >= kMaxAsked) asked_.clear();
    // The first and second request return nullptr and the third bakes. The count is then dropped,
    // since the cache answers from there on.
    if (++asked_[key] < kAsksBeforeBake) return nullptr;
    asked_.erase(key);
    BakedTexture& made = baked_.Put(key, Bake(sprite, w, h, tint, pieces, count, flipX, turnDegrees));
    return made.texture ? &made : nullptr;
}

BakedTexture SpriteTextures::Bake(const Sprite& sprite, int w, int h, Color tint, const BakePiece* pieces, int count,
                                  bool flipX, int turnDegrees) {
    BakedTexture out;
    SDL_Surface* loaded = IMG_Load(sprite.file.c_str());
    SDL_Surface* source = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Surface* baked = source ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    bool ok = baked != nullptr;
    if (ok) {
        // Pixels are copied with their alpha as it is, instead of being blended onto the empty
        // picture. Areas that no piece covers stay transparent.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_FillRect(baked, nullptr, 0);
    }
    for (int i = 0; ok && i < count; ++i) {
        SDL_Rect src = pieces[i].src, dst = pieces[i].dst;
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
        // An empty piece is merely skipped, but one that reaches outside the source or the bake
        // fails the whole picture.
        if (src.x < 0 || src.y < 0 || src.x + src.w > source->w || src.y + src.h > source->h || dst.x < 0 ||
            dst.y < 0 || dst.x + dst.w > w || dst.y + dst.h > h) {
            ok = false;
            break;
        }
        // The same resampling the renderer's scaled copy does, once.
        ok = src.w == dst.w && src.h == dst.h ? SDL_BlitSurface(source, &src, baked, &dst) == 0
                                              : SDL_SoftStretchLinear(source, &src, baked, &dst) == 0;
    }
    if (ok) {
        Tint(baked, TintByte(tint.r), TintByte(tint.g), TintByte(tint.b), TintByte(tint.a));
        if (flipX) Mirror(baked);
        // The turn comes after the mirroring, so that flipX does not reverse the direction of the
        // lean. If it fails, baked becomes null and the result keeps its null texture.
        if (turnDegrees % 360 != 0) {
            SDL_Surface* turned = Turned(baked, turnDegrees);
            SDL_FreeSurface(baked);
            baked = turned;
        }
    }
    if (ok && baked) {
        out.texture = SDL_CreateTextureFromSurface(renderer_, baked);
        if (out.texture) {
            SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
            // Measured on the finished pixels, so the core matches the tinted and turned picture.
            // A tint with alpha below 255 leaves no opaque pixel and therefore an empty core.
            out.core = OpaqueCore(baked);
            out.w = baked->w;
            out.h = baked->h;
            out.coreTexture = CoreTexture(baked, out.core);
        }
    }
    if (baked) SDL_FreeSurface(baked);
    if (source) SDL_FreeSurface(source);
    if (loaded) SDL_FreeSurface(loaded);
    return out;
}

// Copies the core out of the finished picture into a texture that is drawn without blending. It
// returns nullptr when the core is empty or a step fails, and the bake then stays usable with its
// main texture alone.
SDL_Texture* SpriteTextures::CoreTexture(SDL_Surface* baked, const SDL_Rect& core) {
    if (core.w <= 0 || core.h <= 0) return nullptr;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, core.w, core.h, 32, baked->format->format);
    if (!part) return nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Rect from = core;
    if (SDL_SetSurfaceBlendMode(baked, SDL_BLENDMODE_NONE) == 0 && SDL_BlitSurface(baked, &from, part, nullptr) == 0) {
        texture = SDL_CreateTextureFromSurface(renderer_, part);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    SDL_FreeSurface(part);
    return texture;
}

// Has to run while the renderer still exists, because its textures belong to it. Pointers handed
// out by Get and GetBaked must not be used afterwards.
void SpriteTextures::Clear() {
    for (auto& [sprite, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    baked_.Clear();
    asked_.clear();
}

}  // namespace engine::sdl
