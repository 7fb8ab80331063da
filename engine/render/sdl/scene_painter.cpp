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

void PaintScene(Painter& painter, const Camera& camera, Vec2 screen, const std::vector<SceneDrawItem>& items) {
    const float ppu = camera.PixelsPerUnit(screen);
    for (const SceneDrawItem& item : items) {
        SceneGraphic& g = *item.graphic;
        const float w = g.size.x * std::fabs(item.scale.z) * ppu, h = g.size.y * std::fabs(item.scale.x) * ppu;
        if (w <= 0.f || h <= 0.f || g.color.a <= 0.f) continue;
        const Vec2 at = camera.WorldToScreen(item.position, screen);
        float cx = at.x + (0.5f - g.pivot.x) * w, cy = at.y - (0.5f - g.pivot.y) * h;

        double angle = 0.0;
        if (const Animator* anim = g.animator()) {
            const FigurePose pose = PoseFor(anim->currentState(), anim->stateTime());
            if (pose.angle != 0.f) {
                // Turn about the figure's own position (its feet), so its parts stay together.
                const Vec2 root = camera.WorldToScreen(anim->transform().position(), screen);
                const float rad = pose.angle * kDeg2Rad, c = std::cos(rad), s = std::sin(rad);
                const float dx = cx - root.x, dy = cy - root.y;
                cx = root.x + c * dx - s * dy;
                cy = root.y + s * dx + c * dy;
                angle = pose.angle;
            }
            cy -= pose.lift * ppu;
        }
        const SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
        const float reach = std::max(w, h);
        if (dst.x > screen.x + reach || dst.y > screen.y + reach || dst.x + dst.w < -reach || dst.y + dst.h < -reach)
            continue;

        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&g)) {
            if (!sprite->sprite) continue;
            const bool flip = sprite->flipX != (item.scale.z < 0.f);
            if (angle == 0.0 && !flip) {
                // Upright sprites keep their size on screen: draw a copy resampled to it.
                const int pw = static_cast<int>(std::lround(w)), ph = static_cast<int>(std::lround(h));
                SDL_Texture* sized = painter.sprites().GetSized(*sprite->sprite, pw, ph);
                const SDL_FRect snapped{std::round(dst.x), std::round(dst.y), static_cast<float>(pw),
                                        static_cast<float>(ph)};
                painter.DrawTexture(sized, nullptr, snapped, g.color, 1.f);
                continue;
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
}

}  // namespace engine::sdl
