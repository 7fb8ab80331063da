#pragma once
// One world's scene object: the parent of its room views, the slide in and out along Z when
// the player changes worlds, the gate at the top of the stack and the world's stored count
// of unlocked rooms (ROOM_COUNT_{world}).
#include "engine/tween/tween.h"
#include "framework/item_state.h"
#include "framework/view_bindings.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class RoomView;

class WorldView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    static constexpr const char* ROOM_COUNT = "ROOM_COUNT";
    // Slide duration in seconds.
    static constexpr float time = 0.25f;

    WorldView(engine::GameObject* itemGO, int worldID);
    ~WorldView();
    WorldView(const WorldView&) = delete;
    WorldView& operator=(const WorldView&) = delete;

    int RoomCount() const { return m_roomCount; }
    void SetRoomCount(int count);  // stores it

    void SetData() { state_ = ItemState::Use; }
    // Parents the view under RoomRoot at local position zero and lists it.
    void AddRoomView(RoomView* roomView);
    // Slides in from +Z (right) or -Z; with init the world appears in place at once. Either
    // way CreateNewWorldRoom is posted once the world is in place. A slide out still running
    // is finished first (the views are released, to be rebuilt at the end of this slide).
    void Show(bool init, bool right, std::function<void()> action);
    // Slides out toward -Z (right) or +Z, then releases its room views.
    void Hide(bool right);
    // Releases every room view to the spare list, forgets them and hides the world.
    void ClearData();
    // Ends a running slide out at once (its views are released now).
    void FinishHide();
    void ShowGateAnim();
    void HideGateAnim();
    std::string GetSaveKey(const char* key) const;

    ItemState State() const { return state_; }
    const std::vector<RoomView*>& RoomViewList() const { return roomViewList; }

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::Transform* roomRootTR = nullptr;
    engine::Transform* HidePointTR = nullptr;
    engine::Transform* ShowPointTR = nullptr;
    engine::Animator* animGate = nullptr;
    int WorldID = 0;
    std::vector<RoomView*> roomViewList;
    engine::TweenHandle moveTW;

private:
    // Kills a running slide without completing it.
    void StopSlide();

    int m_roomCount = 0;
    ItemState state_ = ItemState::None;
    bool hiding_ = false;
};

}  // namespace warden
