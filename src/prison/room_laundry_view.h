#pragma once
// The laundry (kind 8). Prisoners come in at the exit point carrying clothes, each to a
// random free machine ("Root/Room/WashPoints"), load it and, when a bench seat
// ("Root/Room/sitPoints") is free, wait sitting there while the machine shakes for 12 s.
// Then they fetch the clothes and leave by the exit point. InitRole fills the machines up to
// tier + 2 users; it runs at set-up (twice), on unlock and level changes, and every 12 s.
#include "prison/laundry_point_view.h"
#include "prison/laundry_sit_point.h"
#include "prison/room_service_view.h"

#include <memory>
#include <vector>

namespace warden {

class RoomlaundryView : public RoomServiceView {
public:
    static constexpr float kCreateTime = 12.f;
    static constexpr int kMaxPerLoop = 6;
    static constexpr float kTurnTime = 0.25f;
    static constexpr float kBenchPause = 1.f;
    static constexpr float kBenchTurnTime = 0.65f;

    RoomlaundryView(engine::GameObject* itemGO, int kind);

    void SetData(engine::Vec3 pos, RoomInfo* roomInfo) override;
    void Update() override;
    void MoveToHide(PrisonerView* prisoner, PrisonerState state) override;
    void RefreshRoomLevel() override;
    void RoomStartFight() override;
    void InitRole() override;

    // The machine's washing time is over: the prisoner comes back for its clothes.
    void FinishWash(RoomlaundryPointView* machine);
    void ReleaseMachine(RoomlaundryPointView* machine);
    void ReleaseSeat(LaundrySitPoint* seat);
    // Machines taken now (not on the free list).
    int BusyCount() const;

    std::vector<std::unique_ptr<RoomlaundryPointView>> pointList;
    std::vector<RoomlaundryPointView*> freePointList;
    std::vector<std::unique_ptr<LaundrySitPoint>> sitPointList;
    std::vector<LaundrySitPoint*> freeSitPointList;
    std::vector<PrisonerView*> tempPrisonerList;
    float CreateTime = kCreateTime;
    float curCreateTime = 0.f;
    engine::Vec3 angle{0.f, -90.f, 0.f};

protected:
    void ReleaseAll(bool stopTweens) override;

private:
    void CreateOne();
    // At the machine with the clothes: load it, then wait on a bench seat if one is free.
    void LoadMachine(PrisonerView* prisoner, RoomlaundryPointView* machine);
    void Unload(PrisonerView* prisoner, RoomlaundryPointView* machine);
};

}  // namespace warden
