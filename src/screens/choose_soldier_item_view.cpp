/*
 * Drives one guard card: it finds the widgets, fills them from a SoldierInfo and opens the details
 * window on a tap. SetData stores the guard and the room and writes the name and picture, then
 * leaves the changing parts to Refresh, which can also be called alone later. ClearData lets go of
 * the guard and hides the card, and a later SetData puts the same card back to use.
 */
#include "screens/choose_soldier_item_view.h"

#include "actions/guard_actions.h"
#include "engine/core/dotnet_format.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "framework/window_mgr.h"
#include "guards/soldier_info.h"
#include "screens/soldier_data_window.h"

#include <string>

namespace warden {

std::span<const ViewBinding> ChooseSoldierItemView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&ChooseSoldierItemView::txtName>("txtName"),
        BindPath<&ChooseSoldierItemView::txtLevel>("Lv/Text"),
        BindPath<&ChooseSoldierItemView::imgFill>("Lv/Lv"),
        BindPath<&ChooseSoldierItemView::workGO>("txtWork"),
        BindPath<&ChooseSoldierItemView::txtWorking>("txtWork/Text"),
        BindPath<&ChooseSoldierItemView::upgradeTipGO>("UpgradeTip"),
    };
    return kBindings;
}

ChooseSoldierItemView::ChooseSoldierItemView(engine::GameObject& card) : ItemGO(&card), Trans(&card.transform()) {
    // The button and the picture sit on the card's root object; the bound paths cover its
    // children.
    btn = card.GetComponent<engine::Button>();
    imgIcon = card.GetComponent<engine::Image>();
    Bind(this, &card, "SoldierItem", Bindings());
    // The listener holds this object's address, so the view must stay in place and outlive the
    // card's taps. That is also why it cannot be copied.
    if (btn) btn->AddListener([this] { OnBtnClick(); });
}

void ChooseSoldierItemView::SetData(SoldierInfo* _soldierInfo, RoomInfo* _enterFloorInfo, bool _isCard) {
    CurSoldierInfo = _soldierInfo;
    EnterFloorInfo = _enterFloorInfo;
    isCard = _isCard;
    if (CurSoldierInfo) {
        if (txtName) txtName->setText(CurSoldierInfo->CurRefSoldier->Name);
        // The picture is picked by guard id: id 7 loads the sprite "soldier7".
        Util::SetSprite(imgIcon, engine::Format("soldier{0}", CurSoldierInfo->SoldierID()), "UI", false);
    }
    Refresh();
    Util::SetExpandActive(ItemGO, true);
}

void ChooseSoldierItemView::Refresh() {
    if (!CurSoldierInfo) return;
    const SoldierInfo& s = *CurSoldierInfo;
    // The hint follows the promote action's own Query, so the card keeps no second copy of its
    // conditions.
    Util::SetExpandActive(upgradeTipGO, PromoteGuardAction(CurSoldierInfo).Query().ok());
    if (txtLevel) txtLevel->setText("Lv." + std::to_string(s.SoldierLevel()));
    if (imgFill) imgFill->fillAmount = s.GetExpFill();
    // The current-guard card is held back by isCard even when its guard is posted.
    const bool working = !isCard && s.soldierState == SoldierState::Use;
    Util::SetExpandActive(workGO, working);
    if (working && txtWorking) {
        // Written over the old text: the lists refresh their cards at every level-up and
        // experience change.
        txtWorking->text.assign("Locate\n");
        // Adds the place behind the "Locate" line, so it has to follow the assign, which wipes the
        // previous place.
        s.AppendPos(txtWorking->text);
    }
}

void ChooseSoldierItemView::ClearData() {
    CurSoldierInfo = nullptr;
    Util::SetExpandActive(ItemGO, false);
}

void ChooseSoldierItemView::OnBtnClick() {
    if (!CurSoldierInfo) {
        engine::Log::Error("SoldierInfo is null!");
        return;
    }
    // The window is opened first because Instance() is asked for it right after; if there is still
    // none, the tap ends without passing on the guard.
    WindowMgr::Instance().OpenWindow<SoldierDataWindow>();
    if (SoldierDataWindow* window = SoldierDataWindow::Instance()) window->SetData(CurSoldierInfo, EnterFloorInfo, false);
}

}  // namespace warden
