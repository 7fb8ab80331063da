/*
 * Owns the guard figures and routes messages to them. CreateView binds a guard to a free figure or
 * makes a new one, Update steps the active ones, and the handlers find a figure through the guard
 * in argument 0 or go through the whole list. Figures stay in soldierViewList after they are
 * unbound, so a later CreateView can take them again. Init must run before messages arrive.
 */
#include "fight/soldier_view_mgr.h"

#include "engine/scene/game_object.h"
#include "fight/soldier_view.h"
#include "framework/object_pool.h"
#include "framework/send.h"
#include "framework/tool_mgr.h"
#include "guards/soldier_info.h"

namespace warden {

// One table drives both registering and unregistering, so a handler added here is also removed
// again.
#define WARDEN_SOLDIER_VIEW_MSGS(X)                         \
    X(TrySoldierHit, OnTrySoldierHit)                       \
    X(RemoveEnterEnemy, OnRemoveEnterEnemy)                 \
    X(ClearSoldierState, OnClearSoldierState)               \
    X(HideAllView, OnHideAllView)                           \
    X(SoldierHPChange, OnSoldierHPChange)                   \
    X(SoldierInfoExpChange, OnSoldierInfoExpChange)         \
    X(RefreshSoldierReliveTime, OnRefreshSoldierReliveTime) \
    X(CreateEnemyDamageTip, OnCreateEnemyDamageTip)

SoldierViewMgr::SoldierViewMgr() = default;

SoldierViewMgr::~SoldierViewMgr() {
    // The message hub may be destroyed before this manager, and then there is nothing left to
    // unregister from.
    if (Send::HasInstance()) ClearMsg();
}

void SoldierViewMgr::Init() {
    colorTip = ToolMgr::HexToColor("#1FA6FFFF");
    InitMsg();
}

void SoldierViewMgr::InitMsg() {
#define X(id, fn) Send::RegisterMsg(SendType::id, BroadcastCallBack::Bind<&SoldierViewMgr::fn>(this));
    WARDEN_SOLDIER_VIEW_MSGS(X)
#undef X
}

void SoldierViewMgr::ClearMsg() {
#define X(id, fn) Send::UnregisterMsg(SendType::id, BroadcastCallBack::Bind<&SoldierViewMgr::fn>(this));
    WARDEN_SOLDIER_VIEW_MSGS(X)
#undef X
}

void SoldierViewMgr::Update() {
    // Index loop: a step may post messages that make figures.
    for (size_t i = 0; i < soldierViewList.size(); ++i) {
        // The reference stays valid when the list grows during the step, because the list moves
        // only the owning pointers and not the figures.
        SoldierView& view = *soldierViewList[i];
        if (view.ItemGO->activeInHierarchy()) view.Update();
    }
}

// Returns null without a guard or when the pool has no such model. Reuse relies on pooled objects
// being named after the model plus "(Clone)"; a figure renamed in the scene would never be taken
// again.
SoldierView* SoldierViewMgr::CreateView(SoldierInfo* guard, engine::Transform* post) {
    if (!guard) return nullptr;
    const std::string name = guard->GetSoldierName();
    // The exact model name: "Soldier101" must not take the figure of "Soldier1010".
    const std::string cloneName = name + "(Clone)";
    SoldierView* view = nullptr;
    for (auto& v : soldierViewList) {
        if (v->State == ItemState::None && v->ItemGO->name() == cloneName) {
            view = v.get();
            break;
        }
    }
    if (!view) {
        engine::GameObject* go = ObjectPool::Instance().Get(kPoolPath, name, true);
        if (!go) return nullptr;
        soldierViewList.push_back(std::make_unique<SoldierView>(go));
        view = soldierViewList.back().get();
    }
    view->SetData(guard, post);
    return view;
}

// Guards without a bound figure give null, so the handlers built on this quietly skip them.
SoldierView* SoldierViewMgr::GetViewFromInfo(const SoldierInfo* guard) const {
    if (!guard) return nullptr;
    for (const auto& v : soldierViewList)
        if (v->State == ItemState::Use && v->CurSoldierInfo == guard) return v.get();
    return nullptr;
}

SoldierView* SoldierViewMgr::ViewOf(MsgArgs args) const { return GetViewFromInfo(Arg<SoldierInfo*>(args, 0)); }

void SoldierViewMgr::OnTrySoldierHit(MsgArgs args) {
    if (SoldierView* v = ViewOf(args)) v->Hit();
}

void SoldierViewMgr::OnRemoveEnterEnemy(MsgArgs args) {
    engine::GameObject* enemy = Arg<engine::GameObject*>(args, 0);
    // The dead attacker may be in the reach of several guards at once, so every figure is told;
    // those without it in their list ignore the call.
    for (size_t i = 0; i < soldierViewList.size(); ++i) soldierViewList[i]->RemoveEnemy(enemy);
}

void SoldierViewMgr::OnClearSoldierState(MsgArgs) {
    for (auto& v : soldierViewList)
        if (v->IsBound()) v->ClearSoldierState();
}

// ClearData sets the figure's State to None, which is what makes it free for CreateView.
void SoldierViewMgr::OnHideAllView(MsgArgs) {
    for (auto& v : soldierViewList)
        if (v->IsBound()) v->ClearData();
}

void SoldierViewMgr::OnSoldierHPChange(MsgArgs args) {
    if (SoldierView* v = ViewOf(args)) v->RefreshHP();
}

void SoldierViewMgr::OnSoldierInfoExpChange(MsgArgs args) {
    if (SoldierView* v = ViewOf(args)) v->RefreshLevelTip();
}

void SoldierViewMgr::OnRefreshSoldierReliveTime(MsgArgs args) {
    if (SoldierView* v = ViewOf(args)) v->RefreshRelive();
}

void SoldierViewMgr::OnCreateEnemyDamageTip(MsgArgs args) {
    // Argument 0 is the guard, over whose figure the number appears, and argument 1 the damage.
    if (SoldierView* v = ViewOf(args)) v->CreateTipDamage(Arg<std::int32_t>(args, 1), colorTip);
}

}  // namespace warden
