#pragma once
// The scene figure of one attacker: it walks from its room's entrance to the room's guard,
// stops and fights there, walks out through the exit when the room has no living guard,
// reappears at the next room's entrance and, when the prison is overrun, runs from the gate's
// show point to its hide point. It shows a hit-point bar, the tap hint and damage numbers.
#include "engine/core/math.h"
#include "engine/routines/routine_runner.h"
#include "engine/tween/tween.h"
#include "fight/fight_enums.h"
#include "framework/item_state.h"
#include "framework/view_bindings.h"

#include <cstdint>
#include <memory>
#include <span>

namespace engine {
class Animator;
class CapsuleCollider;
class GameObject;
class Image;
class NavAgent;
class NavObstacle;
class Transform;
}  // namespace engine

namespace warden {

class ClickProxy;
class EnemyInfo;
class RoomView;
class SoldierView;
enum class EnemyState : std::int32_t;

class EnemyView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    static constexpr float kFaceTime = 0.25f;
    static constexpr float kFillTime = 0.1f;
    static constexpr float kTipScale = 2.5f;
    // The walk rule runs only above this world z: the room's exit lies below it.
    static constexpr float kWalkRuleMinZ = -2.9f;

    EnemyView(engine::GameObject* itemGO, int priority);
    ~EnemyView();
    EnemyView(const EnemyView&) = delete;
    EnemyView& operator=(const EnemyView&) = delete;

    void SetData(EnemyInfo* attacker);
    void ClearData();
    void CreateTipDamage(int damage, engine::Color color);
    // Per frame while bound: the walk rule, then the hit timer.
    void Update();

    // Algorithms of the manager's messages.
    void ResetPos();                          // to the new room's entrance
    void StartWinRun();                       // the escape run through the gate
    void FightContact(engine::Vec3 guardPos);  // stops to fight the guard
    void HideAt();                            // walked into an exit: out of sight
    void RefreshBlood();
    void SetAnimFromState();
    void RefreshTeach();
    void OnClick();

    void MoveToTarget(engine::Vec3 target, EnemyState state);
    void StopMove(EnemyState state);

    bool IsBoss() const;
    bool IsBound() const { return State == ItemState::Use && enemyInfo != nullptr; }

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    EnemyInfo* enemyInfo = nullptr;
    engine::Animator* anim = nullptr;
    engine::NavAgent* navmesh = nullptr;
    engine::NavObstacle* meshObstacle = nullptr;
    engine::Transform* damageRoot = nullptr;
    ClickProxy* clickProxy = nullptr;
    ItemState State = ItemState::None;
    EnemyAnimState AnimState = EnemyAnimState::Idle;
    float curWaitTime = 0.f;
    bool isMove = false;
    bool isObstacle = false;
    engine::Vec3 targetPos{};
    SoldierView* fightView = nullptr;
    RoomView* roomView = nullptr;
    engine::TweenHandle fillTW;
    engine::Image* imgFill = nullptr;
    engine::Image* imgEmoj = nullptr;
    engine::CapsuleCollider* capsuleCollider = nullptr;
    engine::GameObject* bloodGO = nullptr;
    engine::GameObject* timeGO = nullptr;
    engine::GameObject* teachGO = nullptr;
    engine::RoutineHandle delayWalk;

private:
    void SetAnim(EnemyAnimState state);
    void Walk();
    void WalkRule();
    void HitTimer();
    void JumpTo(engine::Vec3 world);
    void CancelDelayedWalk();
    void SetEmojiShown(bool shown);

    std::uint64_t clickSub_ = 0;
    std::weak_ptr<const void> alive_;
};

}  // namespace warden
