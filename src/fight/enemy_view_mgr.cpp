/*
 * Owns the attackers' figures and turns broadcast messages into calls on them. InitEnemyView deals
 * the current attackers out to figures, with a separate one for the boss, and lists those in play
 * in useEnemyViewList. Later messages find their figure by attacker or by scene object, or go to
 * every bound figure when they concern them all. itemProxyList and bossView keep the figures from
 * one uprising to the next, while useEnemyViewList merely points at them.
 */
#include "fight/enemy_view_mgr.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "fight/enemy_view.h"
#include "framework/object_pool.h"
#include "framework/send.h"
#include "framework/tool_mgr.h"
#include "guards/soldier_info.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>
#include <string>

namespace warden {

// One table feeds both InitMsg and ClearMsg, so a message added here is registered and
// unregistered alike. Each row pairs a SendType with its handler.
#define WARDEN_ENEMY_VIEW_MSGS(X)                           \
    X(InitEnemyView, OnInitEnemyView)                       \
    X(SoldierHit, OnSoldierHit)                             \
    X(EnemyEnter, OnEnemyEnter)                             \
    X(EnemyExit, OnEnemyExit)                               \
    X(SoldierDeath, OnSoldierDeath)                         \
    X(EnemyHidEnter, OnEnemyHidEnter)                       \
    X(EnemyWinEnter, OnEnemyWinEnter)                       \
    X(EnemyHPChange, OnEnemyHPChange)                       \
    X(ResetEnemyPos, OnResetEnemyPos)                       \
    X(SetEnemyWinAnim, OnSetEnemyWinAnim)                   \
    X(EnemyInfoStateChange, OnEnemyInfoStateChange)         \
    X(EnemyBeTapCountChange, OnEnemyBeTapCountChange)       \
    X(CreateSoldierDamageTip, OnCreateSoldierDamageTip)     \
    X(CreateTapTip, OnCreateTapTip)                         \
    X(ClearAllEnemyView, OnClearAllEnemyView)

EnemyViewMgr::EnemyViewMgr() = default;

EnemyViewMgr::~EnemyViewMgr() {
    // Callbacks left registered would point at a dead manager, but at shutdown the message hub may
    // have gone first.
    if (Send::HasInstance()) ClearMsg();
}

void EnemyViewMgr::Init() {
    colorSoldier = ToolMgr::HexToColor("#F82727FF");
    colorTap = ToolMgr::HexToColor("#F82727FF");
    InitMsg();
}

void EnemyViewMgr::InitMsg() {
#define X(id, fn) Send::RegisterMsg(SendType::id, BroadcastCallBack::Bind<&EnemyViewMgr::fn>(this));
    WARDEN_ENEMY_VIEW_MSGS(X)
#undef X
}

void EnemyViewMgr::ClearMsg() {
#define X(id, fn) Send::UnregisterMsg(SendType::id, BroadcastCallBack::Bind<&EnemyViewMgr::fn>(this));
    WARDEN_ENEMY_VIEW_MSGS(X)
#undef X
}

void EnemyViewMgr::Update() {
    // Index loop: a step can end the uprising, which releases figures but never drops them.
    for (size_t i = 0; i < itemProxyList.size(); ++i) itemProxyList[i]->Update();
    if (bossView) bossView->Update();
}

std::unique_ptr<EnemyView> EnemyViewMgr::MakeView(const std::string& model) {
    engine::GameObject* go = ObjectPool::Instance().Get(kPoolPath, model, true);
    if (!go) return nullptr;
    // Each new figure gets a different avoidance priority; a failed fetch returns earlier and uses
    // up no number.
    auto view = std::make_unique<EnemyView>(go, navMeshID);
    ++navMeshID;
    return view;
}

void EnemyViewMgr::OnInitEnemyView(MsgArgs) {
    // A new uprising starts from a clean slate, whatever the last one left behind.
    for (EnemyView* v : useEnemyViewList)
        if (v->IsBound()) v->ClearData();
    useEnemyViewList.clear();

    // A working copy (the boss is taken out of it), kept from uprising to uprising.
    std::vector<EnemyInfo*>& attackers = attackers_;
    attackers.assign(EnemyMgr::Instance().UseEnemyInfoList.begin(), EnemyMgr::Instance().UseEnemyInfoList.end());
    auto boss = std::find_if(attackers.begin(), attackers.end(),
                             [](const EnemyInfo* e) { return e->CurEnemyType == EnemyType::Boss; });
    if (boss != attackers.end()) {
        if (!bossView) bossView = MakeView("EnemyBoss");
        if (bossView) {
            bossView->SetData(*boss);
            // SetData refuses an attacker without a room, so the figure is listed only if the
            // binding held.
            if (bossView->IsBound()) useEnemyViewList.push_back(bossView.get());
        }
        // Closes the gap, so that the rest line up with the slots of itemProxyList: with the boss
        // third of five, the other four take indexes 0 to 3.
        attackers.erase(boss);
    }
    for (size_t j = 0; j < attackers.size(); ++j) {
        if (j >= itemProxyList.size()) {
            // The model is drawn once, when the figure is made; later uprisings reuse the figure
            // with the same look.
            auto made = MakeView("Enemy" + std::to_string(engine::Random::Range(1, kModelCount + 1)));
            if (!made) continue;
            itemProxyList.push_back(std::move(made));
        }
        EnemyView* view = itemProxyList[j].get();
        view->SetData(attackers[j]);
        if (view->IsBound()) useEnemyViewList.push_back(view);
    }
    // Figures left over from a larger uprising are put away: with six made and four attackers,
    // slots 4 and 5 are cleared.
    for (size_t j = attackers.size(); j < itemProxyList.size(); ++j) itemProxyList[j]->ClearData();
}

// Finds the first listed figure whose attacker is in MoveShow, not one already in Attack. The boss
// is listed first, so it is preferred when it is walking.
EnemyView* EnemyViewMgr::GetAttackEnemy() const {
    for (EnemyView* v : useEnemyViewList)
        if (v->enemyInfo && v->enemyInfo->State == EnemyState::MoveShow) return v;
    return nullptr;
}

EnemyView* EnemyViewMgr::GetViewFromInfo(const EnemyInfo* attacker) const {
    // Unbound figures hold a null enemyInfo, so a null argument would otherwise match one of them.
    if (!attacker) return nullptr;
    if (bossView && bossView->enemyInfo == attacker) return bossView.get();
    for (const auto& v : itemProxyList)
        if (v->enemyInfo == attacker) return v.get();
    return nullptr;
}

EnemyView* EnemyViewMgr::GetViewFromGO(const engine::GameObject* object) const {
    if (!object) return nullptr;
    if (bossView && bossView->ItemGO == object) return bossView.get();
    for (const auto& v : itemProxyList)
        if (v->ItemGO == object) return v.get();
    return nullptr;
}

EnemyView* EnemyViewMgr::BoundViewOfGO(MsgArgs args) const {
    EnemyView* v = GetViewFromGO(Arg<engine::GameObject*>(args, 0));
    return v && v->IsBound() ? v : nullptr;
}

EnemyView* EnemyViewMgr::BoundViewOfInfo(MsgArgs args) const {
    EnemyView* v = GetViewFromInfo(Arg<EnemyInfo*>(args, 0));
    return v && v->IsBound() ? v : nullptr;
}

template <typename Fn>
void EnemyViewMgr::ForEachBound(Fn fn) {
    // The binding is tested right before each call, because the call for one figure may release
    // those after it.
    for (size_t i = 0; i < itemProxyList.size(); ++i)
        if (itemProxyList[i]->IsBound()) fn(*itemProxyList[i]);
    if (bossView && bossView->IsBound()) fn(*bossView);
}

void EnemyViewMgr::OnSoldierHit(MsgArgs args) {
    SoldierInfo* guard = Arg<SoldierInfo*>(args, 0);
    EnemyView* v = GetViewFromGO(Arg<engine::GameObject*>(args, 1));
    // A blow that arrives after the figure was released is dropped, since enemyInfo is null by
    // then.
    if (guard && v && v->IsBound()) v->enemyInfo->BeATK(guard->Control, false);
}

void EnemyViewMgr::OnEnemyEnter(MsgArgs args) {
    EnemyView* v = BoundViewOfGO(args);
    if (!v) return;
    v->FightContact({Arg<float>(args, 1), Arg<float>(args, 2), Arg<float>(args, 3)});
}

void EnemyViewMgr::OnEnemyExit(MsgArgs args) {
    // Back in MoveShow, the figure's walk rule aims it at the guard's present place or at the
    // exit.
    if (EnemyView* v = BoundViewOfGO(args)) v->enemyInfo->SetState(EnemyState::MoveShow);
}

void EnemyViewMgr::OnSoldierDeath(MsgArgs) {
    ForEachBound([](EnemyView& v) {
        // The message's arguments are not read: each attacker in Attack is taken to have lost its
        // opponent and walks on. Clearing fightView makes the walk rule look up the next guard's
        // figure.
        if (v.enemyInfo->State != EnemyState::Attack) return;
        v.fightView = nullptr;
        v.enemyInfo->SetState(EnemyState::MoveShow);
    });
}

void EnemyViewMgr::OnEnemyHidEnter(MsgArgs args) {
    EnemyView* v = BoundViewOfGO(args);
    if (!v) return;
    // Hidden before the attacker is told: if Hide leads straight to ResetEnemyPos, ResetPos shows
    // the figure at its new entrance, and hiding it afterwards would undo that.
    v->HideAt();
    v->enemyInfo->Hide();
}

void EnemyViewMgr::OnEnemyWinEnter(MsgArgs args) {
    EnemyView* v = BoundViewOfGO(args);
    if (!v) return;
    v->HideAt();
    v->enemyInfo->HideWin();
}

void EnemyViewMgr::OnEnemyHPChange(MsgArgs args) {
    if (EnemyView* v = BoundViewOfInfo(args)) v->RefreshBlood();
}

void EnemyViewMgr::OnResetEnemyPos(MsgArgs args) {
    // No test of IsBound is needed, because ResetPos puts the figure back into use itself.
    if (EnemyView* v = GetViewFromInfo(Arg<EnemyInfo*>(args, 0))) v->ResetPos();
}

void EnemyViewMgr::OnSetEnemyWinAnim(MsgArgs args) {
    if (EnemyView* v = GetViewFromInfo(Arg<EnemyInfo*>(args, 0))) v->StartWinRun();
}

void EnemyViewMgr::OnEnemyInfoStateChange(MsgArgs) {
    ForEachBound([](EnemyView& v) { v.SetAnimFromState(); });
}

void EnemyViewMgr::OnEnemyBeTapCountChange(MsgArgs) {
    ForEachBound([](EnemyView& v) { v.RefreshTeach(); });
}

void EnemyViewMgr::OnCreateSoldierDamageTip(MsgArgs args) {
    if (EnemyView* v = BoundViewOfInfo(args)) v->CreateTipDamage(Arg<std::int32_t>(args, 1), colorSoldier);
}

void EnemyViewMgr::OnCreateTapTip(MsgArgs args) {
    if (EnemyView* v = BoundViewOfInfo(args)) v->CreateTipDamage(Arg<std::int32_t>(args, 1), colorTap);
}

void EnemyViewMgr::OnClearAllEnemyView(MsgArgs) {
    // ClearData leaves this list alone, so the loop can run over it. The figures themselves stay
    // with their owners for the next InitEnemyView.
    for (EnemyView* v : useEnemyViewList) v->ClearData();
    useEnemyViewList.clear();
}

}  // namespace warden
