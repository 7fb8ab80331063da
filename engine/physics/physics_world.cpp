#include "engine/physics/physics_world.h"

#include "engine/physics/colliders.h"
#include "engine/physics/overlap.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_input.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
namespace {

// A trigger never reports its own figure: the collider's object is the trigger's object,
// one of its ancestors or one of its descendants.
bool SameFigure(const Collider& trigger, const Collider& other) {
    const Transform& t = trigger.transform();
    const Transform& o = other.transform();
    return &t == &o || t.IsChildOf(o) || o.IsChildOf(t);
}

bool Live(const std::weak_ptr<const void>& token) { return !token.expired(); }

// The world bounds of a collider from its shape, as Collider::WorldBounds gives them (boxes
// are their bounds; spheres and capsules grow their segment by the radius).
void BoundsOf(const ColliderShape& s, Vec3* min, Vec3* max) {
    if (s.box) {
        *min = s.a;
        *max = s.b;
        return;
    }
    const float r = s.radius;
    *min = Vec3{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::min(s.a.z, s.b.z)} - Vec3{r, r, r};
    *max = Vec3{std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y), std::max(s.a.z, s.b.z)} + Vec3{r, r, r};
}

// The components a report is about to tell, noted on one stack shared by nested reports so
// that it keeps its room from report to report.
std::vector<Component*>& NotedComponents() {
    static std::vector<Component*> noted;
    return noted;
}

template <typename Listener, typename Fn>
void ForEachListener(GameObject& go, Fn&& fn) {
    // Note them first: a listener may add or remove components while it is told.
    std::vector<Component*>& noted = NotedComponents();
    const std::size_t base = noted.size();
    for (const auto& c : go.components()) noted.push_back(c.get());
    struct Unwind {
        std::vector<Component*>& noted;
        std::size_t base;
        ~Unwind() { noted.resize(base); }
    } unwind{noted, base};
    const std::size_t end = noted.size();
    for (std::size_t i = base; i < end; ++i) {
        Component* c = noted[i];  // (a nested report may move the stack)
        if (auto* l = dynamic_cast<Listener*>(c); l && c->isActiveAndEnabled()) fn(*l);
    }
}

// Takes the presses the interface leaves to the scene.
class TapPicker final : public ScenePointer {
public:
    explicit TapPicker(PhysicsWorld& world) : world_(world) {}
    void PointerDown(Vec2 px, Vec2 screenPx) override { world_.PointerDown(px, screenPx); }
    void PointerUp(Vec2 px, Vec2 screenPx) override { world_.PointerUp(px, screenPx); }
    void PointerCancel() override { world_.PointerCancel(); }

private:
    PhysicsWorld& world_;
};

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& world) : picker(world) {}

    struct Pair {
        Collider* trigger = nullptr;
        Collider* other = nullptr;
        std::weak_ptr<const void> triggerLife, otherLife;
        bool seen = false;
    };
    std::vector<Collider*> colliders;
    std::vector<Pair> pairs;     // overlaps reported as entered and not yet left
    std::vector<Pair> pendingExits;  // pairs whose collider was switched off since the last report
    std::vector<Pair> entered;   // scratch of one report
    std::vector<ColliderShape> shapes;
    std::vector<Vec3> boundsMin, boundsMax;
    std::vector<Pair> left, enteredNow, exitsNow;  // scratch of one report, kept for their capacity
    Collider* pressed = nullptr;
    Vec2 pressedAt{};
    std::weak_ptr<const void> pressedLife;
    TapPicker picker;

    Pair* Find(Collider* trigger, Collider* other) {
        for (Pair& p : pairs)
            if (p.trigger == trigger && p.other == other) return &p;
        return nullptr;
    }
};

// The world asks for the interface input while it is made, so the input is made first and
// outlives it.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    UiInput::Instance().SetScenePointer(&impl_->picker);
}

