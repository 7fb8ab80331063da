/*
 * Times one meal at a dining seat. TakePrisoner sets the plate, the eater and the Use state
 * together, and Update counts only in that state, so no separate eating flag is needed. When the
 * time is up, the room walks the eater out and takes the seat back, and Release returns the plate
 * to the pool.
 */
#include "prison/dining_point_view.h"

#include "economy/room_info.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/object_pool.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_state.h"
#include "prison/room_dining_view.h"

namespace warden {

std::span<const ViewBinding> DiningPointView::Bindings() {
    // A seat without its own points seats the eater and puts the plate where the seat is.
    static constexpr ViewBinding kBindings[] = {
        BindPath<&DiningPointView::PrisonPoint>("PrisonPoint", kOptional),
        BindPath<&DiningPointView::PlatePoint>("PlatePoint", kOptional),
    };
    return kBindings;
}

DiningPointView::DiningPointView(engine::GameObject* itemGO, RoomDiningView* room)
    : ItemGO(itemGO), Trans(&itemGO->transform()), room_(room) {
    Bind(this, itemGO, "Root/Points", Bindings());
    if (!PrisonPoint) PrisonPoint = Trans;
    if (!PlatePoint) PlatePoint = Trans;
    // The name alone decides the tier: "Chair1" gives 0, "Chair2" gives 1.
    Index = itemGO->name().find("Chair1") != std::string::npos ? 0 : 1;
}

void DiningPointView::RefreshLevel() {
    isUnlock = room_->roomInfo && RoomView::LevelTier(*room_->roomInfo) >= Index;
}

void DiningPointView::Update() {
    if (State != ItemState::Use || !prisonerView) return;
    curWaitTime += engine::Time::deltaTime();
    if (curWaitTime < WaitTime) return;
    curWaitTime = 0.f;
    PrisonerView* eater = prisonerView;
    // Comes before ReleaseSeat, as Release clears the eater.
    room_->MoveToEnd(eater, PrisonerState::Walk);
    room_->ReleaseSeat(this);
}

void DiningPointView::TakePrisoner(PrisonerView* prisoner) {
    RefreshLevel();
    curWaitTime = 0.f;
    // A plate still on the table is kept, so a seat never holds two. If the pool has none to give,
    // the meal goes on without it.
    if (!plateGO) {
        plateGO = ObjectPool::Instance().Get("Env", "plate", PlatePoint, true);
        if (plateGO) plateGO->transform().setLocalScale({1.f, 1.f, 1.f});
    }
    prisonerView = prisoner;
    State = ItemState::Use;
}

void DiningPointView::Release() {
    if (plateGO) {
        ObjectPool::Instance().Recycle(plateGO, true);
        // Forgotten once recycled, so that the next eater fetches a plate anew.
        plateGO = nullptr;
    }
    prisonerView = nullptr;
    curWaitTime = 0.f;
    State = ItemState::None;
}

}  // namespace warden
