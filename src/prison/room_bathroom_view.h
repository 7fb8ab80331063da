#pragma once
// The bathroom (kind 7). Prisoners come in bare-chested at the exit point, each to a random
// free shower ("Root/Room/sprinklerRoot"), wash there for 10 s and leave by the hide point
// ("Root/Room/HidePoint"). InitRole fills the showers up to tier + 2 washers; it runs at
// set-up (twice), on unlock and level changes, and every 12 s. In a fight everyone runs,
// to the exit point when that is nearer than the hide point.
#include "prison/bathroom_point_view.h"
#include "prison/room_service_view.h"

#include <memory>
#include <vector>

namespace warden {

class RoomBathroomView : public RoomServiceView {
public:
    static constexpr float kCreateTime = 12.f;
    static constexpr int kMaxPerLoop = 5;
    static constexpr float kTurnTime = 0.25f;

    RoomBathroomView(engine::GameObject* itemGO, int kind);

    void SetData(engine::Vec3 pos, RoomInfo* roomInfo) override;
    void Update() override;
    void MoveToHide(PrisonerView* prisoner, PrisonerState state) override;
    void RefreshRoomLevel() override;
    void RoomStartFight() override;
    void InitRole() override;

    void ReleaseShower(BathroomPointView* shower);
    // Showers taken now (not on the free list).
    int BusyCount() const;

    std::vector<std::unique_ptr<BathroomPointView>> pointList;
    std::vector<BathroomPointView*> freePointList;
    engine::Transform* hidePoint = nullptr;
    std::vector<PrisonerView*> tempPrisonerList;
    float CreateTime = kCreateTime;
    float curCreateTime = 0.f;
    engine::Vec3 angle{0.f, -90.f, 0.f};

protected:
    void ReleaseAll(bool stopTweens) override;

private:
    void CreateOne();
    void StartWashing(PrisonerView* prisoner, BathroomPointView* shower);
};

}  // namespace warden
