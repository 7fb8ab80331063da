/*
 * Hands out scene objects by template name and takes them back for reuse. GetGO tries the free
 * list of the name first, then a tree prebuilt by Prebuild, and only then builds from the
 * template; Recycle puts the object at the end of the list for its current name. The sorted vector
 * free_ mirrors what the lists hold, so each push into a list goes with MarkFree and each pop with
 * UnmarkFree.
 */
#include "framework/object_pool.h"

#include <algorithm>
#include <functional>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/prefab_stock.h"
#include "engine/scene/scene.h"

namespace warden {
namespace {
// Room for the free objects of a busy prison before the vectors first grow.
constexpr std::size_t kExpectedFree = 512;
}  // namespace

void PoolFreeList::pop_front() {
    // The list must not be empty here, or head_ would run past the end. Taking the last object
    // empties the vector but keeps its capacity, so refilling it needs no allocation.
    if (++head_ == items_.size()) {
        items_.clear();
        head_ = 0;
    }
}

void PoolFreeList::push_back(engine::GameObject* o) {
    // A full vector first drops its taken front slots. With 4 slots full and head_ at 3, one
    // object moves to the start and the new one follows it without reallocation.
    if (head_ > 0 && items_.size() == items_.capacity()) {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    items_.push_back(o);
}

void PoolFreeList::reserve(std::size_t count) {
    if (head_ == 0) items_.reserve(count);
}

bool ObjectPool::IsFree(const engine::GameObject* o) const {
    // std::less gives unrelated pointers one total order, which the built-in < does not promise;
    // lookups and inserts must use the same order.
    return std::binary_search(free_.begin(), free_.end(), o, std::less<>{});
}

void ObjectPool::MarkFree(const engine::GameObject* o) {
    free_.insert(std::lower_bound(free_.begin(), free_.end(), o, std::less<>{}), o);
}

void ObjectPool::UnmarkFree(const engine::GameObject* o) {
    auto it = std::lower_bound(free_.begin(), free_.end(), o, std::less<>{});
    // lower_bound gives the first address not below o, so the equality test keeps an unmarked
    // object from erasing its neighbour.
    if (it != free_.end() && *it == o) free_.erase(it);
}

void ObjectPool::Init() {
    free_.reserve(kExpectedFree);
    if (poolTrans_ && !poolTrans_->gameObject().destroyed()) return;
    poolTrans_ = &engine::Scene::Current().CreateObject("Pool")->transform();
}

engine::Transform* ObjectPool::PoolTrans() {
    if (!poolTrans_ || poolTrans_->gameObject().destroyed()) Init();
    return poolTrans_;
}

TemplatePtr ObjectPool::TemplateFor(std::string_view path, std::string_view name) {
    // The key leaves out the path: once "Particles/Click" is loaded, "Click" asked for under
    // another path gets that same template.
    if (auto it = GODic.find(name); it != GODic.end()) return it->second;
    std::string full;
    if (!path.empty()) {
        full = path;
        full += '/';
    }
    full += name;
    TemplatePtr tpl = LocalAssetMgr::Instance().Load_Prefab(full);
    if (tpl) GODic.emplace(std::string(name), tpl);
    return tpl;
}

engine::GameObject* ObjectPool::GetGO(std::string_view path, PoolName templateName, engine::Transform* parent,
                                      bool resetPosition) {
    const std::string_view name = templateName.text();
    cloneName_.assign(name);
    cloneName_ += "(Clone)";
    engine::GameObject* go = nullptr;
    if (auto it = poolDic.find(cloneName_); it != poolDic.end()) {
        auto& list = it->second;
        while (!go && !list.empty()) {
            engine::GameObject* candidate = list.front();
            list.pop_front();
            // Unmarked even when the object turns out destroyed; otherwise its address would stay
            // in free_ and a later object at that address would count as already free.
            UnmarkFree(candidate);
            if (!candidate->destroyed()) go = candidate;
        }
        if (go) go->transform().SetParent(parent, true);
    }
    if (!go) {
        TemplatePtr tpl = TemplateFor(path, name);
        if (!tpl) return nullptr;
        auto built = engine::PrefabStock::Instance().Take(tpl);
        if (!built) built = engine::Prefab::Build(tpl, name);
        go = engine::Prefab::Place(std::move(built), name, parent);
        if (!go) return nullptr;
    }
    // Recycle files an object under the name it carries, so it must be the very key looked up
    // above ("Click" gives "Click(Clone)").
    if (go->name() != cloneName_) go->setName(cloneName_);
    if (resetPosition) {
        go->transform().setLocalPosition(engine::Vec3::Zero());
        go->transform().setLocalEulerAngles(engine::Vec3::Zero());
    }
    // Activated last, so the object already has its parent, name and any reset position when it
    // becomes active.
    go->SetActive(true);
    return go;
}

bool ObjectPool::Prebuild(std::string_view path, PoolName templateName, std::size_t count) {
    const std::string_view name = templateName.text();
    TemplatePtr tpl = TemplateFor(path, name);
    if (!tpl) return false;
    // The objects come back to the free list in the end: it and the set of free objects get
    // room for all of them now, not when a peak is first reached during play.
    cloneName_.assign(name);
    cloneName_ += "(Clone)";
    auto list = poolDic.find(cloneName_);
    if (list == poolDic.end()) list = poolDic.emplace(cloneName_, PoolFreeList{}).first;
    list->second.reserve(count);
    std::size_t room = 0;
    // free_ covers the objects of all names, so its room is the sum over every list.
    for (const auto& entry : poolDic) room += entry.second.capacity();
    free_.reserve(std::max(kExpectedFree, room));
    const std::size_t ready = ReadyCount(name);
    if (ready >= count) return true;
    engine::PrefabStock& stock = engine::PrefabStock::Instance();
    // The target is a stock total, not an increment. For count 10 with 3 free and 2 in stock,
    // ready is 5 and the target 2 + 5 = 7, which makes 10 with the free ones.
    stock.Fill(tpl, name, stock.Count(tpl) + (count - ready));
    return true;
}

std::size_t ObjectPool::ReadyCount(PoolName templateName) const {
    const std::string_view name = templateName.text();
    std::size_t ready = 0;
    std::string cloneName(name);
    cloneName += "(Clone)";
    if (auto it = poolDic.find(cloneName); it != poolDic.end()) ready += it->second.size();
    if (auto it = GODic.find(name); it != GODic.end()) ready += engine::PrefabStock::Instance().Count(it->second);
    return ready;
}

engine::GameObject* ObjectPool::Recycle(engine::GameObject* o, bool resetParent) {
    if (!o) return nullptr;
    if (IsFree(o)) {
        // A second return would hand the same object out twice later.
        engine::Log::Warning("ObjectPool.Recycle: " + o->name() + " is already in the pool");
        return o;
    }
    poolDic[o->name()].push_back(o);
    MarkFree(o);
    if (resetParent) o->transform().SetParent(PoolTrans(), true);
    // Hidden after MarkFree, so a second Recycle call made while the object is being disabled
    // stops at the IsFree check.
    o->SetActive(false);
    return o;
}

}  // namespace warden
