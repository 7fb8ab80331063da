#pragma once
// The scene figure of one assigned guard at its post: idle with an occasional emoji, running
// at an attacker, attacking, dead with a revival countdown, walking back. Its trigger zone is
// the guard's reach: attackers entering it make the guard attack, and each of the guard's hits
// lands on the first of them. A tap promotes the guard when it has the experience.
#include "engine/core/math.h"
#include "engine/routines/routine_runner.h"
#include "engine/tween/tween.h"
#include "fight/fight_enums.h"
#include "framework/item_state.h"
#include "framework/view_bindings.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class GameObject;
class Image;
class NavAgent;
class NavObstacle;
class Text;
class Transform;
}  // namespace engine

namespace warden {

class ClickProxy;
class SoldierInfo;
class TriggerProxy;

class SoldierView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    static constexpr const char* kDeathComplete = "DeathComplete";
    static constexpr float kTurnBackTime = 0.35f;
    static constexpr float kFaceTime = 0.25f;
    static constexpr float kFillTime = 0.1f;
    static constexpr float kTipScale = 2.5f;

    explicit SoldierView(engine::GameObject* itemGO);
    ~SoldierView();
    SoldierView(const SoldierView&) = delete;
    SoldierView& operator=(const SoldierView&) = delete;

    void SetData(SoldierInfo* guard, engine::Transform* post);
    void ClearData();
    // Per frame while bound.
    void Update();

    void Hit();
    void CreateTipDamage(int damage, engine::Color color);
    void RefreshHP();
    void RefreshRelive();
    void RefreshLevelTip();
    void ClearSoldierState();
    // An attacker died: out of the reach.
    void RemoveEnemy(engine::GameObject* enemy);

    // The trigger zone's reports and the tap relay (public for the relays and tests).
    void OnZoneEnter(engine::GameObject* other);
    void OnZoneLeave(engine::GameObject* other);
    void OnClick();

    bool IsBound() const { return State == ItemState::Use && CurSoldierInfo != nullptr; }

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    ItemState State = ItemState::None;
    SoldierAnimState AnimState = SoldierAnimState::Idle;
    SoldierInfo* CurSoldierInfo = nullptr;
    engine::TweenHandle fillTW;
    engine::Image* imgFill = nullptr;
    engine::Text* txtTime = nullptr;
    engine::GameObject* bloodGO = nullptr;
    engine::GameObject* TimeGO = nullptr;
    engine::GameObject* effectGO = nullptr;
    engine::GameObject* levelUpGO = nullptr;
    engine::Image* imgEmoj = nullptr;
    engine::GameObject* emojiGO = nullptr;
    float curEmojTime = 0.f;
    float showEmojTime = 10.f;
    engine::Animator* animatorEmoj = nullptr;
    engine::Transform* damageRoot = nullptr;
    engine::CapsuleCollider* collider = nullptr;
    engine::NavAgent* navmesh = nullptr;
    engine::NavObstacle* meshObstacle = nullptr;
    engine::Transform* parentTR = nullptr;
    engine::Animator* anim = nullptr;
    engine::TweenHandle rotateTW;
    ClickProxy* clickProxy = nullptr;
    TriggerProxy* triggerProxy = nullptr;
    engine::Transform* addLevelTR = nullptr;
    std::vector<engine::GameObject*> attackList;
    // The reach's own trigger volume: off while the guard is dead, so that attackers walking
    // past a fallen guard do not stop at it.
    engine::Collider* zoneCollider = nullptr;

private:
    void SetAnim(SoldierAnimState state);
    void EmojiStep();
    void TurnBack();
    void FaceTo(engine::Vec3 worldPoint);
    void Reevaluate();
    void SetCollidersEnabled(bool on);
    void AgentOff();
    void AgentOn();
    bool AgentArrived() const;
    void CancelDeathPose();

    engine::RoutineHandle deathPose_;
    // The agent's destination is the post (set when the walk back began).
    bool headingHome_ = false;
    std::uint64_t enterSub_ = 0, leaveSub_ = 0, clickSub_ = 0;
    std::weak_ptr<const void> alive_;
};

}  // namespace warden
