/*
 * Drives one pooled figure from the state of its EnemyInfo. SetData binds an attacker and places
 * the figure, Update then runs the walk rule and the hit timer each frame, and ClearData unbinds
 * it and parks the object under the pool. The nav agent is on for walking and the nav obstacle for
 * standing in a fight, with a frame's wait when the obstacle has to leave first. Movement and
 * fighting set the state on the EnemyInfo, and SetAnimFromState derives the animation from it.
 */
#include "fight/enemy_view.h"

#include "economy/room_info.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/colliders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "fight/click_proxy.h"
#include "fight/damage_tip_proxy.h"
#include "fight/fight_geometry.h"
#include "fight/soldier_view.h"
#include "fight/soldier_view_mgr.h"
#include "framework/co_delegator.h"
#include "framework/object_pool.h"
#include "framework/send.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "guards/soldier_info.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"
#include "scene/world_mgr.h"
#include "scene/world_view.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

namespace warden {
namespace {

// Takes the function by value, so the coroutine keeps its own copy while it is suspended.
engine::Routine AfterOneFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    action();
}

// Exact equality is enough, because targetPos is a copy of the position it is compared with; a
// guard that has moved at all counts as a new target.
bool SameVec(engine::Vec3 a, engine::Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

std::span<const ViewBinding> EnemyView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&EnemyView::damageRoot>("Blood/DamageRoot"),
        BindPath<&EnemyView::imgFill>("Blood/Fill/imgFill"),
        BindPath<&EnemyView::bloodGO>("Blood/Fill"),
        BindPath<&EnemyView::imgEmoj>("Blood/imgEmoji"),
        BindPath<&EnemyView::timeGO>("Blood/imgTime"),
        BindPath<&EnemyView::teachGO>("Blood/imgTeach"),
    };
    return kBindings;
}

EnemyView::EnemyView(engine::GameObject* itemGO, int priority) : ItemGO(itemGO), Trans(&itemGO->transform()) {
    alive_ = itemGO->lifeToken();
    anim = itemGO->GetComponent<engine::Animator>();
    navmesh = itemGO->GetComponent<engine::NavAgent>();
    meshObstacle = itemGO->GetComponent<engine::NavObstacle>();
    capsuleCollider = itemGO->GetComponent<engine::CapsuleCollider>();
    clickProxy = Util::AddMissingComponent<ClickProxy>(itemGO);
    Bind(this, itemGO, "Prefab/Enemy", Bindings());
    clickSub_ = clickProxy->onClick.Add([this] { OnClick(); });
    if (navmesh) {
        navmesh->setAvoidancePriority(priority);
        navmesh->setEnabled(false);  // on only while the figure walks
    }
    if (meshObstacle) meshObstacle->setEnabled(false);
    Util::SetExpandActive(timeGO, false);
    Util::SetExpandActive(teachGO, false);
}

EnemyView::~EnemyView() {
    // A pending delayed walk holds a pointer to this view, so it must be stopped before the view
    // goes.
    CancelDelayedWalk();
    // The token is tested first, since ItemGO may be dereferenced only while the object still
    // exists.
    if (alive_.expired() || ItemGO->destroyed()) return;
    if (clickProxy && !clickProxy->destroyed()) clickProxy->onClick.Remove(clickSub_);
}

bool EnemyView::IsBoss() const { return enemyInfo && enemyInfo->CurEnemyType == EnemyType::Boss; }

void EnemyView::SetEmojiShown(bool shown) {
    if (imgEmoj) Util::SetExpandActive(&imgEmoj->gameObject(), shown);
}

