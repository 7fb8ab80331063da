#pragma once
// The scene: the roots of the object tree, the per-frame callbacks and deferred destruction.
#include "engine/scene/game_object.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
public:
    // The one scene of the process.
    static Scene& Current();

    // Creates an object; under `parent` (keeping local values) or as a root of the scene.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Takes an object built outside the scene (a template instance) and attaches it.
    GameObject* Attach(std::unique_ptr<GameObject> object, Transform* parent, bool worldPositionStays = false);

    // Destroys an object and its subtree: callbacks now, memory at the end of the frame.
    static void Destroy(GameObject* object);

    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* root(int index) const { return roots_[static_cast<size_t>(index)].get(); }

    // Root object with this name, or the object at a slash path from a root ("UIRoot/Normal").
    GameObject* Find(std::string_view path) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (!r->destroyed())
                if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Visits every live object, depth first, parents before children.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    void Update();
    void LateUpdate();
    // Frees destroyed objects and components. Called by the host at the end of each frame.
    void FlushDestroyed();

    // Destroys every object that is not persistent (a new scene load).
    void LoadNew();
    // Destroys everything (tests and shutdown), including persistent objects.
    void Clear();

    // Called when objects or components are destroyed (lets caches drop pointers).
    std::vector<std::unique_ptr<GameObject>>& roots() { return roots_; }

private:
    friend class Transform;
    friend class GameObject;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    bool hasDestroyed_ = false;
};

}  // namespace engine
