#pragma once
// The one pool of scene objects, keyed by template name. Objects are never destroyed: they
// are taken with Get (an old free one first, else a new instance of the template under
// "Prefab/") and returned with Recycle. Free lists are first in, first out.
//
// Template names are text or enumeration values. An enumeration works when it has a name
// table for EnumName (an `EnumMembers(E)` function next to it, see enum_names.h): the
// value's member name is the template name (ParticleType::Click -> "Click").
//
// Taking and returning objects allocates nothing once the lists have grown to their peak:
// the free lists and the set of free objects are flat vectors that keep their capacity.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/enum_names.h"
#include "framework/local_asset_mgr.h"
#include "framework/singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

// The text of a template name given as text or as an enumeration value.
class PoolName {
public:
    PoolName(std::string_view text) : text_(text) {}
    PoolName(const char* text) : text_(text) {}
    PoolName(const std::string& text) : text_(text) {}
    template <typename E>
        requires std::is_enum_v<E>
    PoolName(E value) : text_(EnumName(value)) {}

    std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

// Free objects of one name, first in, first out, on one vector: taken from the front by
// moving a head index, and the taken part is dropped only when the vector would grow.
class PoolFreeList {
public:
    bool empty() const { return head_ == items_.size(); }
    std::size_t size() const { return items_.size() - head_; }
    engine::GameObject* front() const { return items_[head_]; }
    void pop_front();
    void push_back(engine::GameObject* o);
    // Room for `count` free objects without growing.
    void reserve(std::size_t count);
    std::size_t capacity() const { return items_.capacity() - head_; }

private:
    std::vector<engine::GameObject*> items_;
    std::size_t head_ = 0;
};

class ObjectPool : public Singleton<ObjectPool> {
public:
    // Free objects by the name they carry (template name + "(Clone)").
    std::map<std::string, PoolFreeList, std::less<>> poolDic;
    // Templates loaded so far, by bare template name (the first one loaded wins).
    std::map<std::string, TemplatePtr, std::less<>> GODic;

    // Creates the scene object "Pool" under which free objects are parked.
    void Init();
    // The transform of "Pool" (created on first need if Init has not run).
    engine::Transform* PoolTrans();
    engine::Transform* GetTrans() { return PoolTrans(); }

    // The core: an object of template `name` (loaded from "Prefab/" + path + "/" + name, or
    // "Prefab/" + name with an empty path) under `parent`, named name + "(Clone)", active;
    // with resetPosition its local position and rotation are zero. nullptr when the
    // template is missing (nothing is cached then, so the next call tries again).
    engine::GameObject* GetGO(std::string_view path, PoolName name, engine::Transform* parent, bool resetPosition);

    engine::GameObject* Get(PoolName name, engine::Transform* parent, bool resetPosition) {
        return GetGO({}, name, parent, resetPosition);
    }
    engine::GameObject* Get(std::string_view path, PoolName name, engine::Transform* parent, bool resetPosition) {
        return GetGO(path, name, parent, resetPosition);
    }
    engine::GameObject* Get(PoolName name, bool resetPosition) { return GetGO({}, name, PoolTrans(), resetPosition); }
    engine::GameObject* Get(std::string_view path, PoolName name, bool resetPosition) {
        return GetGO(path, name, PoolTrans(), resetPosition);
    }

    // A loading step: builds trees of template `name` ahead (engine::PrefabStock) until
    // `count` objects of it are ready, free ones in the pool included. Get takes them when
    // its free list is empty, so that play only attaches them. False when the template is
    // missing.
    bool Prebuild(std::string_view path, PoolName name, std::size_t count);
    // Objects of template `name` ready without building: free ones and prebuilt trees.
    std::size_t ReadyCount(PoolName name) const;

    // Returns an object to the free list of its current name and hides it; with
    // resetParent it is parked under "Pool" (keeping its world position). Returning an
    // object that is already free does nothing but log a warning.
    engine::GameObject* Recycle(engine::GameObject* o, bool resetParent);
    // Whether the object is in a free list now.
    bool IsFree(const engine::GameObject* o) const;

private:
    friend class Singleton<ObjectPool>;
    ObjectPool() = default;
    TemplatePtr TemplateFor(std::string_view path, std::string_view name);

    void MarkFree(const engine::GameObject* o);
    void UnmarkFree(const engine::GameObject* o);

    engine::Transform* poolTrans_ = nullptr;
    std::vector<const engine::GameObject*> free_;  // sorted by address
    std::string cloneName_;                         // scratch for the name looked up in poolDic
};

}  // namespace warden