PhysicsWorld::~PhysicsWorld() {
    UiInput& input = UiInput::Instance();
    if (input.scenePointer() == &impl_->picker) input.SetScenePointer(nullptr);
}

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::ReportTriggers() {
    Impl& m = *impl_;
    // Leaves of colliders switched off since the last report, for those still alive.
    if (!m.pendingExits.empty()) {
        // A listener may switch off further colliders: their leaves wait in the emptied list.
        std::vector<Impl::Pair>& exits = m.exitsNow;
        exits.clear();
        exits.swap(m.pendingExits);
        for (Impl::Pair& p : exits)
            if (Live(p.triggerLife) && Live(p.otherLife) && p.trigger->isActiveAndEnabled())
                ForEachListener<TriggerListener>(p.trigger->gameObject(),
                                                 [&](TriggerListener& l) { l.OnTriggerExit(*p.other); });
        exits.clear();
    }
    const size_t n = m.colliders.size();
    bool anyTrigger = false;
    for (Collider* c : m.colliders) anyTrigger = anyTrigger || c->isTrigger;
    if (!anyTrigger && m.pairs.empty()) return;

    m.shapes.resize(n);
    m.boundsMin.resize(n);
    m.boundsMax.resize(n);
    for (size_t i = 0; i < n; ++i) {
        m.shapes[i] = ShapeOf(*m.colliders[i]);
        BoundsOf(m.shapes[i], &m.boundsMin[i], &m.boundsMax[i]);
    }
    for (Impl::Pair& p : m.pairs) p.seen = false;
    m.entered.clear();
    for (size_t i = 0; i < n; ++i) {
        Collider* trigger = m.colliders[i];
        if (!trigger->isTrigger) continue;
        for (size_t j = 0; j < n; ++j) {
            Collider* other = m.colliders[j];
            if (i == j) continue;
            const Vec3 &lo1 = m.boundsMin[i], &hi1 = m.boundsMax[i], &lo2 = m.boundsMin[j], &hi2 = m.boundsMax[j];
            if (lo1.x > hi2.x || lo2.x > hi1.x || lo1.y > hi2.y || lo2.y > hi1.y || lo1.z > hi2.z || lo2.z > hi1.z)
                continue;
            if (SameFigure(*trigger, *other) || !Overlaps(m.shapes[i], m.shapes[j])) continue;
            if (Impl::Pair* p = m.Find(trigger, other)) {
                p->seen = true;
            } else {
                m.entered.push_back({trigger, other, trigger->lifeToken(), other->lifeToken(), true});
            }
        }
    }
    // Pairs that stopped overlapping leave, in the order they entered.
    std::vector<Impl::Pair>& left = m.left;
    left.clear();
    for (Impl::Pair& p : m.pairs)
        if (!p.seen) left.push_back(p);
    std::erase_if(m.pairs, [](const Impl::Pair& p) { return !p.seen; });
    for (Impl::Pair& p : m.entered) m.pairs.push_back(p);
    std::vector<Impl::Pair>& entered = m.enteredNow;
    entered.clear();
    entered.swap(m.entered);
    // Listeners may switch colliders on and off while they are told: every call re-checks
    // that both sides are still alive.
    for (Impl::Pair& p : left)
        if (Live(p.triggerLife) && Live(p.otherLife))
            ForEachListener<TriggerListener>(p.trigger->gameObject(),
                                             [&](TriggerListener& l) { l.OnTriggerExit(*p.other); });
    for (Impl::Pair& p : entered)
        if (Live(p.triggerLife) && Live(p.otherLife) && p.trigger->isActiveAndEnabled() &&
            p.other->isActiveAndEnabled())
            ForEachListener<TriggerListener>(p.trigger->gameObject(),
                                             [&](TriggerListener& l) { l.OnTriggerEnter(*p.other); });
    left.clear();
    entered.clear();
}

namespace {

// How far a finger may wander between press and release and still tap what it pressed.
constexpr float kTapSlopPx = 12.f;
// Every world point that shows at a pixel: the camera lifts Y by half a unit per unit, so the
// line runs back down X as it rises.
constexpr Vec3 kSightLine{-0.5f, 1.f, 0.f};

}  // namespace

bool PhysicsWorld::UnderPointer(const Collider& c, Vec2 px, Vec2 screenPx) const {
    const Camera* cam = Camera::main();
    return cam && LineHits(ShapeOf(c), cam->ScreenToWorld(px, screenPx, 0.f), kSightLine);
}

Collider* PhysicsWorld::Pick(Vec2 px, Vec2 screenPx) const {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vec3 p = cam->ScreenToWorld(px, screenPx, 0.f);
    const Vec3 d = kSightLine;
    Collider* best = nullptr;
    Vec3 bestAt{};
    for (Collider* c : impl_->colliders) {
        if (c->isTrigger || !c->isActiveAndEnabled()) continue;
        if (!LineHits(ShapeOf(*c), p, d)) continue;
        const Vec3 at = c->WorldCenter();
        if (!best || at.x < bestAt.x || (at.x == bestAt.x && at.y > bestAt.y)) {
            best = c;
            bestAt = at;
        }
    }
    return best;
}

void PhysicsWorld::PointerDown(Vec2 px, Vec2 screenPx) {
    impl_->pressed = Pick(px, screenPx);
    impl_->pressedAt = px;
    impl_->pressedLife = impl_->pressed ? impl_->pressed->lifeToken() : std::weak_ptr<const void>{};
}

void PhysicsWorld::PointerUp(Vec2 px, Vec2 screenPx) {
    Collider* pressed = impl_->pressed;
    const bool alive = pressed && Live(impl_->pressedLife);
    impl_->pressed = nullptr;
    impl_->pressedLife.reset();
    if (!alive || !pressed->isActiveAndEnabled()) return;
    const bool stayed = (px - impl_->pressedAt).Length() <= kTapSlopPx;
    if (!stayed && !UnderPointer(*pressed, px, screenPx)) return;
    ForEachListener<ColliderTapListener>(pressed->gameObject(), [](ColliderTapListener& l) { l.OnColliderTap(); });
}

void PhysicsWorld::PointerCancel() {
    impl_->pressed = nullptr;
    impl_->pressedLife.reset();
}

void PhysicsWorld::Add(Collider* collider) {
    if (std::find(impl_->colliders.begin(), impl_->colliders.end(), collider) == impl_->colliders.end())
        impl_->colliders.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider) {
    Impl& m = *impl_;
    if (std::find(m.colliders.begin(), m.colliders.end(), collider) == m.colliders.end()) return;
    std::erase(m.colliders, collider);
    // Overlaps of a collider switched off end: the trigger hears the leave at the next report
    // (a switched-off trigger hears nothing).
    for (Impl::Pair& p : m.pairs)
        if (p.other == collider && p.trigger != collider) m.pendingExits.push_back(p);
    std::erase_if(m.pairs, [&](const Impl::Pair& p) { return p.trigger == collider || p.other == collider; });
    std::erase_if(m.pendingExits, [&](const Impl::Pair& p) { return p.trigger == collider; });
    if (m.pressed == collider) PointerCancel();
}

void PhysicsWorld::Reset() {
    impl_->colliders.clear();
    impl_->pairs.clear();
    impl_->pendingExits.clear();
    impl_->entered.clear();
    PointerCancel();
}

int PhysicsWorld::ColliderCount() const { return static_cast<int>(impl_->colliders.size()); }

}  // namespace engine
