/*
 * Shows one guard and lets the player promote it or post it to a room. SetData stores the guard
 * and the optional room, and the refresh methods redraw from those two pointers; RefreshSoldier
 * ends in RefreshLevel, so RefreshState and RefreshSoldier together make a full redraw. The
 * buttons run guard actions instead of changing the guard here, and the upgrade and experience
 * messages trigger redraws. InitCtrl has to run before a refresh, because it binds the controls
 * and records the close button's place.
 */
#include "screens/soldier_data_window.h"

#include "actions/guard_actions.h"
#include "economy/room_info.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "guards/soldier_mgr.h"

#include <string>

namespace warden {

std::span<const ViewBinding> SoldierDataWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&SoldierDataWindow::txtTitle>("Root/Title/txtTitle"),
        BindPath<&SoldierDataWindow::txtName>("Root/BG/card/SoldierItem/txtName"),
        BindPath<&SoldierDataWindow::txtLevel>("Root/BG/card/SoldierItem/Lv/Text"),
        BindPath<&SoldierDataWindow::imgIcon>("Root/BG/card/SoldierItem"),
        BindPath<&SoldierDataWindow::imgFill>("Root/BG/card/SoldierItem/Lv/Lv"),
        BindPath<&SoldierDataWindow::btnUpgrade>("Root/BG/card/SoldierItem/btnUpgrade"),
        BindPath<&SoldierDataWindow::txtPos>("Root/BG/Locate/Text/txtPos"),
        BindPath<&SoldierDataWindow::txtHP>("Root/BG/Hp/txtHP"),
        BindPath<&SoldierDataWindow::txtControl>("Root/BG/Control/txtControl"),
        BindPath<&SoldierDataWindow::txtAbility1>("Root/BG/Ability1/txtDes"),
        BindPath<&SoldierDataWindow::txtAbility2>("Root/BG/Ability2/txtDes"),
        BindPath<&SoldierDataWindow::btnClose>("Root/BG/btnRoot/btnClose"),
        BindPath<&SoldierDataWindow::btnSure>("Root/BG/btnRoot/btnSure"),
        BindPath<&SoldierDataWindow::imgSure>("Root/BG/btnRoot/btnSure"),
        BindPath<&SoldierDataWindow::txtSure>("Root/BG/btnRoot/btnSure/txtSure"),
    };
    return kBindings;
}

void SoldierDataWindow::InitCtrl() {
    engine::GameObject* go = &gameObject();
    Bind(this, go, "ui/Win_SoldierDataWindow", Bindings());
    // The template position is read once, before RefreshState can move the button to x 0; without
    // the saved value the two-button layout could not be restored.
    if (btnClose) closeRect_ = btnClose->gameObject().GetComponent<engine::RectTransform>();
    if (closeRect_) closeX_ = closeRect_->anchoredPosition().x;
}

void SoldierDataWindow::OnPreOpen() {
    SoldierDetailRequest& request = SoldierMgr::Instance().lastDetailRequest;
    if (request.soldierInfo) SetData(request.soldierInfo, request.roomInfo, request.isNew);
}

void SoldierDataWindow::OnClose() {
    // Both are plain pointers this window never deletes. Clearing them makes later refreshes and
    // button taps return early instead of using the last guard.
    soldierInfo = nullptr;
    enterRoomInfo = nullptr;
    BaseWindow::OnClose();
}

void SoldierDataWindow::InitMsg() {
    bindings_.OnClick(btnUpgrade, [this] { OnBtnUpgradeClick(); });
    bindings_.OnClick(btnSure, [this] { OnBtnSureClick(); });
    bindings_.OnClick(btnClose, [this] { OnBtnCloseClick(); });
    bindings_.OnMsg<&SoldierDataWindow::OnSoldierInfoUpgrade>(SendType::SoldierInfoUpgrade, this);
    bindings_.OnMsg<&SoldierDataWindow::OnSoldierInfoExpChange>(SendType::SoldierInfoExpChange, this);
}

void SoldierDataWindow::ClearMsg() { bindings_.Clear(); }

