/*
 * Keeps the training spots filled, counting prisoners in tempPrisonerList and marking taken spots
 * through their State. CreateOne claims a spot and walks a new prisoner to it, and the arrival
 * callback starts the training. MoveToHide ends the training and recycles the prisoner at the
 * exit. A fight resets both the list and the spots at once, so the refill at its end counts from
 * zero.
 */
#include "prison/room_playground_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_view.h"

#include <algorithm>

namespace warden {

std::span<const ViewBinding> RoomPlaygroundView::KindBindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RoomPlaygroundView::spotsTR_>("Root/Points"),
    };
    return kBindings;
}

RoomPlaygroundView::RoomPlaygroundView(engine::GameObject* itemGO, int kind) : RoomServiceView(itemGO, kind) {
    Bind(this, itemGO, itemGO->name(), KindBindings());
    if (spotsTR_) {
        engine::Transform& t = *spotsTR_;
        for (int i = 0; i < t.childCount(); ++i)
            pointList.push_back(std::make_unique<PlaygroundPointView>(&t.GetChild(i)->gameObject()));
    }
}

void RoomPlaygroundView::SetData(engine::Vec3 pos, RoomInfo* info) {
    // Set before the base call, whose level refresh already runs InitRole and so draws priorities
    // from navIndex.
    navIndex = 20;
    RoomServiceView::SetData(pos, info);
    InitRole();
}

// At tier 2 in an empty room the limit is 3, 2 and 1 for i = 0, 1 and 2, so one pass creates two
// prisoners; the next pass starts with a limit of 1 and adds the third.
void RoomPlaygroundView::InitRole() {
    if (!Works()) return;
    const int tier = LevelTier(*roomInfo);
    // The count is worked out again before each creation.
    for (int i = 0; i < std::min(tier + 1 - static_cast<int>(tempPrisonerList.size()), kMaxPerLoop); ++i) CreateOne();
}

void RoomPlaygroundView::CreateOne() {
    auto it = std::find_if(pointList.begin(), pointList.end(),
                           [](const auto& spot) { return spot->State != ItemState::Use; });
    if (it == pointList.end()) return;
    PlaygroundPointView* spot = it->get();
    PrisonerView* prisoner = CreatePrisoner(TakeNavIndexDown(navIndex));
    if (!prisoner) return;
    tempPrisonerList.push_back(prisoner);
    // Claimed before the walk, so the next round of InitRole's loop picks another spot.
    spot->State = ItemState::Use;
    prisoner->MoveToTarget(PrisonerState::Walk, spot->Trans->position(), [prisoner, spot] {
        prisoner->SetState(PrisonerState::Train);
        prisoner->SetBall(true);
        prisoner->RotateTo(LocalFacing(*prisoner, *spot->Trans), kTurnTime);
    });
}

void RoomPlaygroundView::MoveToHide(PrisonerView* prisoner, PrisonerState state) {
    if (!prisoner) return;
    StopPrisonerTweens(*prisoner);
    prisoner->SetBall(false);
    prisoner->MoveToTarget(state, ExitPos(), [this, prisoner] { Recycle(prisoner, tempPrisonerList); });
}

void RoomPlaygroundView::RefreshRoomLevel() {
    RoomServiceView::RefreshRoomLevel();
    InitRole();
}

void RoomPlaygroundView::RoomStartFight() {
    for (PrisonerView* prisoner : tempPrisonerList) MoveToHide(prisoner, PrisonerState::Run);
    // The runners stop counting towards the limit; each is still recycled on arrival, where Forget
    // accepts a prisoner that is not listed.
    tempPrisonerList.clear();
    for (auto& spot : pointList) spot->State = ItemState::None;
}

void RoomPlaygroundView::RoomCompleteFight() {
    // Creates nobody unless the room is NORMAL again by now.
    InitRole();
}

void RoomPlaygroundView::ReleaseAll(bool stopTweens) {
    if (stopTweens) StopTweens(tempPrisonerList);
    for (auto& spot : pointList) spot->State = ItemState::None;
    tempPrisonerList.clear();
}

}  // namespace warden
