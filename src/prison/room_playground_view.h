#pragma once
// The playground (kind 5). Prisoners come in at the exit point, each to the first free
// training spot ("Root/Points"), and train there with a ball until a fight sends them out.
// InitRole brings the room up to tier + 1 trainees; it runs at set-up (twice), on unlock,
// level changes and at the end of a fight. There is no timer.
#include "framework/view_bindings.h"
#include "prison/playground_point_view.h"
#include "prison/room_service_view.h"
#include "prison/figure_list.h"

#include <memory>
#include <span>
#include <vector>

namespace warden {

class RoomPlaygroundView : public RoomServiceView {
public:
    // The folders of the room's points, below the room's root (beside RoomView's own paths).
    static std::span<const ViewBinding> KindBindings();
    static constexpr int kMaxPerLoop = 5;
    static constexpr float kTurnTime = 0.3f;

    RoomPlaygroundView(engine::GameObject* itemGO, int kind);

    void SetData(engine::Vec3 pos, RoomInfo* roomInfo) override;
    void MoveToHide(PrisonerView* prisoner, PrisonerState state) override;
    void RefreshRoomLevel() override;
    void RoomStartFight() override;
    void RoomCompleteFight() override;
    void InitRole() override;

    std::vector<std::unique_ptr<PlaygroundPointView>> pointList;
    std::vector<PrisonerView*> tempPrisonerList = ReservedFigureList();

protected:
    void ReleaseAll(bool stopTweens) override;

private:
    void CreateOne();
    // Where its points are collected from.
    engine::Transform* spotsTR_ = nullptr;
};

}  // namespace warden
