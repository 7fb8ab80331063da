#pragma once
// Base of everything attached to a scene object. The scene calls the callbacks in the
// usual order: Awake (once, when the object is first active in the scene), OnEnable,
// Start (once, before the first Update), Update, LateUpdate, OnDisable, OnDestroy.
#include "engine/core/block_pool.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    // Expires when this component is freed, so deferred users (tweens) can tell whether it
    // is still safe to touch. Made on first request, from the shared pool (objects come and go).
    std::weak_ptr<const void> lifeToken() const {
        if (!lifeToken_) lifeToken_ = std::allocate_shared<char>(PoolAllocator<char>{});
        return lifeToken_;
    }

    // Reads the component's fields from its entry in a template. Called before Awake.
    virtual void Load(const nlohmann::json& /*fields*/) {}

    // The layout rectangle of user-interface objects answers true (templates' "rect" key).
    virtual bool IsRectTransform() const { return false; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions do nothing but tell the scene so: once it has seen a component run
    // them, its frame walks pass it by (an override must not call them).
    virtual void Update() { updateIdle_ = true; }
    virtual void LateUpdate() { lateIdle_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    // Whether the base Update / LateUpdate ran: this component has nothing to do there.
    bool updateIdle_ = false;
    bool lateIdle_ = false;
    // Counted in the walk counts of its object and the object's ancestors (see GameObject).
    bool inUpdateWalk_ = false;
    bool inLateWalk_ = false;
    // Leaves the walk counts it is still in.
    void LeaveWalks(bool update, bool late);
    mutable std::shared_ptr<const void> lifeToken_;
};

}  // namespace engine
