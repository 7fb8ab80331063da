#pragma once
// The flying bonus ("Root/FlyReward"): on ShowFlyReward it flies in from the side, hops
// between hover points along wavering curves, and flies away 30 s after it appeared unless
// tapped. A tap opens the bonus window with what it offers: five minutes of income, or the
// income boost (never while a boost runs). Whenever it disappears it sends HideFlyReward.
//
// Positions are kept in world units, as the hover points are laid out; the bonus sits on the canvas,
// so they are drawn scaled to canvas units (kCanvasPerUnit) about the screen's centre.
//
// It never flies over what the player is about to tap: its body (the child "Button") keeps
// to a lane clear of every button that takes taps now (the bars at the top and bottom, the
// world arrows, the room panels' buttons) by dodging up or down from its flight, and while
// a fast scroll still carries a button under it, it fades and lets the taps through.
#include "engine/core/math.h"
#include "engine/routines/routine_runner.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/msg_args.h"
#include "framework/view_bindings.h"
#include "screens/fly_reward_type.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class FlyRewardProxy {
public:
    // The template paths it binds below the bonus object, and below the screen's root that
    // holds the bonus (the bars it flies between are its siblings there).
    static std::span<const ViewBinding> Bindings();
    static std::span<const ViewBinding> BarBindings();
    static constexpr float ANIM_TIME = 4.0f;
    static constexpr float WAIT_TIME = 3.0f;
    static constexpr float ZPOS = 100.0f;
    static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;
    // Length of the flight in and of the flight away.
    static constexpr float FLY_TIME = 2.0f;
    static constexpr int PATH_POINTS = 5;
    // Five minutes of income for the free gold.
    static constexpr double COIN_SECONDS = 300.0;
    // Canvas units per world unit across and up, and the canvas height of world y = 0.
    static constexpr float kCanvasPerUnitX = 200.f;
    static constexpr float kCanvasPerUnitY = 125.f;
    static constexpr float kCanvasOffsetY = 60.f;
    // Clearance kept around the buttons (canvas units), and the faded look while yielding.
    static constexpr float kClearance = 16.f;
    static constexpr float kYieldAlpha = 0.45f;

    FlyRewardProxy();
    ~FlyRewardProxy();
    FlyRewardProxy(const FlyRewardProxy&) = delete;
    FlyRewardProxy& operator=(const FlyRewardProxy&) = delete;

    // Binds the bonus object (children "Button" and "Button/fly") and hides it.
    void Bind(engine::GameObject* go);

    void Open();
    void Close();
    // The bonus is going away with its window: motion stops and the bus forgets it.
    void Detach();
    // Per frame while the main screen is active; LateUpdate after the frame's tweens.
    void Update();
    void LateUpdate();

    void OnShowFlyReward(MsgArgs);
    void OnBtnRewardClick();

    bool visible() const;
    // Where the bonus is now, in world units.
    engine::Vec3 Position() const;
    static engine::Vec3 ToCanvas(engine::Vec3 world);
    static engine::Vec3 ToWorld(engine::Vec3 canvas);
    // The flight from S to E: five points wavering about 1.2 x S.y, ending at E.
    static std::vector<engine::Vec3> BuildPath(engine::Vec3 S, engine::Vec3 E);

    engine::Button* btnReward = nullptr;
    std::vector<engine::Transform*> rewardModelList;
    int dir = 1;
    float startTime = 0.f;
    engine::Vec3 spawnPos{4.f, 0.f, 100.f};
    engine::Vec3 repePos{2.f, 3.f, 100.f};
    engine::Vec3 offsetPos{0.f, -1.f, 0.f};
    std::vector<engine::Vec3> posList;
    engine::TweenHandle moveTW;
    engine::TweenHandle repeTW;
    engine::RoutineHandle coDelay;
    bool isRecycle = false;
    double reward = 0.0;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    // How fast the bonus dodges, in screen heights per second.
    float dodgeSpeed = 1.5f;
    // The dodge now (canvas units, up) and whether taps pass through to a button below.
    float dodge() const { return dodge_; }
    bool yielding() const { return yielding_; }
    // The screen rectangle the bonus is drawn in (with its dodge); false when hidden.
    bool BodyRect(engine::Rect& out) const;

private:
    void NewRepePos();
    void StartRepeat();
    void FlyAway();
    void Hide();
    void StopMotion();
    void ShowModel(FlyRewardType type);
    // Keeps the body clear of the buttons (per frame).
    void Dodge();
    void SetDodge(float canvasUnits);
    void SetYield(bool yield);

    engine::GameObject* go_ = nullptr;
    engine::Transform* body_ = nullptr;
    // The prize models shown on the bonus, one child each.
    engine::Transform* flyTR_ = nullptr;
    engine::Vec3 bodyRest_{};
    engine::CanvasGroup* group_ = nullptr;
    const engine::RectTransform* topBar_ = nullptr;
    const engine::RectTransform* bottomBar_ = nullptr;
    float dodge_ = 0.f;
    bool yielding_ = false;
    std::vector<engine::Rect> blocked_;
    std::uint64_t listenerId_ = 0;
    bool registered_ = false;
};

}  // namespace warden
