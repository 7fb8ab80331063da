#pragma once
// A named node of the scene tree with its own active flag, ordered children and components.
#include "engine/core/block_pool.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Active in the scene: this object and all its ancestors are active, and it is part of
    // the scene (objects being built from a template are not, until they are attached).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    // Expires when this object is freed, so deferred users (tweens) can tell whether it is
    // still safe to touch. Made on first request, from the shared pool (objects come and go).
    std::weak_ptr<const void> lifeToken() const {
        if (!lifeToken_) lifeToken_ = std::allocate_shared<char>(PoolAllocator<char>{});
        return lifeToken_;
    }

    // Survives Scene::LoadNew (the scene's "don't destroy on load").
    bool persistent() const { return persistent_; }
    void setPersistent(bool value) { persistent_ = value; }

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const {
        return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)].get() : nullptr;
    }
    bool inScene() const { return inScene_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (includeInactive || activeInHierarchy() || !inScene_)
            if (T* t = GetComponent<T>()) return t;
        for (auto& c : children_)
            if (includeInactive || c->activeSelf())
                if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInParent() {
        for (GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* AttachComponent(std::unique_ptr<Component> component);
    // Room for this many components and children in all, so building from a template grows
    // each list once.
    void ReserveComponents(std::size_t count) { components_.reserve(count); }
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    // Destroys a component (OnDisable, OnDestroy); it is freed at the end of the frame.
    void DestroyComponent(Component* component);

    // Template node this object was built from (for cloning); may be null.
    const void* sourceNode() const { return sourceNode_; }
    const std::shared_ptr<const void>& sourceKeepAlive() const { return sourceKeepAlive_; }
    void setSourceNode(const void* node, std::shared_ptr<const void> keepAlive) {
        sourceNode_ = node;
        sourceKeepAlive_ = std::move(keepAlive);
    }

private:
    friend class Transform;
    friend class Scene;
    friend class Component;

    // Recomputes activeInHierarchy for this subtree and runs enable/disable callbacks.
    void RefreshActive();
    void RunActivation();
    void RunDeactivation();
    void SetInScene(bool inScene);
    void MarkDestroyed();
    void UpdateComponents();
    void LateUpdateComponents();
    void ReleaseDestroyedComponents();
    // Adds to the walk counts of this object and all its ancestors.
    void AddWalkCounts(int update, int late) {
        for (GameObject* g = this; g; g = g->parent_) g->updateWalk_ += update, g->lateWalk_ += late;
    }

    std::string name_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool hasDestroyedComponents_ = false;
    int layer_ = 0;
    // Components of this subtree that the Update / LateUpdate walks must still visit: all
    // but the destroyed ones and those seen to have nothing to do there (for Update: once
    // started). A subtree counting none is passed by, which changes nothing: visiting it
    // would call only the empty base versions.
    int updateWalk_ = 0;
    int lateWalk_ = 0;
    const void* sourceNode_ = nullptr;
    std::shared_ptr<const void> sourceKeepAlive_;
    mutable std::shared_ptr<const void> lifeToken_;
};

}  // namespace engine
