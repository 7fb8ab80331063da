#include "engine/render/sdl/scene_painter.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/render/figure_pose.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

#include <cmath>
#include <typeinfo>

namespace engine::sdl {
namespace {

void CollectIn(const GameObject& go, std::vector<const ParticleSystem*>& out) {
    for (const auto& c : go.components()) {
        const Component& comp = *c;
        if (typeid(comp) == typeid(ParticleSystem) && comp.isActiveAndEnabled())
            out.push_back(static_cast<const ParticleSystem*>(&comp));
    }
    for (int i = 0; i < go.childCount(); ++i) {
        const GameObject* child = go.child(i);
        if (child->activeInHierarchy()) CollectIn(*child, out);
    }
}

}  // namespace

void CollectParticleSystems(std::vector<const ParticleSystem*>& out) {
    out.clear();
    const Scene& scene = Scene::Current();
    for (int i = 0; i < scene.rootCount(); ++i) {
        const GameObject* root = scene.root(i);
        if (root->activeInHierarchy()) CollectIn(*root, out);
    }
}

void PaintParticles(Painter& painter, const Camera& camera, Vec2 screen,
                    const std::vector<const ParticleSystem*>& systems) {
    const float ppu = camera.PixelsPerUnit(screen);
    for (const ParticleSystem* system : systems) {
        const Transform& t = system->transform();
        const float scale = std::fabs(t.lossyScale().x);
        for (const Particle& p : system->particles()) {
            const float size = p.size * scale * ppu;
            const float fade = 1.f - Clamp01(p.normalizedAge());
            if (size < 0.5f || fade <= 0.f) continue;
            const Vec2 at = camera.WorldToScreen(t.TransformPoint(p.position), screen);
            if (at.x < -size || at.y < -size || at.x > screen.x + size || at.y > screen.y + size) continue;
            // One baked dot per colour, scaled to each particle's size.
            constexpr int kDot = 32;
            SDL_Texture* dot = painter.shapes().Get(BakedShape::Ellipse, kDot, kDot, 0, p.color, 1.f);
            const SDL_FRect dst{at.x - size * 0.5f, at.y - size * 0.5f, size, size};
            painter.DrawTexture(dot, nullptr, dst, Color::White(), fade);
        }
    }
}

// Draws one drawable at its place on the screen (`dst`), turned by `angle` degrees.
void DrawItem(Painter& painter, const SceneGraphic& g, const SceneDrawItem& item, const SDL_FRect& dst, double angle,
              bool facesLeft, Vec2 screen, float ppu) {
    const float w = dst.w, h = dst.h;
    const float reach = std::max(w, h);
    if (dst.x > screen.x + reach || dst.y > screen.y + reach || dst.x + dst.w < -reach || dst.y + dst.h < -reach)
        return;

    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&g)) {
        if (!sprite->sprite) return;
        const bool flip = sprite->flipX != ((item.scale.z < 0.f) != facesLeft);
        if (angle == 0.0) {
            // Upright sprites keep their size on screen: draw a copy resampled (and
            // mirrored) to it.
            const int pw = static_cast<int>(std::lround(w)), ph = static_cast<int>(std::lround(h));
            const SDL_FRect snapped{std::round(dst.x), std::round(dst.y), static_cast<float>(pw),
                                    static_cast<float>(ph)};
            const Sprite& sp = *sprite->sprite;
            const BakePiece whole{{0, 0, sp.width, sp.height}, {0, 0, pw, ph}};
            if (const BakedTexture* sized = painter.sprites().GetBaked(sp, pw, ph, g.color, &whole, 1, flip)) {
                painter.DrawBaked(*sized, static_cast<int>(snapped.x), static_cast<int>(snapped.y), pw, ph, 1.f);
                return;
            }
            if (!flip) {  // not baked yet: the full texture, scaled to the same pixels
                painter.DrawTexture(painter.sprites().Get(sp), nullptr, snapped, g.color, 1.f);
                return;
            }
        }
        if (angle != 0.0) {
            // A leaning figure: a copy baked at this size and lean, drawn centred where the
            // upright one would be (turning in the software renderer is slow and allocates).
            const int pw = static_cast<int>(std::lround(w)), ph = static_cast<int>(std::lround(h));
            const Sprite& sp = *sprite->sprite;
            const BakePiece whole{{0, 0, sp.width, sp.height}, {0, 0, pw, ph}};
            if (const BakedTexture* t = painter.sprites().GetBaked(sp, pw, ph, g.color, &whole, 1, flip,
                                                                   static_cast<int>(angle))) {
                const float mx = dst.x + dst.w * 0.5f, my = dst.y + dst.h * 0.5f;
                painter.DrawBaked(*t, static_cast<int>(std::lround(mx - 0.5f * static_cast<float>(t->w))),
                                  static_cast<int>(std::lround(my - 0.5f * static_cast<float>(t->h))), t->w, t->h, 1.f);
                return;
            }
        }
        SDL_Texture* tex = painter.sprites().Get(*sprite->sprite);
        painter.DrawTexture(tex, nullptr, dst, g.color, 1.f, angle, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    } else if (const auto* shape = dynamic_cast<const ShapeRenderer*>(&g)) {
        if (shape->shape == ShapeKind::Ellipse) {
            painter.FillShape(BakedShape::Ellipse, dst, 0.f, g.color, 1.f, angle);
        } else if (shape->cornerRadius * ppu >= 0.5f || angle != 0.0) {
            painter.FillShape(BakedShape::RoundedRect, dst, shape->cornerRadius * ppu, g.color, 1.f, angle);
        } else {
            painter.FillRect(dst, g.color, 1.f);
        }
    }
}

