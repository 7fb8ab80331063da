#pragma once
// One shower of the bathroom (a child of "Root/Room/sprinklerRoot"): the prisoner stands at
// "Spawn" and "Effect" sprays while it washes. Its PointLevelProxy gives the tier from which
// it serves. After WaitTime seconds of washing the prisoner leaves through the room's
// MoveToHide and the shower is released.
#include "engine/tween/tween.h"
#include "framework/item_state.h"
#include "framework/view_bindings.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace warden {

class PrisonerView;
class RoomBathroomView;

class BathroomPointView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    static constexpr float kWaitTime = 10.f;

    BathroomPointView(engine::GameObject* itemGO, RoomBathroomView* room);

    // IsUnlock = the room's level tier >= level (false without a room).
    void RefreshLevel();
    // Reserved for `prisoner`, who is on its way: not washing, spray off, Use.
    void Prepare(PrisonerView* prisoner);
    // The prisoner stands under the shower: the spray starts and the washing time runs.
    void StartWash();
    // Per frame: the washing time; when it is up the prisoner leaves and the shower is released.
    void Update();
    // None, spray off, prisoner forgotten. The room puts it back on its free list.
    void Release();
    void ShowEffect(bool show);

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::GameObject* Effect = nullptr;
    engine::Transform* Spawn = nullptr;
    int level = 0;
    bool IsUnlock = false;
    ItemState State = ItemState::None;
    PrisonerView* prisonerView = nullptr;
    bool isWash = false;
    float curWaitTime = 0.f;
    float WaitTime = kWaitTime;

private:
    RoomBathroomView* room_ = nullptr;
};

}  // namespace warden