void EnemyView::SetData(EnemyInfo* attacker) {
    enemyInfo = attacker;
    // A zero target differs from the guard's or exit's position unless that is the origin, so the
    // first WalkRule pass gives a fresh move order.
    targetPos = {};
    isMove = isObstacle = false;
    if (meshObstacle) meshObstacle->setEnabled(false);
    SetEmojiShown(false);
    AnimState = EnemyAnimState::Idle;
    // Without a room the figure is released again. EnemyViewMgr notices through IsBound and leaves
    // it out of its list of figures in use.
    if (!attacker || !attacker->FightRoomInfo) {
        engine::Log::Error("FightRoom is null!");
        ClearData();
        return;
    }
    roomView = RoomViewMgr::Instance().GetUseRoomViewFromInfo(attacker->FightRoomInfo);
    if (roomView && roomView->enterPoint) JumpTo(roomView->enterPoint->position());
    RefreshBlood();
    State = ItemState::Use;
    if (capsuleCollider) capsuleCollider->setEnabled(true);
    ItemGO->SetActive(true);
    RefreshTeach();
    SetAnimFromState();
}

void EnemyView::ClearData() {
    // Comes first, or the walk waiting for the next frame would switch the agent on again for a
    // released figure.
    CancelDelayedWalk();
    if (navmesh) navmesh->setEnabled(false);
    if (meshObstacle) meshObstacle->setEnabled(false);
    isObstacle = false;
    isMove = false;
    State = ItemState::None;
    AnimState = EnemyAnimState::Idle;
    enemyInfo = nullptr;
    fightView = nullptr;
    roomView = nullptr;
    fillTW.Kill();
    ItemGO->SetActive(false);
    Trans->SetParent(ObjectPool::Instance().PoolTrans(), true);
}

void EnemyView::CreateTipDamage(int damage, engine::Color color) {
    if (!damageRoot) return;
    engine::GameObject* go = ObjectPool::Instance().Get("Env", "txtDamage", damageRoot, true);
    if (!go) return;
    go->transform().setLocalScale({kTipScale, kTipScale, kTipScale});
    go->transform().setLocalRotation({});
    if (auto* tip = go->GetComponent<DamageTipProxy>()) tip->Show(damage, color);
}

void EnemyView::JumpTo(engine::Vec3 world) {
    // While the agent is on, the jump goes through it so that its position and the figure's agree;
    // otherwise the transform is set directly.
    if (navmesh && navmesh->enabled()) navmesh->Warp(world);
    else Trans->setPosition(world);
}

void EnemyView::ResetPos() {
    targetPos = {};
    State = ItemState::Use;
    AnimState = EnemyAnimState::Idle;
    roomView = enemyInfo ? RoomViewMgr::Instance().GetUseRoomViewFromInfo(enemyInfo->FightRoomInfo) : nullptr;
    // The guard of the new room is looked up afresh.
    fightView = nullptr;
    if (roomView && roomView->enterPoint) JumpTo(roomView->enterPoint->position());
    ItemGO->SetActive(true);
    SetAnimFromState();
}

void EnemyView::StartWinRun() {
    roomView = nullptr;
    fightView = nullptr;
    State = ItemState::Use;
    AnimState = EnemyAnimState::Idle;
    WorldView* world = WorldMgr::Instance().CurrentWorldView();
    if (!world || !world->ShowPointTR || !world->HidePointTR) {
        // Without a gate to run through, the attacker has left the prison at once.
        engine::Log::Warning("gate/Path is missing: the attackers leave the prison at once");
        ItemGO->SetActive(false);
        // EnemyViewMgr calls HideWin at the end of a normal run; with no run to make, it is called
        // here instead.
        if (enemyInfo) enemyInfo->HideWin();
        return;
    }
    JumpTo(world->ShowPointTR->position());
    Trans->setLocalEulerAngles({0.f, 90.f, 0.f});
    targetPos = world->HidePointTR->position();
    ItemGO->SetActive(true);
    // Has to come before MoveToTarget sets Hide: an attacker in the win state starts running here,
    // and Hide then leaves that animation alone.
    SetAnimFromState();
    Util::SetExpandActive(bloodGO, false);
    Util::SetExpandActive(teachGO, false);
    // WalkRule acts only in MoveShow, so once the state is Hide it cannot replace the gate target
    // with a guard or an exit.
    MoveToTarget(targetPos, EnemyState::Hide);
}

