/*
 * Runs the window that posts a guard to one room: a header for the guard now there and a list of
 * guards below it. SetData names the room and OnOpen reports that the window is ready; they may
 * come in either order, and whichever comes second builds the list. After that, messages about
 * postings, new guards and experience redraw the parts they touch. OnClose forgets the room, so
 * each opening needs its own SetData.
 */
#include "screens/choose_soldiers_window.h"

#include "actions/guard_actions.h"
#include "economy/room_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/ref_records.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "guards/soldier_mgr.h"
#include "screens/guard_chest_offer.h"

#include <string>

namespace warden {

std::span<const ViewBinding> ChooseSoldiersWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&ChooseSoldiersWindow::btnAD>("btnAD"),
        BindPath<&ChooseSoldiersWindow::btnBack>("Back"),
        BindPath<&ChooseSoldiersWindow::btnRemove>("Top/btnRemove"),
        BindPath<&ChooseSoldiersWindow::txtTitle>("Top/txtTitle"),
        BindPath<&ChooseSoldiersWindow::txtHp>("Top/Hp/txtHP"),
        BindPath<&ChooseSoldiersWindow::txtControl>("Top/Control/txtControl"),
        BindPath<&ChooseSoldiersWindow::curretGO>("Top/card/SoldierItem"),
        BindPath<&ChooseSoldiersWindow::cardGO>("Top/card/imgCard"),
        // The card list (bound by the list itself).
        CheckPath<engine::GameObject>("Top/SoldierRoot"),
    };
    return kBindings;
}

void ChooseSoldiersWindow::InitCtrl() { BindControls(); }

// Reached from both InitCtrl and SetData, so the widgets exist whichever runs first. The list's
// bound state marks the work as done and keeps it from running twice.
void ChooseSoldiersWindow::BindControls() {
    if (cards.bound()) return;
    engine::GameObject* go = &gameObject();
    Bind(this, go, "ui/Win_ChooseSoldiersWindow", Bindings());
    cards.Bind(*go, "Top/SoldierRoot");
}

void ChooseSoldiersWindow::SetData(RoomInfo* _roomInfo) {
    BindControls();
    roomInfo = _roomInfo;
    // The header needs only the room and is drawn at once; the list waits for opened_. A call
    // while the window is already open rebuilds both for the new room.
    RefreshHeader();
    if (opened_) RefreshList();
}

void ChooseSoldiersWindow::OnOpen() {
    opened_ = true;
    // Without a room there is nothing to list yet, and SetData will fill it since opened_ is now
    // true.
    if (roomInfo) RefreshList();
}

void ChooseSoldiersWindow::OnClose() {
    // The next opening must not build its list for this room before SetData names its own.
    opened_ = false;
    roomInfo = nullptr;
    BaseWindow::OnClose();
}

// Clicks and messages are all registered through bindings_, so the single Clear in ClearMsg drops
// them together. A handler added elsewhere would not be covered by it.
void ChooseSoldiersWindow::InitMsg() {
    bindings_.OnClick(btnAD, [this] { OnBtnADClick(); });
    bindings_.OnClick(btnBack, [this] { OnBtnBackClick(); });
    bindings_.OnClick(btnRemove, [this] { OnBtnRemoveClick(); });
    bindings_.OnMsg<&ChooseSoldiersWindow::OnFloorInfoSoldierChange>(SendType::FloorInfoSoldierChange, this);
    bindings_.OnMsg<&ChooseSoldiersWindow::OnAddSoldierInfoSuccess>(SendType::AddSoldierInfoSuccess, this);
    bindings_.OnMsg<&ChooseSoldiersWindow::OnSoldierInfoExpChange>(SendType::SoldierInfoExpChange, this);
}

void ChooseSoldiersWindow::ClearMsg() { bindings_.Clear(); }

// Draws one of two states: a posted guard with its numbers and the remove button, or the empty
// slot. No room at all counts as the empty slot.
void ChooseSoldiersWindow::RefreshHeader() {
    SoldierInfo* guard = roomInfo ? roomInfo->UseSoldierInfo() : nullptr;
    if (guard) {
        // Built on the first guard and then kept, because the view's constructor adds a tap
        // listener to the card and a second view would add another.
        if (!currentSoldierView && curretGO) currentSoldierView = std::make_unique<ChooseSoldierItemView>(*curretGO);
        if (currentSoldierView) currentSoldierView->SetData(guard, roomInfo, true);
        if (txtControl) txtControl->setText(std::to_string(guard->Control));
        if (txtHp) txtHp->setText(std::to_string(guard->HP()));
        // The room's display name (the generator data carries no name of its own).
        if (txtTitle) txtTitle->setText(roomInfo->roomData->refGenerator->Name);
        Util::SetExpandActive(cardGO, false);
        Util::SetExpandActive(btnRemove ? &btnRemove->gameObject() : nullptr, true);
    } else {
        if (currentSoldierView) {
            currentSoldierView->ClearData();
        } else {
            // No view exists before the first guard has been shown, so the card object from the
            // template is hidden directly.
            Util::SetExpandActive(curretGO, false);
        }
        if (txtControl) txtControl->setText("");
        if (txtHp) txtHp->setText("");
        if (txtTitle) txtTitle->setText("");
        Util::SetExpandActive(cardGO, true);
        Util::SetExpandActive(btnRemove ? &btnRemove->gameObject() : nullptr, false);
    }
}

void ChooseSoldiersWindow::RefreshList() {
    const int n = cards.Fill(roomInfo);
    // Three cards to a row, rounded up by integer division: 3 cards give 2 / 3 + 1 = 1 row, 4 give
    // 2, and 7 give 3. An empty list still gets the height of one row, as -1 / 3 is 0.
    cards.SetContentHeight(cards.RowHeight() * static_cast<float>((n - 1) / 3 + 1));
}

void ChooseSoldiersWindow::OnBtnADClick() { GuardChestOffer::Show<ChooseSoldiersWindow>(); }

void ChooseSoldiersWindow::OnBtnRemoveClick() {
    // Draws nothing itself; the window is redrawn when the FloorInfoSoldierChange message arrives.
    if (roomInfo) RemoveGuardAction(*roomInfo).Execute();
}

void ChooseSoldiersWindow::OnFloorInfoSoldierChange(MsgArgs) {
    RefreshHeader();
    // Sorted by status, a changed posting can move cards, so the list is filled again. Under other
    // orders it is enough to redraw the cards on show.
    if (SoldierMgr::Instance().GetCurSortType() == SoldierSortType::Status)
        RefreshList();
    else
        cards.RefreshShown();
}

void ChooseSoldiersWindow::OnSoldierInfoExpChange(MsgArgs) {
    cards.RefreshShown();
    if (currentSoldierView && currentSoldierView->CurSoldierInfo) currentSoldierView->Refresh();
    // Hit points and the control number belong to the header and not to the card, so they are
    // written again too.
    RefreshHeader();
}

}  // namespace warden
