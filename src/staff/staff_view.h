#pragma once
// One staff member in the scene (cook, doctor, cleaner): a figure from the object pool
// ("Env/cook", ...) that walks on its room's navigation area to a work point, works there for
// 3-5 s facing the point's direction, then runs its action (the room sends it on to the next
// point). It stands as a navigation obstacle while not walking and starts a walk one frame
// after it is asked to, so its obstacle is off the mesh first. Rooms own the logic; the view
// walks, turns and animates. Created and recycled by StaffViewMgr.
#include "engine/core/inline_function.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "staff/staff_state.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Animator;
class GameObject;
class NavAgent;
class NavObstacle;
class Transform;
}  // namespace engine

namespace warden {

class RoomView;

class StaffView {
public:
    // What to do when the work at a point is done (or on arrival when fleeing). It may give
    // the staff member a new walk and action, or recycle it.
    // Kept in place, as it is set on every walk.
    using Action = engine::InlineFunction<void()>;

    static constexpr float kNearDistance = 0.1f;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kMinWorkSeconds = 3.f;
    static constexpr float kMaxWorkSeconds = 5.f;

    explicit StaffView(engine::GameObject* itemGO);
    virtual ~StaffView();
    StaffView(const StaffView&) = delete;
    StaffView& operator=(const StaffView&) = delete;

    // Puts the figure at the spawn, gives it the avoidance priority `navIndex`, stores the
    // obstacle flag, activates it and sets the state.
    void SetData(StaffState state, engine::Transform* spawnTR, int navIndex, bool isObstacle);
    // Resets the last trigger and sets the one named after the new state (unchanged: nothing).
    void SetState(StaffState state);
    // Walks in `state` to `targetTR` (its position read when the walk starts, next frame).
    // `waitAction` is accepted for symmetry with the prisoners and not used.
    void MoveToTarget(StaffState state, engine::Transform* targetTR, Action action, Action waitAction = {});
    // Halts and disables the agent, stands as an obstacle, sets the state.
    void StopMove(StaffState state);
    // Within 0.1 of the target on the floor.
    bool IsMoveComplete() const;
    // Per frame: starts a requested walk, tests arrival, runs the work timer.
    virtual void Update();
    // Recycles the staff member: back to StaffViewMgr's spare list, hidden.
    void ClearData();

    bool HasPendingStart() const { return pendingStart_; }
    engine::NavAgent* Agent() const { return agent_; }
    engine::NavObstacle* Obstacle() const { return obstacle_; }
    engine::Animator* Anim() const { return animator_; }

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    StaffState State = StaffState::None;
    std::string lastAnim;
    bool isObstacle = true;
    engine::Transform* targetTR = nullptr;
    bool isMove = false;
    Action action;
    float waitTime = 0.f;
    float maxTime = kMinWorkSeconds;
    // A work period at the current target is over: it stays there only for want of another
    // point. Cleared by every new walk.
    bool workDone = false;
    engine::TweenHandle RotateTW;
    // The room that created it and holds it now; cleared when it is recycled (a recycled
    // figure may serve another room at once, so a room only acts on its own).
    RoomView* ownerRoom = nullptr;

protected:
    // Arrival at a work point: stop in Work, draw the work time, turn to the point's facing.
    virtual void ArriveAtPoint();
    // Whether the work timer runs in the current state.
    virtual bool WorkTimerRuns() const { return State == StaffState::Work; }
    // A new work period: timed from now, for a duration drawn from [3, 5] s.
    void DrawWorkTime();
    // Runs the action; an action that gives no new one stays for the next time.
    void RunAction();

private:
    void StartWalk();

    engine::NavAgent* agent_ = nullptr;
    engine::NavObstacle* obstacle_ = nullptr;
    engine::Animator* animator_ = nullptr;
    bool pendingStart_ = false;
    std::int64_t requestFrame_ = 0;
    // Grows whenever the action is replaced or forgotten, so RunAction can tell.
    std::uint32_t actionSerial_ = 0;
};

}  // namespace warden
