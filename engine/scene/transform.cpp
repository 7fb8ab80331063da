/*
 * Derives world values on demand by recursing up the parent chain, and moves objects between the
 * lists that own them. Only local values are stored, so a moved parent needs no update of its
 * children, while each world read costs a walk to the root. The hierarchy calls work on the
 * parent's child list, or on the scene's root list when there is no parent, and the order of that
 * list is the sibling order.
 */
#include "engine/scene/transform.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Divides per axis and gives 0 where the divisor is 0, so a flattened axis yields no infinities:
// (4,3,5) by (2,0,1) is (2,0,5).
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto d = [](float x, float y) { return y != 0.f ? x / y : 0.f; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

}  // namespace

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

// Scales, rotates, then moves into the parent's space, and lets the parent do the rest. Unrotated
// at x = 1 with scale 2, local x = 3 becomes 7.
Vec3 Transform::TransformPoint(Vec3 p) const {
    const Vec3 inParent = localPosition_ + localRotation_.Rotate(Vec3::Scale(localScale_, p));
    const Transform* par = parent();
    return par ? par->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: ancestors first, then this object's move, rotation and scale.
// In the same example x = 7 gives (7 - 1) / 2 = 3. On an axis of zero scale the result is 0, as
// the original value cannot be recovered.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* par = parent();
    const Vec3 inParent = par ? par->InverseTransformPoint(world) : world;
    return SafeDivide(localRotation_.Inverse().Rotate(inParent - localPosition_), localScale_);
}

Vec3 Transform::position() const {
    const Transform* par = parent();
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return par ? par->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* par = parent();
    localPosition_ = par ? par->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* par = parent();
    return par ? par->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
    const Transform* par = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
    // products do not commute.
    localRotation_ = par ? par->rotation().Inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
    const Transform* par = parent();
    // A product per axis that ignores rotations in the chain, so it is not exact when a rotated
    // child sits under an unevenly scaled parent.
    return par ? Vec3::Scale(par->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& go = *owner_;
    GameObject* oldParent = go.parent_;
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == oldParent) return;
    // The walk starts at the target itself, so parenting an object to itself is refused as well. A
    // cycle would make every walk up the parents endless.
    for (GameObject* a = target; a; a = a->parent_) {
        if (a == &go) {
            Log::Error("SetParent: cannot parent " + go.name() + " under its own descendant");
            return;
        }
    }
    Scene& scene = Scene::Current();
    std::vector<std::unique_ptr<GameObject>>* from = nullptr;
    if (oldParent)
        from = &oldParent->children_;
    else if (go.inScene_)
        from = &scene.roots_;
    if (!from) {
        Log::Error("SetParent: " + go.name() + " is the root of an unattached tree; attach it to the scene first");
        return;
    }

    // World values must be read before the move, since they depend on the old parent chain.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();

    auto it = std::find_if(from->begin(), from->end(), [&](const auto& p) { return p.get() == &go; });
    if (it == from->end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->erase(it);

    // Walk counts include the subtree, so the old ancestors give up this object's share before the
    // new ones receive it.
    if (oldParent) oldParent->AddWalkCounts(-go.updateWalk_, -go.lateWalk_);
    go.parent_ = target;
    if (target) target->AddWalkCounts(go.updateWalk_, go.lateWalk_);
    if (target)
        target->children_.push_back(std::move(owned));
    else
        scene.roots_.push_back(std::move(owned));

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        const Transform* par = parent();
        localScale_ = par ? SafeDivide(worldScale, par->lossyScale()) : worldScale;
    }
    const bool nowInScene = target ? target->inScene_ : true;
    // Entering or leaving the scene needs the full switch. Otherwise only the active state can
    // differ, because the new ancestors may be active where the old ones were not.
    if (nowInScene != go.inScene_)
        go.SetInScene(nowInScene);
    else
        go.RefreshActive();
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = owner_->child(index);
    return c ? &c->transform_ : nullptr;
}

int Transform::GetSiblingIndex() const {
    const GameObject& go = *owner_;
    const auto& list = go.parent_ ? go.parent_->children_ : Scene::Current().roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& go = *owner_;
    auto& list = go.parent_ ? go.parent_->children_ : Scene::Current().roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &go; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    // Clamped after the removal, so the index refers to the list without this object. In a list of
    // four, any index of 3 or more means last, and a negative one means first.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Transform* Transform::Find(std::string_view path) const {
    const GameObject* cur = owner_;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "a//b" and "a/b/" lead to the same object as "a/b", and an
        // empty path returns this transform.
        if (step.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& c : cur->children_) {
            if (!c->destroyed() && c->name() == step) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(&cur->transform_);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at the object itself, so a transform counts as a child of itself.
    for (const GameObject* g = owner_; g; g = g->parent_)
        if (&g->transform_ == &ancestor) return true;
    return false;
}

}  // namespace engine