void EnemyView::FightContact(engine::Vec3 guardPos) {
    // Set before StopMove, which reads it to decide whether to trade the agent for the obstacle.
    isObstacle = true;
    StopMove(EnemyState::Attack);
    const float yaw = fight_geometry::YawToward(Trans->position(), guardPos);
    const float parentYaw = Trans->parent() ? Trans->parent()->rotation().EulerAngles().y : 0.f;
    // The tween turns the figure relative to its parent, so the parent's yaw is taken off: a world
    // yaw of 90 under a parent turned by 30 becomes a local 60.
    engine::tween::LocalRotate(*Trans, {0.f, yaw - parentYaw, 0.f}, kFaceTime);
}

void EnemyView::HideAt() {
    ItemGO->SetActive(false);
}

void EnemyView::MoveToTarget(engine::Vec3 target, EnemyState state) {
    if (!enemyInfo) return;
    targetPos = target;
    if (isObstacle) {
        // The obstacle leaves the navigation data before the agent comes back on.
        if (meshObstacle) meshObstacle->setEnabled(false);
        CancelDelayedWalk();
        delayWalk = CoDelegator::Instance().Coroutine(AfterOneFrame([this] {
            // The routine is at its end here, so its handle is dropped before Walk. Walk reads
            // targetPos at this moment, not when the wait began.
            delayWalk = {};
            Walk();
        }));
    } else {
        Walk();
    }
    // None keeps the present state: WalkRule passes it for the way to the exit, and the attacker
    // stays in MoveShow.
    if (state != EnemyState::None) enemyInfo->SetState(state);
}

void EnemyView::Walk() {
    if (meshObstacle) meshObstacle->setEnabled(false);
    if (!navmesh) return;
    // The agent must be on before it is given a destination, and the stop left by an earlier
    // StopMove has to be lifted for it to move.
    navmesh->setEnabled(true);
    navmesh->SetDestination(targetPos);
    navmesh->setStopped(false);
    isMove = true;
}

void EnemyView::StopMove(EnemyState state) {
    if (navmesh && navmesh->enabled()) navmesh->setStopped(true);
    // Before the first fight contact the agent is merely halted. After it the agent goes off
    // before the obstacle comes on, so the two are not active together.
    if (isObstacle) {
        if (navmesh) navmesh->setEnabled(false);
        if (meshObstacle) meshObstacle->setEnabled(true);
    }
    CancelDelayedWalk();
    isMove = false;
    if (enemyInfo) enemyInfo->SetState(state);
}

void EnemyView::CancelDelayedWalk() {
    // HasInstance keeps a view destroyed late in shutdown from calling on a runner that is already
    // gone.
    if (delayWalk && CoDelegator::HasInstance()) CoDelegator::Instance().StopCoroutineEx(delayWalk);
    delayWalk = {};
}

void EnemyView::RefreshBlood() {
    // A second hit can land within the 0.1 s fill, so the running tween ends before another drives
    // the same bar.
    fillTW.Kill();
    if (!enemyInfo) return;
    const float p = enemyInfo->GetBloodProgress();
    Util::SetExpandActive(bloodGO, p > 0.f);
    if (imgFill) fillTW = engine::tween::Fill(*imgFill, p, kFillTime);
}

void EnemyView::RefreshTeach() {
    if (!enemyInfo) return;
    EnemyMgr& director = EnemyMgr::Instance();
    Util::SetExpandActive(teachGO, enemyInfo->Index == director.MidIndex() && director.IsShowTapTeach());
}

void EnemyView::SetAnimFromState() {
    if (!enemyInfo) return;
    switch (enemyInfo->State) {
        case EnemyState::Idle: SetAnim(EnemyAnimState::Idle); break;
        case EnemyState::MoveShow:
        case EnemyState::win: SetAnim(EnemyAnimState::Run); break;
        case EnemyState::Attack: SetAnim(EnemyAnimState::ATK); break;
        case EnemyState::Death: SetAnim(EnemyAnimState::Death); break;
        case EnemyState::None:
        case EnemyState::Hide: break;
    }
}

