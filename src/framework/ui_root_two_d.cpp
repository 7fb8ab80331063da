/*
 * Creates the single interface root from its template and places windows under the canvas of their
 * layer. EnsureCreated activates the new object, and Awake claims the shared pointer, finds the
 * canvases and records the teardown. The pointer is cleared only by the root it still names, so a
 * rejected duplicate cannot unregister the live one.
 */
#include "framework/ui_root_two_d.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/singleton.h"

namespace warden {
namespace {

// Gives nullptr when the child is missing, and SortWindow then leaves windows of that layer where
// they are.
engine::Canvas* ChildCanvas(engine::Transform& root, std::string_view name) {
    engine::Transform* child = root.Find(name);
    return child ? child->gameObject().GetComponent<engine::Canvas>() : nullptr;
}

}  // namespace

UIRootTwoD* UIRootTwoD::EnsureCreated() {
    // The pointer may still name a root already marked as destroyed, so the flag is checked too.
    if (instance_ && !instance_->destroyed()) return instance_;
    auto tpl = engine::AssetStore::Instance().LoadTemplate(kTemplatePath);
    if (!tpl) {
        engine::Log::Error("UIRootTwoD: no user-interface root template " + std::string(kTemplatePath));
        return nullptr;
    }
    engine::GameObject* go = engine::Prefab::Instantiate(tpl, kTemplatePath, nullptr);
    if (!go) return nullptr;
    go->setName("UIRoot");
    go->SetActive(true);  // the root registers itself when it wakes
    // A null pointer here means no root claimed it on waking, so the useless object is removed.
    if (!instance_) {
        engine::Log::Error("UIRootTwoD: template " + std::string(kTemplatePath) + " has no UIRootTwoD");
        engine::Scene::Destroy(go);
    }
    return instance_;
}

engine::Canvas* UIRootTwoD::CanvasOf(WindowType winType) const {
    switch (winType) {
        case WindowType::Normal: return normalCanvas;
        case WindowType::Modal: return modalCanvas;
        case WindowType::Tips: return tipCanvas;
        case WindowType::System: return systemCanvas;
    }
    return nullptr;
}

void UIRootTwoD::SortWindow(engine::Transform& winTransform, WindowType winType) const {
    if (engine::Canvas* canvas = CanvasOf(winType)) winTransform.SetParent(&canvas->transform(), false);
}

void UIRootTwoD::Awake() {
    // A duplicate returns before the canvas lookup and the registry record, so its canvas pointers
    // stay null.
    if (instance_ && instance_ != this && !instance_->destroyed()) {
        engine::Scene::Destroy(&gameObject());
        engine::Log::Info(" UIRoot2D Already Awaked !!! ");
        return;
    }
    instance_ = this;
    gameObject().setPersistent(true);
    engine::Transform& root = transform();
    normalCanvas = ChildCanvas(root, "Normal");
    modalCanvas = ChildCanvas(root, "Modal");
    tipCanvas = ChildCanvas(root, "Tips");
    systemCanvas = ChildCanvas(root, "System");
    // Torn down with the other single instances, so a fresh game starts with a fresh root.
    UIRootTwoD* self = this;
    SingletonRegistry::Record("UIRootTwoD", [self] {
        // The comparison comes before any use of self, which may be gone by now; a record left by
        // an earlier root then does nothing.
        if (instance_ != self) return;
        instance_ = nullptr;
        if (!self->destroyed()) engine::Scene::Destroy(&self->gameObject());
    });
}

void UIRootTwoD::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

UIRootTwoD::~UIRootTwoD() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace warden
