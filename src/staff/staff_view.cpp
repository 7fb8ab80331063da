#include "staff/staff_view.h"

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/nav/nav_components.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "staff/staff_view_mgr.h"

#include <utility>

namespace warden {

StaffView::StaffView(engine::GameObject* itemGO) : ItemGO(itemGO), Trans(&itemGO->transform()) {
    agent_ = itemGO->GetComponent<engine::NavAgent>();
    obstacle_ = itemGO->GetComponent<engine::NavObstacle>();
    animator_ = itemGO->GetComponent<engine::Animator>();
    // A fresh figure stands nowhere until a room places it and sends it walking.
    if (agent_) agent_->setEnabled(false);
    if (obstacle_) obstacle_->setEnabled(false);
}

StaffView::~StaffView() {
    RotateTW.Kill(false);
}

void StaffView::SetData(StaffState state, engine::Transform* spawnTR, int navIndex, bool obstacle) {
    if (spawnTR) Trans->setPosition(spawnTR->position());
    if (agent_) agent_->setAvoidancePriority(navIndex);
    isObstacle = obstacle;
    ItemGO->SetActive(true);
    SetState(state);
}

void StaffView::SetState(StaffState state) {
    if (state == State) return;
    State = state;
    if (!animator_) return;
    if (!lastAnim.empty()) animator_->ResetTrigger(lastAnim);
    lastAnim = std::string(EnumName(state));
    animator_->SetTrigger(lastAnim);
}

void StaffView::MoveToTarget(StaffState state, engine::Transform* target, Action onDone, Action /*waitAction*/) {
    action = std::move(onDone);
    ++actionSerial_;
    targetTR = target;
    workDone = false;
    if (obstacle_) obstacle_->setEnabled(false);
    // The obstacle leaves the mesh this frame; the agent takes over on the next one.
    pendingStart_ = true;
    requestFrame_ = engine::Time::frameCount();
    SetState(state);
}

void StaffView::StartWalk() {
    // The request is spent even if the figure is hidden or has no target; it is not tried again.
    pendingStart_ = false;
    if (!ItemGO->activeInHierarchy() || !targetTR) return;
    RotateTW.Kill(false);  // the agent faces its way now
    if (obstacle_) obstacle_->setEnabled(false);
    if (agent_) {
        agent_->setEnabled(true);
        agent_->SetDestination(targetTR->position());
        agent_->setStopped(false);
    }
    isMove = true;
}

void StaffView::StopMove(StaffState state) {
    if (agent_) {
        if (agent_->isActiveAndEnabled()) agent_->setStopped(true);
        agent_->setEnabled(false);
    }
    if (obstacle_) obstacle_->setEnabled(isObstacle);
    isMove = false;
    SetState(state);
}

bool StaffView::IsMoveComplete() const {
    if (!targetTR) return false;
    // On the floor: the figure's height above it does not count.
    engine::Vec3 d = targetTR->position() - Trans->position();
    d.y = 0.f;
    // An offset of 0.06, 1.5, 0.06 counts as arrived: without the height its length is about
    // 0.085.
    return d.Length() <= kNearDistance;
}

void StaffView::Update() {
    if (pendingStart_ && engine::Time::frameCount() > requestFrame_) StartWalk();
    if (isMove && IsMoveComplete()) {
        if (State != StaffState::Run) {
            ArriveAtPoint();
        } else {
            RunAction();
        }
        return;
    }
    if (WorkTimerRuns()) {
        waitTime += engine::Time::deltaTime();
        if (waitTime >= maxTime) {
            waitTime = 0.f;
            workDone = true;
            RunAction();
        }
    }
}

void StaffView::ArriveAtPoint() {
    StopMove(StaffState::Work);
    DrawWorkTime();
    RotateTW.Kill(false);
    const engine::Transform* parent = Trans->parent();
    // The tween works in local space, so the parent's rotation is taken out of the point's world
    // rotation: with yaw alone, a parent at 90 degrees and a point at 120 give 30.
    const engine::Quat local = parent ? parent->rotation().Inverse() * targetTR->rotation() : targetTR->rotation();
    RotateTW = engine::tween::LocalRotate(*Trans, local.EulerAngles(), kTurnSeconds);
}

void StaffView::DrawWorkTime() {
    // Timed from the arrival: time counted before (a staff member called away to trade places
    // in the middle of its next period, a cleaner's idle time) must not shorten it.
    waitTime = 0.f;
    maxTime = engine::Random::Range(kMinWorkSeconds, kMaxWorkSeconds);
}

void StaffView::RunAction() {
    if (!action) return;
    // Moved out so that the action may replace itself (a new walk) or recycle this view.
    Action running = std::move(action);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    action = nullptr;
    const std::uint32_t serial = ++actionSerial_;
    running();
    // If serial is 8 and the action starts a new walk or recycles the view, actionSerial_ becomes
    // 9 and the old action is dropped. Testing for an empty action would not do, because ClearData
    // leaves it empty on purpose.
    if (actionSerial_ == serial) action = std::move(running);
}

void StaffView::ClearData() {
    if (agent_) agent_->setEnabled(false);
    if (obstacle_) obstacle_->setEnabled(false);
    RotateTW.Kill(false);
    pendingStart_ = false;
    isMove = false;
    // A recycled figure must not carry its old room's work into its next life.
    action = nullptr;
    ++actionSerial_;
    targetTR = nullptr;
    ownerRoom = nullptr;
    waitTime = 0.f;
    workDone = false;
    State = StaffState::None;
    StaffViewMgr::Instance().Release(this);
    ItemGO->SetActive(false);
}

}  // namespace warden
