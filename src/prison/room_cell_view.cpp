/*
 * Keeps the cells stocked with prisoners up to the number the room's level asks for. InitRole
 * compares that need with the cells' own counts and creates the difference, placing each prisoner
 * in the first cell with space; from then on the cell moves it about. The room listens for
 * HideAllView and then stays empty until SetData puts it to use again.
 */
#include "prison/room_cell_view.h"

#include "economy/room_data.h"
#include "economy/room_info.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/send.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "prison/prisoner_mgr.h"
#include "prison/prisoner_nav_index.h"
#include "prison/prisoner_view.h"
#include "prison/room_cell_view_point.h"

namespace warden {

std::span<const ViewBinding> RoomCellView::KindBindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RoomCellView::pointsTR_>("Root/Points"),
    };
    return kBindings;
}

RoomCellView::RoomCellView(engine::GameObject* itemGO, int kind) : RoomView(itemGO, kind) {
    Bind(this, itemGO, itemGO->name(), KindBindings());
    if (pointsTR_) {
        engine::Transform& tr = *pointsTR_;
        for (int i = 0; i < tr.childCount(); ++i) {
            // The position among the children becomes the cell's index, which matters because the
            // first cell counts one extra occupant. cellPointList borrows pointers that cells_
            // owns.
            cells_.push_back(std::make_unique<CellPointView>(i, &tr.GetChild(i)->gameObject()));
            cellPointList.push_back(cells_.back().get());
        }
    }
    Send::RegisterMsg(SendType::HideAllView, BroadcastCallBack::Bind<&RoomCellView::OnHideAllView>(this));
}

RoomCellView::~RoomCellView() {
    // The registration holds a raw pointer to this room, so it must not outlive it; the check
    // covers a Send singleton that is already gone at shutdown.
    if (Send::HasInstance())
        Send::UnregisterMsg(SendType::HideAllView, BroadcastCallBack::Bind<&RoomCellView::OnHideAllView>(this));
}

// Integer division makes steps of ten: level 35 gives 35 / 10 + 1 = 4, and 50 or more gives 6. One
// of these is the phantom, so 6 means five figures.
int RoomCellView::NeededPrisoners(int level) { return level < 50 ? level / 10 + 1 : 6; }

void RoomCellView::SetData(engine::Vec3 pos, RoomInfo* info) {
    // Cleared before InitRole is reached, which creates nobody while the flag is set.
    hidden_ = false;
    RoomView::SetData(pos, info);
    if (roomInfo && roomInfo->State() == ROOM_STATE::NORMAL) InitRole();
}

void RoomCellView::ClearData() {
    for (CellPointView* cell : cellPointList) cell->ClearData();
    RoomView::ClearData();
}

void RoomCellView::Update() {
    if (!roomInfo || roomInfo->State() != ROOM_STATE::NORMAL) return;
    for (CellPointView* cell : cellPointList) cell->Update();
}

void RoomCellView::RefreshRoomLevel() {
    RoomView::RefreshRoomLevel();
    InitRole();
}

void RoomCellView::RoomStartFight() {
    // StopMove also drops a walk that has not started yet, so nobody sets off while cowering.
    for (CellPointView* cell : cellPointList)
        for (PrisonerView* prisoner : cell->prisonerViewList) prisoner->StopMove(PrisonerState::Down);
}

void RoomCellView::RoomCompleteFight() {
    for (CellPointView* cell : cellPointList)
        for (PrisonerView* prisoner : cell->prisonerViewList) prisoner->SetState(PrisonerState::Idle);
}

int RoomCellView::CurrentPrisoners() const {
    int count = 0;
    for (const CellPointView* cell : cellPointList) count += cell->Count();
    return count;
}

CellPointView* RoomCellView::GetLessCellPoint() {
    for (CellPointView* cell : cellPointList)
        if (cell->Count() <= 1) return cell;
    return nullptr;
}

void RoomCellView::InitRole() {
    if (!roomInfo || hidden_) return;
    // Computed once, before anyone is added. A negative result creates nobody, and surplus
    // prisoners are not removed.
    const int missing = NeededPrisoners(roomInfo->roomData->GetUpgradeTime()) - CurrentPrisoners();
    for (int i = 0; i < missing; ++i) CreatePrisoner();
}

void RoomCellView::CreatePrisoner() {
    if (cellPointList.empty()) {
        engine::Log::Error("watiPoint is null!");
        return;
    }
    CellPointView* cell = GetLessCellPoint();
    if (!cell) {
        engine::Log::Error("CellPoint Full!");
        return;
    }
    // The spot is found before a figure is taken from the pool, so a cell without spots leaves no
    // figure unplaced.
    engine::Transform* spot = cell->GetRandomPoint();
    if (!spot) return;
    PrisonerView* prisoner = PrisonerMgr::Instance().CreateView();
    if (!prisoner) return;
    prisoner->SetData(PrisonerState::Idle, spot, TakeNavIndexDown(navIndex), true);
    cell->AddPrisoner(prisoner);
}

void RoomCellView::OnHideAllView(MsgArgs) {
    if (!roomInfo) return;
    hidden_ = true;
    // The cells must drop their pointers, because the recycled agents can be handed to other
    // rooms.
    for (CellPointView* cell : cellPointList) cell->ClearData();
}

}  // namespace warden
