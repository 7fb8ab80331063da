#pragma once
// The dining room (kind 3). Every 3 s, while fewer than six prisoners are inside, one comes
// in at the exit point and queues at a counter ("Root/WaitPoints"), where the server hands
// out food for 1 s ("Put"). With the plate it walks to a random free seat ("Root/Points"),
// eats there for 4 s with the plate on the table, and walks out. Without a free seat it
// walks straight out with its plate. A fight sends everyone running to the exit.
#include "framework/view_bindings.h"
#include "prison/dining_point_view.h"
#include "prison/room_service_view.h"
#include "prison/wait_point_proxy.h"
#include "prison/figure_list.h"

#include <memory>
#include <span>
#include <vector>

namespace warden {

class RoomDiningView : public RoomServiceView {
public:
    // The folders of the room's points, below the room's root (beside RoomView's own paths).
    static std::span<const ViewBinding> KindBindings();
    static constexpr float kCreateTime = 3.f;
    static constexpr int kMaxPrisonerCount = 6;
    static constexpr float kServeTime = 1.f;
    static constexpr float kSitTurnTime = 0.25f;
    static constexpr const char* kNoWaitPointLog = "watiPoint is null!";

    RoomDiningView(engine::GameObject* itemGO, int kind);

    void SetData(engine::Vec3 pos, RoomInfo* roomInfo) override;
    void Update() override;
    void MoveToHide(PrisonerView* prisoner, PrisonerState state) override;
    void MoveToEnd(PrisonerView* prisoner, PrisonerState state) override;
    void RefreshRoomLevel() override;
    void RoomStartFight() override;
    void RoomCompleteFight() override;

    // The seat goes back to the free seats, empty.
    void ReleaseSeat(DiningPointView* seat);

    std::vector<std::unique_ptr<WaitPointProxy>> waitPointList;
    std::vector<std::unique_ptr<DiningPointView>> sitPointList;
    std::vector<DiningPointView*> waitUsePointList;
    std::vector<PrisonerView*> tempPrisonerList = ReservedFigureList();
    std::vector<PrisonerView*> tempMoveToDinnerList = ReservedFigureList();
    float CreateTime = kCreateTime;
    float curCreateTime = 0.f;
    int prisonerCount = 0;
    int MaxPrisonerCount = kMaxPrisonerCount;

protected:
    void ReleaseAll(bool stopTweens) override;

private:
    void CreateOne();
    void SitDown(PrisonerView* prisoner, DiningPointView* seat);
    // Walks the prisoner to the exit point in `state`; it is recycled there.
    void WalkOut(PrisonerView* prisoner, PrisonerState state, std::vector<PrisonerView*>& list);
    static void ServeGesture(WaitPointProxy* point);
    // Where its points are collected from.
    engine::Transform* waitPointsTR_ = nullptr;
    engine::Transform* seatsTR_ = nullptr;
};

}  // namespace warden
