#pragma once
// The hall (room kind 1): prisoners appear at the exit point, queue at the desks of
// "Root/WaitPoint" (one WaitPointProxy per child, 3 s of service each), and walk back out
// once served. A new prisoner comes every max(8 - 3 * tier, 2) seconds while the room is
// NORMAL and joins the shortest queue of an unlocked desk.
#include "engine/core/math.h"
#include "framework/msg_args.h"
#include "framework/view_bindings.h"
#include "scene/room_view.h"
#include "prison/figure_list.h"

#include <memory>
#include <span>
#include <vector>

namespace warden {

class WaitPointProxy;

class RoomHallView : public RoomView {
public:
    // The folders of the room's points, below the room's root (beside RoomView's own paths).
    static std::span<const ViewBinding> KindBindings();
    static constexpr float CreateTime = 8.f;
    static constexpr float kServiceSeconds = 3.f;


    RoomHallView(engine::GameObject* itemGO, int kind);
    ~RoomHallView() override;

    // Seconds between two new prisoners at the room's level tier.
    static float CreateInterval(int tier);

    void SetData(engine::Vec3 pos, RoomInfo* roomInfo) override;
    void ClearData() override;
    void Update() override;
    void MoveToHide(PrisonerView* prisoner, PrisonerState state) override;
    void RefreshRoomLevel() override;
    void RoomStartFight() override;
    void RoomCompleteFight() override;

    // A world change has recycled every prisoner: forget them, create none until reused.
    void OnHideAllView(MsgArgs);

    std::vector<WaitPointProxy*> waitPointList;
    std::vector<PrisonerView*> tempPrisonerList = ReservedFigureList();
    float curCreateTime = 0.f;
    // The facing of queued prisoners.
    engine::Vec3 angle{0.f, -90.f, 0.f};

private:
    void CreatePrisoner();

    std::vector<std::unique_ptr<WaitPointProxy>> points_;
    // Set by HideAllView until the view shows a room again.
    bool hidden_ = false;
    // Where its points are collected from.
    engine::Transform* waitPointTR_ = nullptr;
};

}  // namespace warden
