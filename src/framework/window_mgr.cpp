#include "framework/window_mgr.h"

#include <algorithm>

#include "engine/core/dotnet_format.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/base_window.h"
#include "framework/local_asset_mgr.h"
#include "framework/mask_item_view.h"
#include "framework/ui_root_two_d.h"

namespace warden {

WindowMgr::WindowMgr() = default;
WindowMgr::~WindowMgr() = default;

BaseWindow* WindowMgr::GetWindow(std::string_view name) {
    if (auto it = allList.find(name); it != allList.end()) {
        if (!it->second || !it->second->destroyed()) return it->second;
        allList.erase(it);  // its object was destroyed from outside: build it again
    }
    const std::string& kept = Intern(name);
    BaseWindow* window = CreateWindow(kept);
    allList[kept] = window;
    return window;
}

BaseWindow* WindowMgr::CreateWindow(const std::string& name) {
    UIRootTwoD* root = UIRootTwoD::EnsureCreated();
    TemplatePtr tpl = LocalAssetMgr::Instance().Load_UI(name);
    if (!tpl) {
        engine::Log::Error(engine::Format("无法获得窗口{0}资源！", name));
        return nullptr;
    }
    std::unique_ptr<engine::GameObject> built = engine::Prefab::Build(tpl, LocalAssetMgr::UiPath(name));
    if (!built) return nullptr;
    built->setName("Win_" + name);
    // Until the scene takes it over, the unique_ptr owns the object, so leaving early here also
    // destroys what was built.
    auto* window = built->GetComponent<BaseWindow>();
    if (!window) {
        engine::Log::Error("预制上没有挂对应的脚本:" + name);
        return nullptr;
    }
    // Named before it wakes, so InitCtrl and the backdrop already know which window this is.
    window->SetWindowName(name);
    // Straight onto its layer (a type outside the four layers stays at the scene root);
    // waking there runs the creation step, then the window is hidden until opened.
    engine::Canvas* layer = root ? root->CanvasOf(window->windowInfo()->windowType) : nullptr;
    engine::GameObject* go =
        engine::Scene::Current().Attach(std::move(built), layer ? &layer->transform() : nullptr, false);
    go->SetActive(false);
    window->RunCreationStep();  // a template stored inactive has not woken
    return window;
}

void WindowMgr::OpenWindow(std::string_view name) {
    const std::string& kept = Intern(name);  // (`name` may be an entry of openList)
    BaseWindow* window = GetWindow(kept);
    if (!window) {
        engine::Log::Error("open window fail window is null " + kept);
        return;
    }
    if (window->hasOpen) return;
    WindowInfo& info = *window->windowInfo();
    if (info.group != 0) CloseGroupWindow(info.group);

    if (spareNames_.empty()) {
        openList.push_back(kept);
    } else {
        openList.push_back(std::move(spareNames_.back()));
        spareNames_.pop_back();
        openList.back().assign(kept);
    }
    history_.push_back(&kept);
    engine::Transform& tr = window->transform();
    tr.SetAsLastSibling();

    window->hasOpen = true;
    tr.setLocalPosition(info.openPos);
    tr.setLocalScale(engine::Vec3::One());
    if (window->canvasGroup) window->canvasGroup->alpha = 1.f;

    window->OnPreOpen();
    window->InitMsg();
    window->gameObject().SetActive(true);
    window->StartOpenAnimation();

    if (info.mask) {
        if (window->mask) {
            window->mask->ClearData();
            window->mask = nullptr;
        }
        window->mask = GetMaskView(tr);
    }
    if (showObserver) showObserver(*window, true);
}

void WindowMgr::CloseWindow(std::string_view winName) {
    const std::string& kept = Intern(winName);  // (`winName` may be an entry of openList)
    BaseWindow* window = GetWindow(kept);
    if (!window) {
        engine::Log::Error("open window fail window is null " + kept);
        return;
    }
    if (!window->hasOpen) return;
    EraseOpen(kept);
    window->hasOpen = false;
    window->ClearMsg();
    window->OnPreClose();
    window->StartCloseAnimation();
    if (showObserver) showObserver(*window, false);
}

void WindowMgr::CloseGroupWindow(int group) {
    // Closing edits openList: the names are gone through from a copy. A group close started
    // by a closing window (rare) makes a copy of its own.
    std::vector<const std::string*> nested;
    std::vector<const std::string*>& open = closingGroup_ ? nested : groupScratch_;
    const bool outer = !closingGroup_;
    closingGroup_ = true;
    struct Done {
        WindowMgr& mgr;
        bool outer;
        ~Done() {
            if (outer) mgr.closingGroup_ = false;
        }
    } done{*this, outer};
    open.clear();
    for (const std::string& name : openList) open.push_back(&Intern(name));
    for (const std::string* openName : open) {
        const std::string& name = *openName;
        auto it = allList.find(name);
        if (it == allList.end() || !it->second) continue;
        BaseWindow* window = it->second;
        if (window->windowInfo()->group == group) window->CloseWindow();
    }
}

MaskItemView* WindowMgr::GetMaskView(engine::Transform& winTR) {
    MaskItemView* view = nullptr;
    for (const auto& m : maskItemViewList) {
        if (m->State == UIMaskState::None) {
            view = m.get();
            break;
        }
    }
    if (!view) {
        constexpr std::string_view kName = "WindowMask";
        TemplatePtr tpl = LocalAssetMgr::Instance().Load_UIPrefab(kName);
        if (!tpl) return nullptr;
        engine::GameObject* go = engine::Prefab::Instantiate(tpl, LocalAssetMgr::UiPrefabPath(kName), winTR.parent());
        if (!go) return nullptr;
        // Each mask is held by its own unique_ptr, so pointers kept by windows stay valid when the
        // vector grows.
        maskItemViewList.push_back(std::make_unique<MaskItemView>(go));
        view = maskItemViewList.back().get();
    }
    view->SetData(winTR);
    return view;
}

bool WindowMgr::CloseTopWindow(std::string_view except) {
    BaseWindow* top = nullptr;
    // Starts below Normal (0) so that the first candidate is accepted. With A Normal, B Modal, C
    // Normal and D Tips opened in that order, B is chosen: C has a lower layer and D is skipped.
    int topLayer = -1;
    for (const std::string& name : openList) {
        if (name == except) continue;
        auto it = allList.find(name);
        if (it == allList.end() || !it->second) continue;
        // Tips close by themselves; the key goes to the window the player is looking at.
        const WindowType type = it->second->windowInfo()->windowType;
        if (type == WindowType::Tips) continue;
        // Later windows of a layer are drawn above earlier ones, so ties go to the later.
        const int layer = static_cast<int>(type);
        if (layer >= topLayer) {
            top = it->second;
            topLayer = layer;
        }
    }
    if (!top) return false;
    top->OnBackKey();
    return true;
}

const std::string& WindowMgr::Intern(std::string_view name) {
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.emplace(name).first;
    return *it;
}

void WindowMgr::EraseOpen(std::string_view name) {
    const std::string& key = Intern(name);  // (`name` may be an entry of openList)
    for (auto it = openList.begin(); it != openList.end();) {
        if (*it == key) {
            spareNames_.push_back(std::move(*it));
            it = openList.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<std::string> WindowMgr::OpenedHistory() const {
    std::vector<std::string> names;
    names.reserve(history_.size());
    for (const std::string* name : history_) names.push_back(*name);
    return names;
}

bool WindowMgr::IsOpen(std::string_view name) const {
    auto it = allList.find(name);
    return it != allList.end() && it->second && it->second->hasOpen;
}

void WindowMgr::Forget(const BaseWindow* window) {
    for (auto it = allList.begin(); it != allList.end();) {
        if (it->second == window) {
            EraseOpen(it->first);
            it = allList.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace warden
