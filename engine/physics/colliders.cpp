/*
 * Works out sphere, capsule and axis-aligned box shapes in world space from the object's transform
 * whenever asked, so moving or scaling an object leaves nothing here to refresh. Signed world
 * scale places the centre and its magnitude sizes the shape. Enabling a collider enters it in
 * PhysicsWorld's list; disabling or destroying it takes it out.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/json_fields.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace jf = json_fields;

namespace {
// A mirrored object has negative scale. Sizes use the magnitude so that extents don't turn inside
// out, while CenterAt keeps the sign so that the offset is mirrored too.
Vec3 Abs(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }
Vec3 AbsScale(const Transform& t) { return Abs(t.lossyScale()); }
// WorldCenter given the object's world scale (found once per shape).
Vec3 CenterAt(const Collider& c, Vec3 lossy) { return c.transform().position() + Vec3::Scale(c.center, lossy); }
float MaxComponent(Vec3 v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

Vec3 Collider::WorldCenter() const { return CenterAt(*this, transform().lossyScale()); }

void Collider::OnEnable() { PhysicsWorld::Instance().Add(this); }
void Collider::OnDisable() { PhysicsWorld::Instance().Remove(this); }
// PhysicsWorld::Remove returns early for a collider it no longer lists, so a destroy after a
// disable changes nothing.
void Collider::OnDestroy() { PhysicsWorld::Instance().Remove(this); }

void Collider::LoadCommon(const nlohmann::json& fields) {
    isTrigger = jf::Bool(fields, "isTrigger", isTrigger);
    center = jf::V3(fields, "center", center);
}

// The largest axis scale wins, so uneven scale still gives a sphere: radius 0.5 at scale (1, 3, 2)
// becomes 1.5.
float SphereCollider::WorldRadius() const { return radius * MaxComponent(AbsScale(transform())); }
void SphereCollider::WorldBounds(Vec3* min, Vec3* max) const {
    const Vec3 lossy = transform().lossyScale();
    const Vec3 c = CenterAt(*this, lossy);
    const float r = radius * MaxComponent(Abs(lossy));
    *min = c - Vec3{r, r, r};
    *max = c + Vec3{r, r, r};
}
bool SphereCollider::Contains(Vec3 world) const {
    const float r = WorldRadius();
    return (world - WorldCenter()).SqrLength() <= r * r;
}
void SphereCollider::Load(const nlohmann::json& fields) {
    LoadCommon(fields);
    radius = jf::Float(fields, "radius", radius);
}

void CapsuleCollider::WorldSegment(Vec3* a, Vec3* b, float* worldRadius) const {
    const Vec3 lossy = transform().lossyScale();
    const Vec3 s = Abs(lossy);
    // The field is public and may be set without Load, so its range is enforced again here.
    const int axis = std::clamp(direction, 0, 2);
    const float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    const float r = radius * across;
    // Height includes both caps, so the radius comes off each half: height 2 and radius 0.5 at
    // scale 1 leave 0.5. A capsule shorter than its width would go negative; 0 makes it a sphere.
    const float half = std::max(0.f, height * along * 0.5f - r);
    Vec3 dir{};
    (axis == 0 ? dir.x : axis == 1 ? dir.y : dir.z) = 1.f;
    const Vec3 c = CenterAt(*this, lossy);
    *a = c - dir * half;
    *b = c + dir * half;
    *worldRadius = r;
}
void CapsuleCollider::WorldBounds(Vec3* min, Vec3* max) const {
    Vec3 a, b;
    float r = 0.f;
    WorldSegment(&a, &b, &r);
    *min = Vec3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - Vec3{r, r, r};
    *max = Vec3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + Vec3{r, r, r};
}
bool CapsuleCollider::Contains(Vec3 world) const {
    Vec3 a, b;
    float r = 0.f;
    WorldSegment(&a, &b, &r);
    const Vec3 ab = b - a;
    const float len2 = ab.SqrLength();
    const Vec3 ap = world - a;
    // Nearest point of the segment as a fraction from a to b, clamped so the ends are round. A
    // zero-length segment would divide by zero, so it uses a itself.
    const float t = len2 > 0.f ? std::clamp((ap.x * ab.x + ap.y * ab.y + ap.z * ab.z) / len2, 0.f, 1.f) : 0.f;
    return (world - (a + ab * t)).SqrLength() <= r * r;
}
void CapsuleCollider::Load(const nlohmann::json& fields) {
    LoadCommon(fields);
    radius = jf::Float(fields, "radius", radius);
    height = jf::Float(fields, "height", height);
    direction = jf::Int(fields, "direction", direction, 0, 2);
}

void BoxCollider::WorldBounds(Vec3* min, Vec3* max) const {
    const Vec3 lossy = transform().lossyScale();
    const Vec3 half = Vec3::Scale(size, Abs(lossy)) * 0.5f;
    const Vec3 c = CenterAt(*this, lossy);
    *min = c - half;
    *max = c + half;
}
bool BoxCollider::Contains(Vec3 world) const {
    Vec3 lo, hi;
    WorldBounds(&lo, &hi);
    return world.x >= lo.x && world.x <= hi.x && world.y >= lo.y && world.y <= hi.y && world.z >= lo.z &&
           world.z <= hi.z;
}
void BoxCollider::Load(const nlohmann::json& fields) {
    LoadCommon(fields);
    size = jf::V3(fields, "size", size);
}

// These strings are the "type" values in scene JSON, so renaming one breaks scenes that use it.
void RegisterPhysicsComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<BoxCollider>("BoxCollider");
}

}  // namespace engine
