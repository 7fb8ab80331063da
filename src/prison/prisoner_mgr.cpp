/*
 * Keeps the prisoner figures and uses them again instead of building new ones. CreateView moves a
 * figure into the in-use list, Release moves it to the waiting list, and owned_ holds every figure
 * built, whichever list it is in. Update steps only those in use. Init also registers for
 * HideAllView, which clears all figures in use, and Clear unregisters it.
 */
#include "prison/prisoner_mgr.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/object_pool.h"
#include "framework/send.h"
#include "framework/util.h"
#include "prison/prisoner_view.h"

#include <algorithm>

namespace warden {
namespace {

const engine::Sprite* LoadBody(const char* name) {
    const engine::Sprite* sprite = engine::AssetStore::Instance().FindAtlasSprite(name);
    if (!sprite) engine::Log::Warning(std::string("Prisoner body sprite missing: ") + name);
    return sprite;
}

}  // namespace

PrisonerMgr::PrisonerMgr() = default;

PrisonerMgr::~PrisonerMgr() {
    // At shutdown Send may already be gone; asking first avoids calling into it.
    if (Send::HasInstance()) Clear();
}

void PrisonerMgr::Init() {
    matBody1 = LoadBody(kBodyWhite);
    matBody2 = LoadBody(kBodyBlock);
    // The flag lets Init run again without registering the handler twice.
    if (!registered_) Send::RegisterMsg(SendType::HideAllView, BroadcastCallBack::Bind<&PrisonerMgr::OnHideAllView>(this));
    registered_ = true;
}

void PrisonerMgr::Clear() {
    if (!registered_) return;
    Send::UnregisterMsg(SendType::HideAllView, BroadcastCallBack::Bind<&PrisonerMgr::OnHideAllView>(this));
    registered_ = false;
}

void PrisonerMgr::Update() {
    // An arrival may recycle the agent (it leaves the list) or create another one (appended):
    // walk by index and step each agent that is still in use once.
    for (size_t i = 0; i < UseViewList.size();) {
        PrisonerView* view = UseViewList[i];
        view->Update();
        // If the figure left the list, the next one has moved into its place, so i stays. With A,
        // B, C and A leaving at 0, B is stepped next at 0.
        if (i < UseViewList.size() && UseViewList[i] == view) ++i;
    }
}

std::string PrisonerMgr::TemplateName(int k) { return "prisoner-" + std::to_string(k); }

PrisonerView* PrisonerMgr::CreateView() {
    PrisonerView* view = nullptr;
    if (!WaitViewList.empty()) {
        // The figure that has waited longest goes first and keeps its template; a number is drawn
        // only for a new one.
        view = WaitViewList.front();
        WaitViewList.erase(WaitViewList.begin());
    } else {
        const int k = engine::Random::Range(1, kTemplateCount + 1);
        engine::GameObject* go = ObjectPool::Instance().Get(kPoolPath, TemplateName(k), false);
        // Callers must expect null when the pool cannot supply the template.
        if (!go) return nullptr;
        owned_.push_back(std::make_unique<PrisonerView>(go, k));
        view = owned_.back().get();
    }
    UseViewList.push_back(view);
    return view;
}

void PrisonerMgr::Release(PrisonerView* view) {
    std::erase(UseViewList, view);
    // Releasing twice must not queue a figure twice, or two later CreateView calls would hand out
    // the same one.
    if (std::find(WaitViewList.begin(), WaitViewList.end(), view) == WaitViewList.end()) WaitViewList.push_back(view);
}

void PrisonerMgr::OnHideAllView(MsgArgs) {
    // ClearData takes each agent out of the in-use list; recycle them in list order.
    const std::vector<PrisonerView*> inUse = UseViewList;
    // Walks the copy, because erasing from UseViewList would invalidate the loop's iterators.
    for (PrisonerView* view : inUse) view->ClearData();
    UseViewList.clear();
}

}  // namespace warden
