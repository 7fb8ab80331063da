/*
 * Shows the text of a defeat, which OnPreOpen pulls from EnemyMgr so that the window can be opened
 * without passing it anything.
 */
#include "screens/uprising_windows.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/util.h"
#include "uprising/enemy_mgr.h"

namespace warden {

void FightFailedWindow::InitCtrl() {
    btnClose = Util::GetChildControl<engine::Button>(&gameObject(), "Root/BG/btnClose");
    txtGold = Util::GetChildControl<engine::Text>(&gameObject(), "Root/BG/txtGold");
}

// An empty text, or no EnemyMgr yet, leaves the label as it was; SetData can still set it
// directly.
void FightFailedWindow::OnPreOpen() {
    if (EnemyMgr::HasInstance() && !EnemyMgr::Instance().lastDefeatText.empty()) SetData(EnemyMgr::Instance().lastDefeatText);
}

void FightFailedWindow::InitMsg() { bindings_.OnClick(btnClose, [this] { OnBtnCloseClick(); }); }

void FightFailedWindow::ClearMsg() { bindings_.Clear(); }

void FightFailedWindow::SetData(const std::string& des) {
    if (txtGold) txtGold->setText(des);
}

}  // namespace warden