void EnemyView::SetAnim(EnemyAnimState state) {
    // EnemyViewMgr refreshes every bound figure when any attacker changes state, so an unchanged
    // animation must not be triggered again.
    if (!enemyInfo || state == AnimState) return;
    const EnemyAnimState old = AnimState;
    AnimState = state;
    const bool boss = IsBoss();
    if (state != EnemyAnimState::Death) {
        if (anim) {
            anim->ResetTrigger(boss && old == EnemyAnimState::ATK ? "BossATK" : TriggerName(old));
            anim->SetTrigger(boss && state == EnemyAnimState::ATK ? "BossATK" : TriggerName(state));
        }
        return;
    }
    // Halts the figure as StopMove does but without setting a state, because the attacker is
    // already in Death when this branch is reached.
    if (navmesh && navmesh->enabled()) navmesh->setStopped(true);
    if (isObstacle) {
        if (navmesh) navmesh->setEnabled(false);
        if (meshObstacle) meshObstacle->setEnabled(true);
    }
    CancelDelayedWalk();
    isMove = false;
    // The body stays visible while it falls, but without its collider it no longer takes taps or
    // contacts.
    if (capsuleCollider) capsuleCollider->setEnabled(false);
    SetEmojiShown(false);
    if (anim) {
        if (old != EnemyAnimState::Idle) anim->ResetTrigger(TriggerName(old));
        anim->SetTrigger("Death");
    }
    // Every guard drops the fallen attacker from its reach at once.
    Send::SendMsg(SendType::RemoveEnterEnemy, ItemGO);
}

void EnemyView::Update() {
    if (!IsBound() || !ItemGO->activeInHierarchy()) return;
    WalkRule();
    // The walk rule changes states, and what follows from that may release this figure, so the
    // binding is checked again before enemyInfo is used.
    if (IsBound()) HitTimer();
}

void EnemyView::WalkRule() {
    // At z -2 the figure is still re-aimed each frame; at -3 it is on its way out and finishes the
    // walk it has, even if a guard arrives.
    if (enemyInfo->State != EnemyState::MoveShow || Trans->position().z <= kWalkRuleMinZ) return;
    RoomInfo* room = enemyInfo->FightRoomInfo;
    if (!room) return;
    SoldierInfo* guard = room->UseSoldierInfo();
    if (guard && guard->fightState != FightState::Death) {
        // A guard put in the room meanwhile has a figure of its own.
        if (!fightView || fightView->CurSoldierInfo != guard) fightView = SoldierViewMgr::Instance().GetViewFromInfo(guard);
        // A living guard whose figure is found always wins over the exit; one without a figure is
        // passed by, and the attacker heads for the exit.
        if (fightView) {
            const engine::Vec3 at = fightView->Trans->position();
            if (!SameVec(targetPos, at)) {
                guard->SetRun();
                MoveToTarget(at, EnemyState::MoveShow);
            }
            return;
        }
    }
    if (!roomView || !roomView->exitPoint) return;
    const engine::Vec3 exit = roomView->exitPoint->position();
    if (!SameVec(targetPos, exit)) MoveToTarget(exit, EnemyState::None);
}

void EnemyView::HitTimer() {
    if (enemyInfo->State != EnemyState::Attack) return;
    RoomInfo* room = enemyInfo->FightRoomInfo;
    if (room && room->UseSoldierInfo()) {
        curWaitTime += engine::Time::deltaTime();
        if (curWaitTime >= enemyInfo->AtkTime) {
            // Restarts from zero, so the overshoot is dropped: with an AtkTime of 1 s and frames
            // of 0.3 s, a blow falls every 1.2 s. It is reset before ATK, which may end the fight.
            curWaitTime = 0.f;
            enemyInfo->ATK();
        }
    } else {
        // The guard was taken out of the room during the fight; back in MoveShow, the next
        // WalkRule pass chooses where to go.
        enemyInfo->SetState(EnemyState::MoveShow);
    }
}

void EnemyView::OnClick() {
    if (!enemyInfo) return;
    const EnemyState s = enemyInfo->State;
    if (s == EnemyState::Death || s == EnemyState::Hide || s == EnemyState::win) return;
    // The message names no attacker, so which one takes the tap is not decided here.
    Send::SendMsg(SendType::TapEnemy);
}

}  // namespace warden
