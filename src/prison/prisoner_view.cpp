#include "prison/prisoner_view.h"

#include "engine/anim/animator.h"
#include "engine/nav/nav_components.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/co_delegator.h"
#include "framework/object_pool.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_mgr.h"

namespace warden {
namespace {

constexpr const char* kPropPoolPath = "Env";

// Distance on the floor: the navigation area is flat, while the rooms' points sit at
// different heights above it.
float FloorDistance(engine::Vec3 a, engine::Vec3 b) {
    engine::Vec3 d = a - b;
    d.y = 0.f;
    return d.Length();
}

engine::GameObject* TakeProp(std::string_view name, engine::Transform* parent) {
    engine::GameObject* go = ObjectPool::Instance().Get(kPropPoolPath, name, parent, true);
    if (go) go->transform().setLocalScale({1.f, 1.f, 1.f});
    return go;
}

void ReturnProp(engine::GameObject*& go) {
    if (!go) return;
    ObjectPool::Instance().Recycle(go, true);
    go = nullptr;
}

}  // namespace

std::span<const ViewBinding> PrisonerView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&PrisonerView::platePoint>("PlatePoint"),
        BindPath<&PrisonerView::ballGO>("ball"),
        BindPath<&PrisonerView::bodyRenderer_>("body"),
    };
    return kBindings;
}

PrisonerView::PrisonerView(engine::GameObject* itemGO, int index)
    : ItemGO(itemGO), Trans(&itemGO->transform()), Index(index) {
    agent_ = itemGO->GetComponent<engine::NavAgent>();
    obstacle_ = itemGO->GetComponent<engine::NavObstacle>();
    animator_ = itemGO->GetComponent<engine::Animator>();
    Bind(this, itemGO, "Prefab/Prisoner", Bindings());
    if (bodyRenderer_) matBody = bodyRenderer_->sprite;
    // A figure starts standing still: no steering until it is told to walk.
    if (agent_) agent_->setEnabled(false);
}

PrisonerView::~PrisonerView() {
    // The runner may outlive the view (tests tear the game down in any order).
    DropPendingStart();
}

void PrisonerView::SetData(PrisonerState state, engine::Transform* spawnTR, int navIndex, bool obstacle) {
    if (spawnTR) Trans->setPosition(spawnTR->position());
    if (agent_) agent_->setAvoidancePriority(navIndex);
    isObstacle = obstacle;
    if (bodyRenderer_ && bodyRenderer_->sprite != matBody) bodyRenderer_->sprite = matBody;
    ItemGO->SetActive(true);
    if (obstacle_) obstacle_->setEnabled(isObstacle);
    SetState(state);
}

void PrisonerView::SetState(PrisonerState state) {
    if (state == State) return;
    State = state;
    if (!animator_) return;
    if (!lastAnim.empty()) animator_->ResetTrigger(lastAnim);
    lastAnim = std::string(EnumName(state));
    animator_->SetTrigger(lastAnim);
}

void PrisonerView::MoveToTarget(PrisonerState state, engine::Vec3 target, ArriveAction arrive) {
    action = std::move(arrive);
    targetPos = target;
    DropPendingStart();
    rotateTween_.Kill();
    if (state == PrisonerState::Run) RemovePlate();
    // The obstacle leaves the mesh this frame; the agent starts on the next one, so it does
    // not steer around the hole it has just left.
    if (obstacle_) obstacle_->setEnabled(false);
    pendingStart_ = CoDelegator::runner().Start(DelayedStart());
    SetState(state);
}

engine::Routine PrisonerView::DelayedStart() {
    co_await engine::NextFrame{};
    pendingStart_ = {};
    StartWalk();
}

void PrisonerView::StartWalk() {
    if (!ItemGO->activeInHierarchy()) return;
    if (obstacle_) obstacle_->setEnabled(false);
    if (agent_) {
        agent_->setEnabled(true);
        agent_->SetDestination(targetPos);
        agent_->setStopped(false);
    }
    isMove = true;
}

void PrisonerView::StopMove(PrisonerState state) {
    DropPendingStart();
    if (agent_ && agent_->enabled()) agent_->setStopped(true);
    if (agent_) agent_->setEnabled(false);
    if (obstacle_) obstacle_->setEnabled(isObstacle);
    isMove = false;
    SetState(state);
}

void PrisonerView::Update() {
    if (!isMove || !IsNear(targetPos)) return;
    StopMove(PrisonerState::Idle);
    // The action may start another walk, which replaces the stored one.
    ArriveAction arrive = std::move(action);
    action = nullptr;
    if (arrive) arrive();
}

bool PrisonerView::IsNear(engine::Vec3 pos) const { return FloorDistance(Trans->position(), pos) <= kNearDistance; }

void PrisonerView::AddPlate() {
    RemovePlate();
    plateGO = TakeProp("plate", platePoint ? platePoint : Trans);
}

void PrisonerView::RemovePlate() { ReturnProp(plateGO); }

void PrisonerView::AddClothes() {
    // A bundle already carried goes back first, so none is ever lost to the pool.
    RemoveClothes();
    clothesGO = TakeProp("clothes", platePoint ? platePoint : Trans);
}

void PrisonerView::RemoveClothes() { ReturnProp(clothesGO); }

void PrisonerView::SetNaked() {
    if (!bodyRenderer_) return;
    const PrisonerMgr& mgr = PrisonerMgr::Instance();
    const engine::Sprite* naked = Index > 4 ? mgr.matBody2 : mgr.matBody1;
    // Without the bare body the prisoner keeps its clothes rather than vanishing.
    if (naked) bodyRenderer_->sprite = naked;
}

void PrisonerView::SetBall(bool show) { Util::SetExpandActive(ballGO, show); }

void PrisonerView::RotateTo(engine::Vec3 euler, float duration) {
    rotateTween_.Kill();
    rotateTween_ = engine::tween::LocalRotate(*Trans, euler, duration);
}

void PrisonerView::ClearData() {
    DropPendingStart();
    rotateTween_.Kill();
    action = nullptr;
    isMove = false;
    RemovePlate();
    RemoveClothes();
    if (agent_) agent_->setEnabled(false);
    State = PrisonerState::None;
    PrisonerMgr::Instance().Release(this);
    SetBall(false);
    ItemGO->SetActive(false);
}

void PrisonerView::DropPendingStart() {
    if (!pendingStart_) return;
    CoDelegator::runner().Stop(pendingStart_);
    pendingStart_ = {};
}

}  // namespace warden
