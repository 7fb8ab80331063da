#pragma once
// The laundry (kind 8). Prisoners come in at the exit point carrying clothes, each to a
// random free machine ("Root/Room/WashPoints"), load it and, when a bench seat
// ("Root/Room/sitPoints") is free, wait sitting there while the machine shakes for 12 s.
// Then they fetch the clothes and leave by the exit point. InitRole fills the machines up to
// tier + 2 users; it runs at set-up (twice), on unlock and level changes, and every 12 s.
#include "framework/view_bindings.h"
#include "prison/laundry_point_view.h"
#include "prison/laundry_sit_point.h"
#include "prison/room_fill_view.h"

#include <memory>
#include <span>
#include <vector>

namespace warden {

class RoomlaundryView : public RoomFillView<RoomlaundryPointView> {
public:
    // The folders of the room's points, below the room's root (beside RoomView's own paths).
    static std::span<const ViewBinding> KindBindings();
    static constexpr int kMaxPerLoop = 6;
    static constexpr float kTurnTime = 0.25f;
    static constexpr float kBenchPause = 1.f;
    static constexpr float kBenchTurnTime = 0.65f;

    RoomlaundryView(engine::GameObject* itemGO, int kind);

    void MoveToHide(PrisonerView* prisoner, PrisonerState state) override;
    void RefreshRoomLevel() override;
    void RoomStartFight() override;

    // The machine's washing time is over: the prisoner comes back for its clothes.
    void FinishWash(RoomlaundryPointView* machine);
    void ReleaseMachine(RoomlaundryPointView* machine);
    void ReleaseSeat(LaundrySitPoint* seat);

    std::vector<std::unique_ptr<LaundrySitPoint>> sitPointList;
    std::vector<LaundrySitPoint*> freeSitPointList;

protected:
    void ReleaseAll(bool stopTweens) override;

    void CreateOne() override;

private:
    // At the machine with the clothes: load it, then wait on a bench seat if one is free.
    void LoadMachine(PrisonerView* prisoner, RoomlaundryPointView* machine);
    void Unload(PrisonerView* prisoner, RoomlaundryPointView* machine);
    // Where its points are collected from.
    engine::Transform* washPointsTR_ = nullptr;
    engine::Transform* sitPointsTR_ = nullptr;
};

}  // namespace warden
