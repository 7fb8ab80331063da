#pragma once
// One washing machine of the laundry (a child of "Root/Room/WashPoints"): the prisoner
// stands at "Point" to load it, the body named by its PointLevelProxy (viewTR) shakes while
// it washes, and the proxy's level is the tier from which it serves. The prisoner may wait
// on a bench seat (sitPoint) until the WaitTime seconds of washing are over.
#include "engine/tween/tween.h"
#include "framework/item_state.h"
#include "framework/view_bindings.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class LaundrySitPoint;
class PrisonerView;
class RoomlaundryView;

class RoomlaundryPointView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    static constexpr float kWaitTime = 12.f;
    // The machine body's shake while washing: strength and shakes per second.
    static constexpr float kShakeStrength = 0.03f;
    static constexpr int kShakeVibrato = 10;

    RoomlaundryPointView(engine::GameObject* itemGO, RoomlaundryView* room);

    // IsUnlock = the room's level tier >= level (false without a room).
    void RefreshLevel();
    // Reserved for `prisoner`, who is on its way with its clothes: Use, not washing.
    void Prepare(PrisonerView* prisoner);
    // The clothes are in: the washing time runs and the body shakes for WaitTime seconds.
    void StartWash();
    // Per frame: the washing time; when it is up the washing stops and the room calls its
    // prisoner back.
    void Update();
    // Not washing any more; the body stands still where it stood before.
    void StopWash();
    // None, washing and shaking stopped, prisoner, bench seat and sequence forgotten. The
    // room puts it back on its free list (and frees the bench seat itself).
    void Release();

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::Transform* Point = nullptr;
    engine::Transform* viewTR = nullptr;
    int level = 0;
    bool IsUnlock = false;
    ItemState State = ItemState::None;
    PrisonerView* prisonerView = nullptr;
    bool isWash = false;
    LaundrySitPoint* sitPoint = nullptr;
    float curWaitTime = 0.f;
    float WaitTime = kWaitTime;
    // The turn, pause and walk to the bench after loading.
    engine::TweenHandle sequence;

private:
    RoomlaundryView* room_ = nullptr;
    engine::TweenHandle shake_;
};

}  // namespace warden
