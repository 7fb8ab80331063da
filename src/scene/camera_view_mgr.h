#pragma once
// The orthographic camera over the room stack: its size from the screen's shape, dragging
// and wheel scrolling with a smoothed follow inside limits that depend on the number of
// rooms shown, and automatic moves to an attacked room (again each time the fight moves on
// to another room) or to the gate at the top.
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "framework/msg_args.h"
#include "framework/singleton.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace warden {

class CameraViewMgr : public Singleton<CameraViewMgr> {
public:
    // The lowest X the camera may reach, whatever the number of rooms: the centre of the
    // tenth room, so that the deepest room can be seen (this view shows 5.6 units per room).
    static constexpr float maxHeigh = 6.21f + 9.5f * -5.6f;
    static constexpr float miniHeigh = -49.f;
    static constexpr float calcHeigh = 6.21f;
    static constexpr float smoothTime = 0.2f;
    // Duration of the automatic moves.
    static constexpr float kMoveTime = 0.65f;
    // World units the camera travels for a drag over the whole screen height.
    static constexpr float kDragUnitsPerScreen = 10.f;
    // World units per notch of the wheel.
    static constexpr float kWheelStep = 1.2f;

    ~CameraViewMgr() override;

    void Init();
    void Clear();
    void InitMsg();
    void ClearMsg();
    void Update();

    // Orthographic size for a screen of that width-to-height ratio.
    static float OrthographicSizeFor(float ratio);
    // Camera X that centres the room at place k of the stack (1 = top room).
    static float RoomCenterX(int k);

    float LowerPos() const { return lowerPos; }
    engine::Vec3 TargetPos() const { return targetPos; }
    engine::Vec3 DefaultPos() const { return defaultPos; }
    bool IsStartFight() const { return isStartFight; }
    // Dragging and smoothing run only with the camera enabled and fewer than two windows open.
    bool CanControl() const;
    engine::Camera* MainCamera() const { return m_camera; }

    void OnWorldChange(MsgArgs);
    void OnRefreshCamera(MsgArgs);
    // [room] at the start of an uprising; [room, true] when the fight moves on to that room.
    void OnMoveToFightRoom(MsgArgs args);
    void OnShowEnemyWinAnim(MsgArgs);

    // The wheel, wherever the pointer is.
    void OnWheel(float delta);
    // Where the current press began and the pointer is now (screen pixels, y down).
    engine::Vec2 FirstInputPos() const { return firstInputPos; }
    engine::Vec2 InputPos() const { return inputPos; }
    engine::Vec3 LastPos() const { return lastPos; }
    // A press taken by the camera is held and the camera follows it.
    bool IsDragging() const;

private:
    void ComputeLowerPos();
    // The drag target clamped to [lowerPos, defaultPos.x] (the top when lowerPos lies above
    // it), and never below maxHeigh.
    float ClampTarget(float x) const;
    // The target back inside the limits, unless an automatic move set it.
    void ReclampTarget();
    // The automatic move; the start of an uprising and the escape close the game's windows.
    void MoveTo(float x, bool closeWindows);
    void ApplyScreenSize();
    // Lets go of the wheel hook.
    void ReleaseInput();
    // The drag of the primary pointer, read whatever it is over (panels included).
    void FollowPointer();

    engine::Camera* m_camera = nullptr;
    engine::Transform* CameraTR = nullptr;
    engine::Vec3 defaultPos{};
    engine::Vec3 targetPos{};
    engine::Vec3 lastPos{};
    engine::Vec3 velocity{};
    float lowerPos = calcHeigh;
    bool isStartFight = false;
    // The target was set by an automatic move and the player has not moved it since.
    bool autoTarget_ = false;
    engine::TweenHandle moveTW;
    engine::Vec2 screen_{};

    engine::Vec2 firstInputPos{};
    engine::Vec2 inputPos{};
    // Whether the pointer was down last frame, and whether the current press was taken.
    bool wasDown_ = false;
    bool registered_ = false;
    float wheel_ = 0.f;
};

}  // namespace warden
