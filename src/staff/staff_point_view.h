#pragma once
// The work points of the staff rooms, one per child of the room's point folder. A point is
// its own transform (where the staff member stands and which way it faces), its room and
// whether a staff member holds it. Kitchen and infirmary points serve from the level tier
// of their PointLevelProxy; guard-room points always serve.
#include "framework/item_state.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class RoomView;

class StaffPointView {
public:
    StaffPointView(engine::GameObject* itemGO, RoomView* roomView);
    virtual ~StaffPointView() = default;
    StaffPointView(const StaffPointView&) = delete;
    StaffPointView& operator=(const StaffPointView&) = delete;

    // Whether a staff member may be sent here (the level flag as last refreshed).
    virtual bool IsUsable() const { return true; }
    // Recomputes the level flag from the room's tier (points without a level: nothing).
    virtual void RefreshLevel() {}

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Point = nullptr;
    RoomView* roomView = nullptr;
    ItemState State = ItemState::None;
};

// A point that serves from a level tier on (kitchen, infirmary).
class LevelPointView : public StaffPointView {
public:
    // The level comes from the object's PointLevelProxy (0 without one).
    LevelPointView(engine::GameObject* itemGO, RoomView* roomView);

    bool IsUsable() const override { return IsUnlock; }
    // IsUnlock = room tier >= level; false without a room.
    void RefreshLevel() override;

    int level = 0;
    bool IsUnlock = false;
};

class KitchenPointView : public LevelPointView {
public:
    using LevelPointView::LevelPointView;
};

class InfirmaryPointView : public LevelPointView {
public:
    using LevelPointView::LevelPointView;
};

class GuardRoomPointView : public StaffPointView {
public:
    using StaffPointView::StaffPointView;
};

}  // namespace warden
