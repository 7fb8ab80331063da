#pragma once
// The cells (room kind 2) and the second cell block (kind 6): prisoners live in the cells
// of "Root/Points" and stroll between their spots. The room shows tier prisoners below
// level 50 and five from level 50; they stay until the world changes.
#include "framework/msg_args.h"
#include "framework/view_bindings.h"
#include "scene/room_view.h"

#include <memory>
#include <span>
#include <vector>

namespace warden {

class CellPointView;

class RoomCellView : public RoomView {
public:
    // The folders of the room's points, below the room's root (beside RoomView's own paths).
    static std::span<const ViewBinding> KindBindings();
    RoomCellView(engine::GameObject* itemGO, int kind);
    ~RoomCellView() override;

    // Prisoners the room wants at a level (the first cell's phantom occupant included).
    static int NeededPrisoners(int level);

    void SetData(engine::Vec3 pos, RoomInfo* roomInfo) override;
    void ClearData() override;
    void Update() override;
    void RefreshRoomLevel() override;
    void RoomStartFight() override;
    void RoomCompleteFight() override;
    void InitRole() override;

    // The first cell that can take another prisoner (count at most 1), or nullptr.
    CellPointView* GetLessCellPoint();
    // The room's prisoners as counted against the need.
    int CurrentPrisoners() const;

    // A world change has recycled every prisoner: forget them, create none until reused.
    void OnHideAllView(MsgArgs);

    std::vector<CellPointView*> cellPointList;

private:
    void CreatePrisoner();

    std::vector<std::unique_ptr<CellPointView>> cells_;
    bool hidden_ = false;
    // Where its points are collected from.
    engine::Transform* pointsTR_ = nullptr;
};

// Behaves exactly like the cells.
class RoomCell2View : public RoomCellView {
public:
    RoomCell2View(engine::GameObject* itemGO, int kind) : RoomCellView(itemGO, kind) {}
    int roomSleep = 2;
};

}  // namespace warden
