/*
 * Runs one room's guard seat on top of its button object. The constructor caches the components,
 * hooks the tap and applies the lock state; ShowSoldier and HideSoldier swap portrait and figure,
 * and SetTipAnim plays the hint while the seat is empty. shownSoldier_ and itemView carry the
 * state between these calls. roomInfo is set from outside, and a tap hands it to the guard choice
 * window.
 */
#include "scene/soldier_click_proxy.h"

#include "economy/room_mgr.h"
#include "fight/soldier_view.h"
#include "fight/soldier_view_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/dotnet_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "framework/window_mgr.h"
#include "guards/soldier_info.h"
#include "screens/choose_soldiers_window.h"
#include "screens/text_if_changed.h"

namespace warden {

std::span<const ViewBinding> SoldierClickProxy::Bindings() {
    // Static storage keeps the returned span valid after the call.
    static constexpr ViewBinding kBindings[] = {BindPath<&SoldierClickProxy::headGO_>("head")};
    return kBindings;
}

SoldierClickProxy::SoldierClickProxy(engine::GameObject* itemGO, engine::Transform* soldierPosTR, engine::Text* label)
    : ItemGO(itemGO), SoldierPosTR(soldierPosTR), label_(label) {
    if (!itemGO) return;
    alive_ = itemGO->lifeToken();
    btnClick = itemGO->GetComponent<engine::Button>();
    imgHead = itemGO->GetComponent<engine::Image>();
    if (btnClick) clickId_ = btnClick->AddListener([this] { OnBtnClick(); });
    Bind(this, itemGO, "WorldChange/RoomUI/RoomView/btnManager", Bindings());
    // headGO_ is filled by Bind, so this lookup has to follow it.
    if (headGO_) animSoldier = headGO_->GetComponent<engine::Animator>();
    Refresh();
}

SoldierClickProxy::~SoldierClickProxy() {
    // The life token is tested before ItemGO is read, because the scene object may already be
    // freed and the pointer would dangle.
    if (btnClick && !alive_.expired() && !ItemGO->destroyed()) btnClick->RemoveListener(clickId_);
}

std::string SoldierClickProxy::SeatLabel(bool guardsUnlocked) {
    // Guards are handed out when the shown world has this many rooms open.
    return guardsUnlocked ? std::string("GUARD") : engine::Format("Guards from room {0}", RoomMgr::rewardRoomLevel);
}

void SoldierClickProxy::Refresh() {
    const bool unlocked = RoomMgr::Instance().IsUnlcokSolider();
    SetTextIfChanged(label_, SeatLabel(unlocked));
    if (btnClick) btnClick->setEnabled(unlocked);
    // Until guards are handed out the seat is shown dimmed.
    if (auto* group = ItemGO ? ItemGO->GetComponent<engine::CanvasGroup>() : nullptr) group->alpha = unlocked ? 1.f : 0.4f;
}

void SoldierClickProxy::ShowSoldier(SoldierInfo* soldierInfo) {
    if (!soldierInfo) return;
    // Runs before shownSoldier_ changes: RecycleFigure compares the figure's guard with it, so
    // with another guard already stored the old figure would be left standing.
    RecycleFigure();
    shownSoldier_ = soldierInfo;
    Util::SetSprite(imgHead, "head_" + soldierInfo->GetSoldierName(), "UI", false);
    if (SoldierViewMgr::HasInstance()) itemView = SoldierViewMgr::Instance().CreateView(soldierInfo, SoldierPosTR);
    Util::SetExpandActive(headGO_, false);
}

void SoldierClickProxy::HideSoldier() {
    Util::SetSprite(imgHead, "head_empty", "UI", false);
    RecycleFigure();
    shownSoldier_ = nullptr;
}

void SoldierClickProxy::ForgetFigure() { itemView = nullptr; }

void SoldierClickProxy::RecycleFigure() {
    // Only a figure still standing at this post for the guard shown here: one released
    // meanwhile (a world change) may already serve another room.
    if (itemView && itemView->IsBound() && itemView->CurSoldierInfo == shownSoldier_ &&
        itemView->parentTR == SoldierPosTR)
        itemView->ClearData();
    // The pointer is dropped even when the figure was not released, since it then belongs
    // elsewhere.
    ForgetFigure();
}

bool SoldierClickProxy::IsTipActive() const { return headGO_ && headGO_->activeSelf(); }

void SoldierClickProxy::SetTipAnim(bool isShow) {
    // Both are tested because ForgetFigure clears only itemView: a guard can still hold the seat
    // without a figure, and the hint must stay off.
    const bool active = itemView == nullptr && shownSoldier_ == nullptr;
    Util::SetExpandActive(headGO_, active);
    if (!active || !animSoldier) return;
    // Clears the previous trigger so that one not yet consumed cannot compete with the new one.
    animSoldier->ResetTrigger(lastAnim);
    lastAnim = isShow ? "Show" : "Idle";
    animSoldier->SetTrigger(lastAnim);
}

void SoldierClickProxy::OnBtnClick() {
    // The method is public, so the lock is checked here as well as through the button's enabled
    // state.
    if (!RoomMgr::Instance().IsUnlcokSolider()) return;
    WindowMgr::Instance().OpenWindow<ChooseSoldiersWindow>();
    if (ChooseSoldiersWindow* window = ChooseSoldiersWindow::Instance()) window->SetData(roomInfo);
}

}  // namespace warden