void SoldierDataWindow::SetData(SoldierInfo* _soldierInfo, RoomInfo* _roomInfo, bool isNew) {
    soldierInfo = _soldierInfo;
    enterRoomInfo = _roomInfo;
    if (txtTitle) txtTitle->setText(isNew ? kNewTitle : kDetailsTitle);
    RefreshState();
    RefreshSoldier();
}

bool SoldierDataWindow::CheckSoldier() const {
    if (soldierInfo) return true;
    engine::Log::Error("Soldier Info is Error!");
    return false;
}

void SoldierDataWindow::RefreshState() {
    if (!CheckSoldier()) return;
    Util::SetExpandActive(btnSure ? &btnSure->gameObject() : nullptr, enterRoomInfo != nullptr);
    // Alone, the close button moves to the middle of the button row.
    if (closeRect_) closeRect_->setAnchoredPosition({enterRoomInfo ? closeX_ : 0.f, closeRect_->anchoredPosition().y});
    Util::SetExpandActive(txtPos ? &txtPos->gameObject() : nullptr, soldierInfo->soldierState == SoldierState::Use);
    // A guard posted elsewhere still gets "Assign": with the guard in room A, a window opened for
    // B gives false and one opened for A gives true. The null check comes first so that an
    // unposted guard does not match a missing room.
    const bool postedHere = enterRoomInfo && soldierInfo->CurRoomInfo == enterRoomInfo;
    if (txtSure) txtSure->setText(postedHere ? "Remove" : "Assign");
    Util::SetSprite(imgSure, postedHere ? "button-5" : "btnCost", "UI", false);
}

void SoldierDataWindow::RefreshSoldier() {
    if (!CheckSoldier()) return;
    if (txtName) txtName->setText(soldierInfo->CurRefSoldier->Name);
    Util::SetSprite(imgIcon, soldierInfo->GetIconName(), "UI", false);
    // An unposted guard has no room to ask for a position, so the line is emptied and does not
    // keep the previous guard's text.
    if (txtPos) txtPos->setText(soldierInfo->CurRoomInfo ? soldierInfo->CurRoomInfo->GetPos() : std::string());
    RefreshLevel();
}

void SoldierDataWindow::RefreshLevel() {
    // The upgrade message calls this directly, so the guard is checked again here, without the
    // error CheckSoldier would log.
    if (!soldierInfo) return;
    const SoldierInfo& s = *soldierInfo;
    if (txtAbility1) txtAbility1->setText(s.GetAbility1Des());
    if (txtAbility2) txtAbility2->setText(s.GetAbility2Des());
    if (txtHP) txtHP->setText(std::to_string(s.OriginHP));
    if (txtControl) txtControl->setText(std::to_string(s.Control));
    if (imgFill) imgFill->fillAmount = s.GetExpFill();
    if (txtLevel) txtLevel->setText("Lv." + std::to_string(s.SoldierLevel()));
    // The button is visible only while the action's Query reports ok. OnBtnUpgradeClick executes
    // the same action, so the rule for promotion stays in one place.
    Util::SetExpandActive(btnUpgrade ? &btnUpgrade->gameObject() : nullptr, PromoteGuardAction(soldierInfo).Query().ok());
}

void SoldierDataWindow::OnBtnUpgradeClick() {
    if (soldierInfo) PromoteGuardAction(soldierInfo).Execute();
}

void SoldierDataWindow::OnBtnSureClick() {
    // Both actions need a room, so a window opened without one does nothing here.
    if (!soldierInfo || !enterRoomInfo) return;
    // The button takes the guard off the room it already holds, and posts it otherwise.
    if (soldierInfo->soldierState == SoldierState::Use && soldierInfo->CurRoomInfo == enterRoomInfo)
        RemoveGuardAction(*enterRoomInfo).Execute();
    else
        PostGuardAction(soldierInfo, *enterRoomInfo).Execute();
    // The state is redrawn before closing, because OnClose clears the guard that RefreshState
    // needs.
    RefreshState();
    CloseWindow();
}

}  // namespace warden
