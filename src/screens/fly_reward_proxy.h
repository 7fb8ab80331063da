#pragma once
// The flying bonus ("Root/FlyReward"): on ShowFlyReward it flies in from the side, hops
// between hover points along wavering curves, and flies away 30 s after it appeared unless
// tapped. A tap opens the bonus window with what it offers: five minutes of income, or the
// income boost (never while a boost runs). Whenever it disappears it sends HideFlyReward.
//
// Positions are kept in world units as the design gives them; the bonus sits on the canvas,
// so they are drawn scaled to canvas units (kCanvasPerUnit) about the screen's centre.
#include "engine/core/math.h"
#include "engine/routines/routine_runner.h"
#include "engine/tween/tween.h"
#include "framework/msg_args.h"
#include "screens/fly_reward_type.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class FlyRewardProxy {
public:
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
    // Per frame while the main screen is active.
    void Update();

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

private:
    void NewRepePos();
    void StartRepeat();
    void FlyAway();
    void Hide();
    void StopMotion();
    void ShowModel(FlyRewardType type);

    engine::GameObject* go_ = nullptr;
    std::uint64_t listenerId_ = 0;
    bool registered_ = false;
};

}  // namespace warden
