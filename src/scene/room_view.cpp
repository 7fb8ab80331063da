/*
 * Shows one room in the scene: it binds the template's transforms, builds the panel and the guard
 * button on them, and switches interior, floor, lock band and decorations to match the RoomInfo it
 * holds. Views are reused: SetData attaches a room and redraws the view, ClearData detaches the
 * room and hands the view back to RoomViewMgr. From ClearData until the next SetData roomInfo is
 * null, and the state, floor, level and guard refreshes then return at once.
 */
#include "scene/room_view.h"

#include "economy/room_info.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "framework/ref_records.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "scene/room_ui.h"
#include "scene/room_view_mgr.h"
#include "scene/soldier_click_proxy.h"

namespace warden {

std::span<const ViewBinding> RoomView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RoomView::enterPoint>("WorldChange/EnterPoint"),
        BindPath<&RoomView::exitPoint>("WorldChange/ExitPoint"),
        BindPath<&RoomView::copPoint>("WorldChange/CopPoint"),
        BindPath<&RoomView::rootTR>("Root"),
        BindPath<&RoomView::floorTR>("WorldChange/FloorColor"),
        BindPath<&RoomView::lockBandGO>("LockBand"),
        BindPath<&RoomView::levelsTR_>("Root/Room_LV"),
        // Optional here: the panel names its own absence when it is built.
        BindPath<&RoomView::roomUIGO_>("WorldChange/RoomUI", kOptional),
    };
    return kBindings;
}

RoomView::RoomView(engine::GameObject* itemGO, int kind) : ItemGO(itemGO), Trans(&itemGO->transform()), kind_(kind) {
    // Must run first: the floor list, the level list and the panel below are all built from
    // pointers it fills in.
    Bind(this, itemGO, itemGO->name(), Bindings());
    if (floorTR) {
        for (int i = 0; i < floorTR->childCount(); ++i) floorList.push_back(&floorTR->GetChild(i)->gameObject());
    } else {
        // Without the floor node the template's name is logged and floorList stays empty, so
        // RefreshFloor has nothing to switch.
        engine::Log::Error(itemGO->name());
    }
    if (levelsTR_)
        for (int i = 0; i < levelsTR_->childCount(); ++i) roomLevelList.push_back(&levelsTR_->GetChild(i)->gameObject());

    // The panel comes before the guard button, which is built from the panel's btnManagerGO and
    // txtGuard.
    roomUI_ = std::make_unique<RoomUI>(roomUIGO_);
    soldierClickProxy = std::make_unique<SoldierClickProxy>(roomUI_->btnManagerGO, copPoint, roomUI_->txtGuard);
}

// Defined here, where RoomUI and SoldierClickProxy are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
RoomView::~RoomView() = default;

int RoomView::LevelTier(const RoomInfo& roomInfo) { return roomInfo.roomData->GetUpgradeTimeMul(); }

void RoomView::SetData(engine::Vec3 pos, RoomInfo* info) {
    // Set before the refreshes below, which do nothing while roomInfo is null.
    roomInfo = info;
    soldierClickProxy->roomInfo = info;
    Trans->setLocalPosition(pos);
    roomUI_->SetData(info);
    RefreshState();
    RefreshFloor();
    RefreshRoomLevel();
    // A reused view must not keep the portrait of the room it showed before.
    SetGuard();
    // Activated last, so the object appears with the new room's look already applied.
    ItemGO->SetActive(true);
}

void RoomView::ClearData() {
    roomInfo = nullptr;
    roomUI_->ClearData();
    soldierClickProxy->ForgetFigure();
    soldierClickProxy->roomInfo = nullptr;
    ItemGO->SetActive(false);
    // Comes last: from here on the manager may give this view to another room of the same kind.
    RoomViewMgr::Instance().Release(this);
}

void RoomView::RefreshRoomLevel() {
    if (!roomInfo) return;
    const int tier = LevelTier(*roomInfo);
    // Decorations add up: tier 2 shows children 0, 1 and 2 and hides child 3 and above.
    for (size_t i = 0; i < roomLevelList.size(); ++i)
        Util::SetExpandActive(roomLevelList[i], static_cast<int>(i) <= tier);
}

void RoomView::RefreshState() {
    if (!roomInfo) return;
    const bool open = !roomInfo->IsLock();
    if (rootTR) Util::SetExpandActive(&rootTR->gameObject(), open);
    if (floorTR) Util::SetExpandActive(&floorTR->gameObject(), open);
    Util::SetExpandActive(lockBandGO, !open);
}

void RoomView::RefreshFloor() {
    if (!roomInfo) return;
    const bool odd = roomInfo->roomData->refGenerator->WorldID % 2 != 0;
    // In world 3 child 0 is on and the rest are off; in world 4 child 0 is off and the rest are
    // on.
    for (size_t i = 0; i < floorList.size(); ++i) Util::SetExpandActive(floorList[i], (i == 0) == odd);
}

void RoomView::SetGuard() {
    if (!roomInfo) return;
    if (SoldierInfo* soldier = roomInfo->UseSoldierInfo()) {
        soldierClickProxy->ShowSoldier(soldier);
        roomUI_->RefreshRoom();
    } else {
        soldierClickProxy->HideSoldier();
    }
}

void RoomView::RefreshSoldierTip(bool isShow) { soldierClickProxy->SetTipAnim(isShow); }

void RoomView::RefreshSoldierProxy() { soldierClickProxy->Refresh(); }

void RoomView::RefreshIncome() { roomUI_->RefreshRoom(); }

}  // namespace warden
