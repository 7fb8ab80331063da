#pragma once
// The bathroom (kind 7). Prisoners come in bare-chested at the exit point, each to a random
// free shower ("Root/Room/sprinklerRoot"), wash there for 10 s and leave by the hide point
// ("Root/Room/HidePoint"). InitRole fills the showers up to tier + 2 washers; it runs at
// set-up (twice), on unlock and level changes, and every 12 s. In a fight everyone runs,
// to the exit point when that is nearer than the hide point.
#include "framework/view_bindings.h"
#include "prison/bathroom_point_view.h"
#include "prison/room_fill_view.h"

#include <memory>
#include <span>
#include <vector>

namespace warden {

class RoomBathroomView : public RoomFillView<BathroomPointView> {
public:
    // The folders of the room's points, below the room's root (beside RoomView's own paths).
    static std::span<const ViewBinding> KindBindings();
    static constexpr int kMaxPerLoop = 5;
    static constexpr float kTurnTime = 0.25f;

    RoomBathroomView(engine::GameObject* itemGO, int kind);

    void MoveToHide(PrisonerView* prisoner, PrisonerState state) override;
    void RefreshRoomLevel() override;
    void RoomStartFight() override;

    void ReleaseShower(BathroomPointView* shower);

    engine::Transform* hidePoint = nullptr;

protected:
    void ReleaseAll(bool stopTweens) override;

    void CreateOne() override;

private:
    void StartWashing(PrisonerView* prisoner, BathroomPointView* shower);
    // Where its points are collected from.
    engine::Transform* sprinklersTR_ = nullptr;
};

}  // namespace warden
