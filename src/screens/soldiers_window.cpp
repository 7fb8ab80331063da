/*
 * Shows the owned guards as a card grid and keeps it current through messages. Opening the window
 * or gaining a guard rebuilds the list and its height, while an experience change only refreshes
 * the cards already shown and so leaves the scroll position alone.
 */
#include "screens/soldiers_window.h"

#include "engine/ui/button.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "screens/guard_chest_offer.h"

namespace warden {

std::span<const ViewBinding> SoldiersWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&SoldiersWindow::btnAdd>("Root/btnGet"),
        BindPath<&SoldiersWindow::btnClose>("Root/BG/btnClose"),
        // The card list (bound by the list itself).
        CheckPath<engine::GameObject>("Root/SoldierBG/SoldierRoot"),
    };
    return kBindings;
}

void SoldiersWindow::InitCtrl() {
    // A bound list means the paths were already resolved, so a repeated call does nothing.
    if (cards.bound()) return;
    Bind(this, &gameObject(), "ui/Win_SoldiersWindow", Bindings());
    cards.Bind(gameObject(), "Root/SoldierBG/SoldierRoot");
}

void SoldiersWindow::OnOpen() { RefreshList(); }

void SoldiersWindow::InitMsg() {
    bindings_.OnClick(btnAdd, [this] { OnBtnAddClick(); });
    bindings_.OnClick(btnClose, [this] { OnBtnCloseClick(); });
    bindings_.OnMsg<&SoldiersWindow::OnAddSoldierInfoSuccess>(SendType::AddSoldierInfoSuccess, this);
    bindings_.OnMsg<&SoldiersWindow::OnSoldierInfoExpChange>(SendType::SoldierInfoExpChange, this);
}

void SoldiersWindow::ClearMsg() { bindings_.Clear(); }

void SoldiersWindow::RefreshList() {
    const int n = cards.Fill(nullptr);
    // Three cards to a row, plus one spare row: 3 guards give 0 + 2 = 2 rows, 4 give 1 + 2 = 3.
    // With no guards, -1 / 3 truncates to 0 and 2 rows remain.
    cards.SetContentHeight(kContentTop + cards.RowHeight() * static_cast<float>((n - 1) / 3 + 2));
}

void SoldiersWindow::OnBtnAddClick() { GuardChestOffer::Show<SoldiersWindow>(); }

}  // namespace warden
