#pragma once
// One prisoner in the scene: a pooled figure ("Prisoner/prisoner-<k>") that walks on its
// room's navigation area. It stands as a navigation obstacle while not walking, starts a
// walk one frame after it is asked to (so the obstacle is gone from the mesh first), and
// runs the arrival action once it is within 0.1 of the target. Rooms own the logic; the
// view only walks, animates and carries props. Created and recycled by PrisonerMgr.
#include "engine/core/inline_function.h"
#include "engine/core/math.h"
#include "engine/routines/routine_runner.h"
#include "engine/tween/tween.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_state.h"

#include <functional>
#include <span>
#include <string>

namespace engine {
class Animator;
class GameObject;
class NavAgent;
class NavObstacle;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace engine

namespace warden {

class PrisonerView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    // What to do on arrival. Usually sets another state or recycles the prisoner; it may
    // start a new walk (the view clears the finished one before calling it).
    // Kept in place: the arrival callbacks capture a few pointers and values and are set on
    // every walk.
    using ArriveAction = engine::InlineFunction<void()>;

    // Near enough to count as arrived (and for IsNear).
    static constexpr float kNearDistance = 0.1f;

    // Wraps a figure made from template "prisoner-<index>".
    PrisonerView(engine::GameObject* itemGO, int index);
    ~PrisonerView();
    PrisonerView(const PrisonerView&) = delete;
    PrisonerView& operator=(const PrisonerView&) = delete;

    // Puts the figure at the spawn, gives it the avoidance priority `navIndex`, restores
    // its own body sprite, activates it and sets the state.
    void SetData(PrisonerState state, engine::Transform* spawnTR, int navIndex, bool isObstacle);
    // Resets the last trigger and sets the one named after the new state (unchanged: nothing).
    void SetState(PrisonerState state);
    // Walks to `target` in `state`; the walk starts on the next frame. `action` (may be
    // empty) runs on arrival.
    void MoveToTarget(PrisonerState state, engine::Vec3 target, ArriveAction action);
    // Drops a pending start, halts and disables the agent, stands as an obstacle.
    void StopMove(PrisonerState state);
    // Per frame: arrival test of a walk under way.
    void Update();
    bool IsNear(engine::Vec3 pos) const;

    void AddPlate();
    void RemovePlate();
    void AddClothes();
    void RemoveClothes();
    // The bare-chested body: "bodyBlock" for templates 5-8, "bodyWhite" for 1-4.
    void SetNaked();
    void SetBall(bool show);
    // Turns the figure to `euler` (degrees) in `duration` seconds; a new walk cancels it.
    void RotateTo(engine::Vec3 euler, float duration);
    // Recycles the prisoner: back to PrisonerMgr's spare list, hidden.
    void ClearData();

    // Whether the walk start is still waiting for its frame.
    bool HasPendingStart() const { return static_cast<bool>(pendingStart_); }
    engine::NavAgent* Agent() const { return agent_; }
    engine::NavObstacle* Obstacle() const { return obstacle_; }
    engine::Animator* Anim() const { return animator_; }
    engine::SpriteRenderer* BodyRenderer() const { return bodyRenderer_; }

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    PrisonerState State = PrisonerState::None;
    std::string lastAnim;
    engine::Vec3 targetPos{};
    bool isMove = false;
    ArriveAction action;
    bool isObstacle = true;
    engine::Transform* platePoint = nullptr;
    engine::GameObject* ballGO = nullptr;
    engine::GameObject* plateGO = nullptr;
    engine::GameObject* clothesGO = nullptr;
    // The body's own sprite as the template has it (restored by SetData).
    const engine::Sprite* matBody = nullptr;
    int Index = 1;

private:
    void StartWalk();
    void DropPendingStart();
    engine::Routine DelayedStart();

    engine::NavAgent* agent_ = nullptr;
    engine::NavObstacle* obstacle_ = nullptr;
    engine::Animator* animator_ = nullptr;
    engine::SpriteRenderer* bodyRenderer_ = nullptr;
    engine::RoutineHandle pendingStart_;
    engine::TweenHandle rotateTween_;
};

}  // namespace warden
