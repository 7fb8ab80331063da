/*
 * Keeps the root objects of the tree and drives them each frame. An object enters through Attach,
 * which hands it to a parent's child list or to the root list and then switches it into the scene.
 * Update and LateUpdate start at the roots and pass over those that are inactive or have a zero
 * walk count. Destroy only marks an object and raises a flag; FlushDestroyed frees what was
 * marked.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"

#include <algorithm>

namespace engine {

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    return Attach(std::make_unique<GameObject>(std::move(name)), parent, false);
}

GameObject* Scene::Attach(std::unique_ptr<GameObject> object, Transform* parent, bool worldPositionStays) {
    if (!object) return nullptr;
    GameObject* raw = object.get();
    GameObject* p = parent ? &parent->gameObject() : nullptr;
    const Vec3 worldPos = raw->transform().localPosition();
    raw->parent_ = p;
    if (p) p->AddWalkCounts(raw->updateWalk_, raw->lateWalk_);
    if (p)
        p->children_.push_back(std::move(object));
    else
        roots_.push_back(std::move(object));
    if (worldPositionStays && p) raw->transform().setPosition(worldPos);
    // Comes last because Awake/OnEnable may run here and must find the object already linked and
    // owned. Under a parent outside the scene, the object stays outside too.
    raw->SetInScene(p ? p->inScene_ : true);
    return raw;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    object->MarkDestroyed();
    Current().hasDestroyed_ = true;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->destroyed() || r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // A failed match does not end the search: a later root of the same name may hold the rest
        // of the path.
        if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

namespace {
void Visit(GameObject& go, const std::function<void(GameObject&)>& visit) {
    if (go.destroyed()) return;
    visit(go);
    for (int i = 0; i < go.childCount(); ++i) Visit(*go.child(i), visit);
}
}  // namespace

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    for (size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], visit);
}

void Scene::Update() {
    // The size is read anew each turn, so a root that a callback adds is still reached in this
    // pass.
    for (size_t i = 0; i < roots_.size(); ++i) {
        GameObject* r = roots_[i].get();
        if (r->activeInHierarchy_ && r->updateWalk_ > 0) r->UpdateComponents();
    }
}

void Scene::LateUpdate() {
    for (size_t i = 0; i < roots_.size(); ++i) {
        GameObject* r = roots_[i].get();
        if (r->activeInHierarchy_ && r->lateWalk_ > 0) r->LateUpdateComponents();
    }
}

void Scene::FlushDestroyed() {
    if (!hasDestroyed_) return;
    // Lowered before anything is freed, so a Destroy made during the release raises it again for
    // the next flush.
    hasDestroyed_ = false;
    std::erase_if(roots_, [](const auto& r) { return r->destroyed_; });
    for (auto& r : roots_) r->ReleaseDestroyedComponents();
}

void Scene::LoadNew() {
    for (auto& r : roots_)
        if (!r->persistent_) Destroy(r.get());
    FlushDestroyed();
}

void Scene::Clear() {
    for (auto& r : roots_) Destroy(r.get());
    FlushDestroyed();
}

}  // namespace engine
