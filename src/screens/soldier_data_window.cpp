/*
 * Shows one guard, optionally in relation to a room, from the pointers soldierInfo and
 * enterRoomInfo that SetData stores and OnClose drops. SetData runs RefreshState for the room
 * button and post line, then RefreshSoldier for the guard's card, which ends in RefreshLevel.
 * Messages about level and experience rerun the later stages while the window is bound. Widgets
 * not found in the template are skipped by null checks.
 */
#include "screens/soldier_data_window.h"

#include "economy/room_info.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/util.h"
#include "guards/soldier_mgr.h"

#include <string>

namespace warden {

void SoldierDataWindow::InitCtrl() {
    engine::GameObject* go = &gameObject();
    txtTitle = Util::GetChildControl<engine::Text>(go, "Root/Title/txtTitle");
    txtName = Util::GetChildControl<engine::Text>(go, "Root/BG/card/SoldierItem/txtName");
    txtLevel = Util::GetChildControl<engine::Text>(go, "Root/BG/card/SoldierItem/Lv/Text");
    imgIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/card/SoldierItem");
    imgFill = Util::GetChildControl<engine::Image>(go, "Root/BG/card/SoldierItem/Lv/Lv");
    btnUpgrade = Util::GetChildControl<engine::Button>(go, "Root/BG/card/SoldierItem/btnUpgrade");
    txtPos = Util::GetChildControl<engine::Text>(go, "Root/BG/Locate/Text/txtPos");
    txtHP = Util::GetChildControl<engine::Text>(go, "Root/BG/Hp/txtHP");
    txtControl = Util::GetChildControl<engine::Text>(go, "Root/BG/Control/txtControl");
    txtAbility1 = Util::GetChildControl<engine::Text>(go, "Root/BG/Ability1/txtDes");
    txtAbility2 = Util::GetChildControl<engine::Text>(go, "Root/BG/Ability2/txtDes");
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnRoot/btnClose");
    btnSure = Util::GetChildControl<engine::Button>(go, "Root/BG/btnRoot/btnSure");
    imgSure = Util::GetChildControl<engine::Image>(go, "Root/BG/btnRoot/btnSure");
    txtSure = Util::GetChildControl<engine::Text>(go, "Root/BG/btnRoot/btnSure/txtSure");
    if (btnClose) closeRect_ = btnClose->gameObject().GetComponent<engine::RectTransform>();
    // The authored position is remembered here because RefreshState overwrites it with 0 when
    // there is no room, and needs it again for the next opening with one.
    if (closeRect_) closeX_ = closeRect_->anchoredPosition().x;
}

void SoldierDataWindow::OnPreOpen() {
    SoldierDetailRequest& request = SoldierMgr::Instance().lastDetailRequest;
    if (request.soldierInfo) SetData(request.soldierInfo, request.roomInfo, request.isNew);
}

void SoldierDataWindow::OnClose() {
    // The window does not own the guard or the room, so it keeps no pointer to them once closed.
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

// Logs the missing guard, for callers that expect one; RefreshLevel returns silently instead.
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
    // A guard posted in room A counts as posted here just when the window was opened for A. Opened
    // for room B, the button reads "Assign" and a tap moves the guard.
    const bool postedHere = enterRoomInfo && soldierInfo->CurRoomInfo == enterRoomInfo;
    if (txtSure) txtSure->setText(postedHere ? "Remove" : "Assign");
    Util::SetSprite(imgSure, postedHere ? "button-5" : "btnCost", "UI", false);
}

void SoldierDataWindow::RefreshSoldier() {
    if (!CheckSoldier()) return;
    if (txtName) txtName->setText(soldierInfo->CurRefSoldier->Name);
    Util::SetSprite(imgIcon, soldierInfo->GetIconName(), "UI", false);
    // A guard without a room gets an empty text, which also wipes the previous guard's post from
    // the reused window.
    if (txtPos) txtPos->setText(soldierInfo->CurRoomInfo ? soldierInfo->CurRoomInfo->GetPos() : std::string());
    RefreshLevel();
}

void SoldierDataWindow::RefreshLevel() {
    if (!soldierInfo) return;
    const SoldierInfo& s = *soldierInfo;
    if (txtAbility1) txtAbility1->setText(s.GetAbility1Des());
    if (txtAbility2) txtAbility2->setText(s.GetAbility2Des());
    if (txtHP) txtHP->setText(std::to_string(s.OriginHP));
    if (txtControl) txtControl->setText(std::to_string(s.Control));
    if (imgFill) imgFill->fillAmount = s.GetExpFill();
    if (txtLevel) txtLevel->setText("Lv." + std::to_string(s.SoldierLevel()));
    // Reaching the threshold is enough: with upgradeExp at 10, the button shows at 10 experience
    // and hides at 9.
    Util::SetExpandActive(btnUpgrade ? &btnUpgrade->gameObject() : nullptr, s.SoldierExp() >= s.upgradeExp);
}

void SoldierDataWindow::OnBtnUpgradeClick() {
    // Nothing is redrawn here; the level block follows when SoldierInfoUpgrade arrives.
    if (soldierInfo) soldierInfo->TryUpgrade();
}

void SoldierDataWindow::OnBtnSureClick() {
    if (!soldierInfo || !enterRoomInfo) return;
    if (soldierInfo->soldierState == SoldierState::Use) {
        // The old room is held in a local because RemoveSoldier may change CurRoomInfo, and the
        // comparison below needs the room from before. A guard in A is just removed when the
        // window is for A; when it is for B, it leaves A first and then joins B.
        RoomInfo* current = soldierInfo->CurRoomInfo;
        if (current) current->RemoveSoldier();
        if (current != enterRoomInfo) enterRoomInfo->AddSoldier(soldierInfo);
    } else {
        enterRoomInfo->AddSoldier(soldierInfo);
    }
    // Comes before closing, since OnClose drops the guard and RefreshState would then log an
    // error.
    RefreshState();
    CloseWindow();
}

}  // namespace warden
