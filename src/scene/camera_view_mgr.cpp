#include "scene/camera_view_mgr.h"

#include "economy/room_info.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_input.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "framework/window_mgr.h"
#include "scene/room_view_mgr.h"
#include "scene/world_mgr.h"
#include "scene/world_view.h"

#include <algorithm>
#include <cmath>

namespace warden {
namespace {

constexpr const char* kCameraName = "Main Camera";
// The night sky behind the prison.
constexpr engine::Color kBackground{0x1B / 255.f, 0x22 / 255.f, 0x32 / 255.f, 1.f};

// One step of a critically damped spring toward `target` (no speed limit).
engine::Vec3 SmoothDamp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity, float smooth, float dt) {
    // The floor keeps the division below finite for a smoothing time of zero.
    smooth = std::max(0.0001f, smooth);
    const float omega = 2.f / smooth;
    const float x = omega * dt;
    // A rational approximation of e^-x. With smooth 0.2 and dt 0.02, omega is 10 and x is 0.2,
    // giving about 0.819; from rest, 1.2 * 0.819 or about 98% of the distance is left after this
    // step.
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vec3 change = current - target;
    const engine::Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * exp;
    engine::Vec3 out = target + (change + temp) * exp;
    // Do not overshoot.
    const engine::Vec3 toTarget = target - current, past = out - target;
    // A positive dot product means that the result lies beyond the target as seen from the start,
    // so the step ends on the target and the spring loses its speed.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0.f) {
        out = target;
        velocity = {};
    }
    return out;
}

// Clamp in the usual game-engine order: below the minimum gives the minimum, else above
// the maximum gives the maximum (a minimum above the maximum wins).
float ClampMinFirst(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

CameraViewMgr::~CameraViewMgr() {
    // The tween's completion callback captures this, so the tween has to end before the object
    // does.
    moveTW.Kill(false);
    if (Send::HasInstance()) ClearMsg();
    ReleaseInput();
}

float CameraViewMgr::OrthographicSizeFor(float ratio) {
    if (ratio > 0.7f) return 3.68f;
    // Tested before the wider range, because a ratio a hair above 0.5 would otherwise get 4.87.
    // For example 1080x2160 gives 5.39, 1080x1920 gives 4.87 and 1080x2400 gives 5.85.
    if (std::fabs(ratio - 0.5f) < 1e-4f) return 5.39f;
    if (ratio > 0.5f) return 4.87f;
    return 5.85f;
}

float CameraViewMgr::RoomCenterX(int k) { return calcHeigh + (static_cast<float>(k) - 0.5f) * RoomViewMgr::AddPos; }

void CameraViewMgr::Init() {
    m_camera = engine::Camera::main();
    if (!m_camera) {
        // The scene has no camera of its own: the default one looks at the first room.
        engine::GameObject* go = engine::Scene::Current().CreateObject(kCameraName);
        go->transform().setPosition({RoomCenterX(1), 0.f, 0.f});
        m_camera = go->AddComponent<engine::Camera>();
        m_camera->backgroundColor = kBackground;
    }
    CameraTR = &m_camera->transform();
    // Sets the view size before the first frame; Update repeats the call to follow later changes
    // of the screen.
    ApplyScreenSize();
    // The camera's starting position, from the scene or from the fallback above, becomes the place
    // that OnWorldChange returns to.
    defaultPos = targetPos = lastPos = CameraTR->position();
    ComputeLowerPos();
    InitMsg();
    // The hook captures this and must be released through ReleaseInput before the object goes
    // away.
    engine::UiInput::Instance().onAnyWheel = [this](engine::Vec2, float delta) { OnWheel(delta); };
}

void CameraViewMgr::Clear() {
    ClearMsg();
    ReleaseInput();
}

void CameraViewMgr::ReleaseInput() { engine::UiInput::Instance().onAnyWheel = nullptr; }

void CameraViewMgr::InitMsg() {
    Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Bind<&CameraViewMgr::OnWorldChange>(this));
    Send::RegisterMsg(SendType::RefreshCamera, BroadcastCallBack::Bind<&CameraViewMgr::OnRefreshCamera>(this));
    Send::RegisterMsg(SendType::MoveToFightRoom, BroadcastCallBack::Bind<&CameraViewMgr::OnMoveToFightRoom>(this));
    Send::RegisterMsg(SendType::ShowEnemyWinAnim, BroadcastCallBack::Bind<&CameraViewMgr::OnShowEnemyWinAnim>(this));
}

void CameraViewMgr::ClearMsg() {
    // Each callback is bound to the same method and object as in InitMsg; a message added there
    // needs its counterpart here.
    Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Bind<&CameraViewMgr::OnWorldChange>(this));
    Send::UnregisterMsg(SendType::RefreshCamera, BroadcastCallBack::Bind<&CameraViewMgr::OnRefreshCamera>(this));
    Send::UnregisterMsg(SendType::MoveToFightRoom, BroadcastCallBack::Bind<&CameraViewMgr::OnMoveToFightRoom>(this));
    Send::UnregisterMsg(SendType::ShowEnemyWinAnim, BroadcastCallBack::Bind<&CameraViewMgr::OnShowEnemyWinAnim>(this));
}

