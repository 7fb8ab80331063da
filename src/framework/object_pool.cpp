/*
 * Lends scene objects out and takes them back, with two lookups that use different keys: GODic
 * finds a template by its bare name, poolDic finds free objects by the name with "(Clone)". GetGO
 * reads both, Recycle fills poolDic. The set free_ holds the same objects as the lists in poolDic,
 * so the two must change together.
 */
#include "framework/object_pool.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"

namespace warden {

void ObjectPool::Init() {
    if (poolTrans_ && !poolTrans_->gameObject().destroyed()) return;
    poolTrans_ = &engine::Scene::Current().CreateObject("Pool")->transform();
}

engine::Transform* ObjectPool::PoolTrans() {
    if (!poolTrans_ || poolTrans_->gameObject().destroyed()) Init();
    return poolTrans_;
}

TemplatePtr ObjectPool::TemplateFor(std::string_view path, const std::string& name) {
    if (auto it = GODic.find(name); it != GODic.end()) return it->second;
    std::string full;
    // Path "Particles" and name "Click" give "Particles/Click", which Load_Prefab puts under
    // "Prefab/".
    if (!path.empty()) {
        full = path;
        full += '/';
    }
    full += name;
    TemplatePtr tpl = LocalAssetMgr::Instance().Load_Prefab(full);
    if (tpl) GODic.emplace(name, tpl);
    return tpl;
}

engine::GameObject* ObjectPool::GetGO(std::string_view path, PoolName templateName, engine::Transform* parent,
                                      bool resetPosition) {
    const std::string name(templateName.text());
    std::string cloneName = name + "(Clone)";
    engine::GameObject* go = nullptr;
    if (auto it = poolDic.find(cloneName); it != poolDic.end()) {
        auto& list = it->second;
        while (!go && !list.empty()) {
            engine::GameObject* candidate = list.front();
            list.pop_front();
            // Leaves the set even when destroyed, otherwise a new object at the same address would
            // count as free.
            free_.erase(candidate);
            if (!candidate->destroyed()) go = candidate;
        }
        if (go) go->transform().SetParent(parent, true);
    }
    if (!go) {
        TemplatePtr tpl = TemplateFor(path, name);
        if (!tpl) return nullptr;
        go = engine::Prefab::Instantiate(tpl, name, parent);
        if (!go) return nullptr;
    }
    // Recycle files an object under its current name, so this name must match the key searched
    // above; an object renamed while in use lands in another list.
    go->setName(std::move(cloneName));
    if (resetPosition) {
        go->transform().setLocalPosition(engine::Vec3::Zero());
        go->transform().setLocalEulerAngles(engine::Vec3::Zero());
    }
    go->SetActive(true);
    return go;
}

engine::GameObject* ObjectPool::Recycle(engine::GameObject* o, bool resetParent) {
    if (!o) return nullptr;
    if (free_.contains(o)) {
        // A second return would hand the same object out twice later.
        engine::Log::Warning("ObjectPool.Recycle: " + o->name() + " is already in the pool");
        return o;
    }
    poolDic[o->name()].push_back(o);
    free_.insert(o);
    if (resetParent) o->transform().SetParent(PoolTrans(), true);
    o->SetActive(false);
    return o;
}

}  // namespace warden
