/*
 * Shows the text the enemy manager kept from the last defeat. OnPreOpen copies it into the label
 * through SetData, and the close button is hooked up in InitMsg and let go in ClearMsg.
 */
#include "screens/uprising_windows.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "uprising/enemy_mgr.h"

namespace warden {

std::span<const ViewBinding> FightFailedWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&FightFailedWindow::btnClose>("Root/BG/btnClose"),
        BindPath<&FightFailedWindow::txtGold>("Root/BG/txtGold"),
    };
    return kBindings;
}

void FightFailedWindow::InitCtrl() {
    Bind(this, &gameObject(), "ui/Win_FightFailedWindow", Bindings());
}

void FightFailedWindow::OnPreOpen() {
    // Without a manager or a text the label keeps what it already shows.
    if (EnemyMgr::HasInstance() && !EnemyMgr::Instance().lastDefeatText.empty()) SetData(EnemyMgr::Instance().lastDefeatText);
}

void FightFailedWindow::InitMsg() { bindings_.OnClick(btnClose, [this] { OnBtnCloseClick(); }); }

void FightFailedWindow::ClearMsg() { bindings_.Clear(); }

void FightFailedWindow::SetData(const std::string& des) {
    if (txtGold) txtGold->setText(des);
}

}  // namespace warden