void PaintScene(Painter& painter, const Camera& camera, Vec2 screen, const std::vector<SceneDrawItem>& items) {
    const float ppu = camera.PixelsPerUnit(screen);
    for (const SceneDrawItem& item : items) {
        SceneGraphic& g = *item.graphic;
        float w = g.size.x * std::fabs(item.scale.z) * ppu, h = g.size.y * std::fabs(item.scale.x) * ppu;
        if (w <= 0.f || h <= 0.f || g.color.a <= 0.f) continue;
        const Vec2 at = camera.WorldToScreen(item.position, screen);

        double angle = 0.0;
        // A figure faces where its yaw points: drawn as authored (to the right) unless it
        // turned to the left, then mirrored, with its pose's lean mirrored too.
        bool facesLeft = false;
        const Animator* anim = g.animator();
        if (anim) facesLeft = anim->transform().rotation().Rotate({0.f, 0.f, 1.f}).z < -0.05f;
        if (anim && g.posed) {
            const FigurePose pose = PoseFor(anim->currentState(), anim->stateTime());
            const Vec2 root = camera.WorldToScreen(anim->transform().position(), screen);
            // Squashed toward the figure's feet, whole pixels only, so the baked copies of a
            // breathing figure repeat.
            float cyBase = at.y - (0.5f - g.pivot.y) * h;
            if (pose.scaleY != 1.f) {
                const float squashed = std::max(1.f, std::round(h * pose.scaleY));
                const float k = squashed / h;
                cyBase = root.y + (cyBase - root.y) * k;
                h = squashed;
            }
            float cx = at.x + (0.5f - g.pivot.x) * w, cy = cyBase;
            // Turned in steps of two degrees, which keeps the number of turned copies small.
            const float turn = 2.f * std::round(0.5f * (facesLeft ? -pose.angle : pose.angle));
            if (turn != 0.f) {
                // Turn about the figure's own position (its feet), so its parts stay together.
                const float rad = turn * kDeg2Rad, c = std::cos(rad), s = std::sin(rad);
                const float dx = cx - root.x, dy = cy - root.y;
                cx = root.x + c * dx - s * dy;
                cy = root.y + s * dx + c * dy;
                angle = turn;
            }
            cy -= pose.lift * ppu;
            DrawItem(painter, g, item, SDL_FRect{cx - w * 0.5f, cy - h * 0.5f, w, h}, angle, facesLeft, screen, ppu);
            continue;
        }
        const float cx = at.x + (0.5f - g.pivot.x) * w, cy = at.y - (0.5f - g.pivot.y) * h;
        DrawItem(painter, g, item, SDL_FRect{cx - w * 0.5f, cy - h * 0.5f, w, h}, angle, facesLeft, screen, ppu);
    }
}

}  // namespace engine::sdl