void CameraViewMgr::ApplyScreenSize() {
    const engine::Vec2 screen = engine::UiInput::Instance().screenSize();
    // An unchanged size needs no work, and a zero height would break the division.
    if (screen == screen_ || screen.y <= 0.f) return;
    screen_ = screen;
    if (m_camera) m_camera->orthographicSize = OrthographicSizeFor(screen.x / screen.y);
}

bool CameraViewMgr::CanControl() const {
    return m_camera && m_camera->isActiveAndEnabled() && WindowMgr::Instance().openList.size() < 2;
}

void CameraViewMgr::ComputeLowerPos() {
    WorldView* world = WorldMgr::Instance().CurrentWorldView();
    if (!world) {
        engine::Log::Error("currentWorldView is null!");
        lowerPos = calcHeigh;
        return;
    }
    const float n = static_cast<float>(world->RoomViewList().size());
    // For n rooms this is the centre of room n, as in RoomCenterX, but no lower than miniHeigh.
    lowerPos = std::max(miniHeigh, calcHeigh + (n - 0.5f) * RoomViewMgr::AddPos);
}

float CameraViewMgr::ClampTarget(float x) const {
    // A world without room views yet (during its slide in) has its computed limit above
    // the top of the stack: the camera then stays at the top, not over the gate and sky.
    x = ClampMinFirst(x, std::min(lowerPos, defaultPos.x), defaultPos.x);
    return x <= maxHeigh ? maxHeigh : x;
}

void CameraViewMgr::ReclampTarget() {
    // The automatic moves place the camera where the limits do not apply (the gate).
    if (isStartFight || autoTarget_) return;
    targetPos.x = ClampTarget(targetPos.x);
}

// ---- input ------------------------------------------------------------------------------

void CameraViewMgr::OnWheel(float delta) { wheel_ += delta; }

void CameraViewMgr::FollowPointer() {
    const auto& input = engine::UiInput::Instance();
    const bool down = input.pointerDown();
    const bool pressed = down && !wasDown_;
    wasDown_ = down;
    if (!down) registered_ = false;
    if (pressed) {
        registered_ = true;
        firstInputPos = input.pointerPosition();
        lastPos = targetPos;
    }
    if (!down || !registered_ || screen_.y <= 0.f) return;
    inputPos = input.pointerPosition();
    // Screen y grows downward: pulling the stack down brings the rooms above into view, so
    // the rooms follow the pointer.
    targetPos.x = ClampTarget(lastPos.x + (inputPos.y - firstInputPos.y) / screen_.y * kDragUnitsPerScreen);
    autoTarget_ = false;
}

bool CameraViewMgr::IsDragging() const {
    return registered_ && engine::UiInput::Instance().pointerDown() && !isStartFight && CanControl();
}

void CameraViewMgr::Update() {
    if (!CameraTR) return;
    ApplyScreenSize();
    const float wheel = wheel_;
    wheel_ = 0.f;
    if (isStartFight || !CanControl()) {
        // A press that begins now is not taken, even once control returns while it is held.
        const bool down = engine::UiInput::Instance().pointerDown();
        if (down && !wasDown_) registered_ = false;
        wasDown_ = down;
        return;
    }
    FollowPointer();
    if (wheel != 0.f && !registered_) {
        targetPos.x = ClampTarget(targetPos.x + wheel * kWheelStep);
        autoTarget_ = false;
    }
    const float dt = engine::Time::deltaTime();
    if (dt > 0.f) CameraTR->setPosition(SmoothDamp(CameraTR->position(), targetPos, velocity, smoothTime, dt));
}

// ---- messages ---------------------------------------------------------------------------

void CameraViewMgr::OnWorldChange(MsgArgs) {
    lastPos = targetPos = defaultPos;
    autoTarget_ = false;
    velocity = {};
    if (CameraTR) CameraTR->setPosition(defaultPos);
    ComputeLowerPos();
}

void CameraViewMgr::OnRefreshCamera(MsgArgs) {
    // Posted once the rooms are built: a target set while the world had none goes into the
    // limits of the rooms it has now.
    ComputeLowerPos();
    ReclampTarget();
}

void CameraViewMgr::MoveTo(float x, bool closeWindows) {
    isStartFight = true;
    autoTarget_ = true;
    // A press held now is let go: once the move ends it would drag the camera back.
    registered_ = false;
    targetPos.x = x;
    velocity = {};
    if (closeWindows) WindowMgr::Instance().CloseGroupWindow(0);
    moveTW.Kill(false);
    if (!CameraTR) {
        isStartFight = false;
        return;
    }
    moveTW = engine::tween::Move(*CameraTR, targetPos, kMoveTime);
    moveTW.SetEase(engine::Ease::Linear).OnComplete([this] {
        isStartFight = false;
        moveTW = {};
    });
}

void CameraViewMgr::OnMoveToFightRoom(MsgArgs args) {
    RoomInfo* room = Arg<RoomInfo*>(args, 0);
    if (!room) return;
    // The fight moving on to another room: the camera follows it unless the player is
    // dragging, and leaves the player's windows open (a guard may be on its way there).
    const bool follow = args.size() > 1 && Arg<bool>(args, 1);
    if (follow && IsDragging()) return;
    const float x = RoomCenterX(room->roomData->refGenerator->NameIndex);
    MoveTo(x < maxHeigh ? maxHeigh : x, !follow);
}

void CameraViewMgr::OnShowEnemyWinAnim(MsgArgs) { MoveTo(calcHeigh, true); }

}  // namespace warden
