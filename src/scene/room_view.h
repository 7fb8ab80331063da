#pragma once
// The base of the ten room kinds: one room's scene object from its template "Room_{kind}",
// placed in the world's stack, with its panel (RoomUI) and guard button. It shows the
// interior only for unlocked rooms, the floor colour of the world's parity and the level
// decorations of the room's tier. The kinds override the virtual hooks to run their
// prisoners and staff; here the hooks do nothing.
#include "engine/core/math.h"
#include "framework/view_bindings.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class RoomInfo;
class RoomUI;
class SoldierClickProxy;
class PrisonerView;
class StaffView;
enum class PrisonerState : std::int32_t;
enum class StaffState : std::int32_t;

class RoomView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    // Builds the panel and the guard button; `kind` is the room kind (NameIndex) whose
    // template the object came from.
    RoomView(engine::GameObject* itemGO, int kind);
    virtual ~RoomView();
    RoomView(const RoomView&) = delete;
    RoomView& operator=(const RoomView&) = delete;

    // The level tier: level count / 10 (levels 1-9 are tier 0).
    static int LevelTier(const RoomInfo& roomInfo);

    // Virtual hooks, in slot order.
    virtual void SetData(engine::Vec3 pos, RoomInfo* roomInfo);
    virtual void ClearData();
    virtual void Update() {}
    virtual void MoveToHide(PrisonerView* /*prisoner*/, PrisonerState /*state*/) {}
    virtual void MoveToEnd(PrisonerView* /*prisoner*/, PrisonerState /*state*/) {}
    virtual void RoomUnlock() { InitRole(); }
    virtual void RefreshRoomUpgrade() {}
    virtual void RefreshRoomLevel();
    virtual void RoomStartFight() {}
    virtual void RoomCompleteFight() {}
    virtual void MoveStaffToHide(StaffView* /*staff*/, StaffState /*state*/) {}
    virtual void InitRole() {}

    // Interior and floor shown exactly while the room is unlocked (NORMAL or later).
    void RefreshState();
    // Floor child 0 in odd worlds, the other children in even worlds.
    void RefreshFloor();
    // The guard button shows the room's guard, or the empty seat.
    void SetGuard();
    void RefreshSoldierTip(bool isShow);
    void RefreshSoldierProxy();
    void RefreshIncome();

    int Kind() const { return kind_; }
    RoomUI& Panel() { return *roomUI_; }
    SoldierClickProxy& GuardButton() { return *soldierClickProxy; }

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    RoomInfo* roomInfo = nullptr;
    engine::Transform* enterPoint = nullptr;
    engine::Transform* exitPoint = nullptr;
    engine::Transform* copPoint = nullptr;
    engine::Transform* rootTR = nullptr;
    engine::Transform* floorTR = nullptr;
    std::vector<engine::GameObject*> floorList;
    std::vector<engine::GameObject*> roomLevelList;
    // The band shown while the room is locked (its interior is hidden then).
    engine::GameObject* lockBandGO = nullptr;
    // Avoidance priority of the next agent the room creates.
    int navIndex = 99;

protected:
    std::unique_ptr<RoomUI> roomUI_;
    std::unique_ptr<SoldierClickProxy> soldierClickProxy;

private:
    // The room's looks, one child a level.
    engine::Transform* levelsTR_ = nullptr;
    engine::GameObject* roomUIGO_ = nullptr;
    int kind_ = 0;
};

}  // namespace warden
