/*
 * Carries activation, per-frame updates and destruction through the object tree, calling component
 * callbacks on the way. A change to the active flag or to scene membership ends in RefreshActive,
 * which compares the wanted state with activeInHierarchy_ and runs callbacks where it flips. The
 * update walks then go by enabledCalled_ and started_, and pass by child subtrees whose walk count
 * is zero. Destruction runs callbacks and marks; memory is freed later by
 * ReleaseDestroyedComponents, so pointers held by a running walk stay valid.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const bool want = inScene_ && !destroyed_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (want == activeInHierarchy_) {
        // Children may still differ (an attach or re-parent under an active parent).
        if (want)
            for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
        return;
    }
    // Written before any callback or recursion, because children work out their own state from it.
    // If an Awake deactivates this object again, the child loop finds nothing to activate.
    activeInHierarchy_ = want;
    if (want) {
        RunActivation();
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
    } else {
        // Children go first, so a parent's OnDisable runs after those of its subtree, the reverse
        // of activation.
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
        RunDeactivation();
    }
}

void GameObject::RunActivation() {
    // Walked by index with size() read each round, because a callback may add components and move
    // the vector's storage; the component behind the raw pointer does not move.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            // Set before the call, so a nested activation from inside Awake cannot run it twice.
            c->awoken_ = true;
            c->Awake();
        }
        if (!activeInHierarchy_) return;  // Awake deactivated the object
        if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
        if (!activeInHierarchy_) return;
    }
}

void GameObject::RunDeactivation() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Tests enabledCalled_, not enabled_, so OnDisable runs only where OnEnable did.
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
}

void GameObject::SetInScene(bool inScene) {
    inScene_ = inScene;
    // Children go first: on entering, they find their parent still inactive and are activated by
    // its RefreshActive below; on leaving, they deactivate before it.
    for (auto& c : children_) c->SetInScene(inScene);
    if (!parent_ || parent_->inScene_ == inScene) RefreshActive();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    raw->inUpdateWalk_ = !(raw->started_ && raw->updateIdle_) && !raw->destroyed_;
    raw->inLateWalk_ = !raw->lateIdle_ && !raw->destroyed_;
    AddWalkCounts(raw->inUpdateWalk_ ? 1 : 0, raw->inLateWalk_ ? 1 : 0);
    if (activeInHierarchy_) {
        raw->awoken_ = true;
        raw->Awake();
        if (activeInHierarchy_ && raw->enabled_ && !raw->destroyed_ && !raw->enabledCalled_) {
            raw->enabledCalled_ = true;
            raw->OnEnable();
        }
    }
    return raw;
}

void GameObject::DestroyComponent(Component* c) {
    if (!c || c->destroyed_ || c->owner_ != this) return;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    c->destroyed_ = true;
    c->LeaveWalks(true, true);
    if (c->awoken_) c->OnDestroy();
    hasDestroyedComponents_ = true;
    Scene::Current().hasDestroyed_ = true;
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    // Callbacks first, while the tree is intact.
    const bool wasActive = activeInHierarchy_;
    destroyed_ = true;
    for (auto& child : children_) child->MarkDestroyed();
    if (wasActive) {
        activeInHierarchy_ = false;
        RunDeactivation();
    }
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        c->LeaveWalks(true, true);
        if (c->awoken_) c->OnDestroy();
    }
}

void GameObject::UpdateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->enabledCalled_ || c->destroyed_) continue;
        if (!c->started_) {
            c->started_ = true;
            c->Start();
            // Start may have disabled or destroyed the component, so both are checked again before
            // Update.
            if (!c->enabledCalled_ || c->destroyed_) continue;
        }
        c->Update();
        if (c->updateIdle_) c->LeaveWalks(true, false);
        if (!activeInHierarchy_) return;
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        if (child->activeInHierarchy_ && child->updateWalk_ > 0) child->UpdateComponents();
        if (!activeInHierarchy_) return;
    }
}

void GameObject::LateUpdateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // started_ is required so that a component enabled after this frame's Update walk passed
        // it gets its Start before any LateUpdate.
        if (c->enabledCalled_ && !c->destroyed_ && c->started_) {
            c->LateUpdate();
            if (c->lateIdle_) c->LeaveWalks(false, true);
        }
        if (!activeInHierarchy_) return;
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        if (child->activeInHierarchy_ && child->lateWalk_ > 0) child->LateUpdateComponents();
        if (!activeInHierarchy_) return;
    }
}

void GameObject::ReleaseDestroyedComponents() {
    if (hasDestroyedComponents_) {
        std::erase_if(components_, [](const auto& c) { return c->destroyed_; });
        hasDestroyedComponents_ = false;
    }
    // Erasing a child frees its whole subtree, components included, so MarkDestroyed need not set
    // hasDestroyedComponents_.
    std::erase_if(children_, [](const auto& c) { return c->destroyed_; });
    for (auto& child : children_) child->ReleaseDestroyedComponents();
}

}  // namespace engine
