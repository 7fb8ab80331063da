/*
 * Shows countdown rows, here one for the speed boost, and sizes the panel to the rows in view.
 * Bind builds the rows, Open subscribes to the boost message, and that message shows or hides the
 * row; Update then refreshes the remaining time at intervals. SizePanel counts the IsShow flags,
 * so it has to run after a row changes.
 */
#include "screens/time_panel_proxy.h"

#include "economy/room_mgr.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "framework/send.h"
#include "framework/tool_mgr.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "screens/text_if_changed.h"

namespace warden {

std::span<const ViewBinding> TimeProgressView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&TimeProgressView::imgIcon>("Icon"),
        BindPath<&TimeProgressView::txtTime>("Text"),
    };
    return kBindings;
}

TimeProgressView::TimeProgressView(engine::GameObject* itemGO, FlyRewardType type) : ItemGO(itemGO), FLyType(type) {
    Bind(this, itemGO, "TimeProgress/Boost", Bindings());
    Util::SetExpandActive(ItemGO, false);
}

void TimeProgressView::Refresh() {
    const int remaining = FLyType == FlyRewardType::Boost ? RoomMgr::Instance().GetBoostTime() : 0;
    // The text is formatted again only when the number of seconds changes, however often Refresh
    // runs.
    if (remaining == shownSeconds_) return;
    shownSeconds_ = remaining;
    SetTextIfChanged(txtTime, ToolMgr::GetTimeDesc(static_cast<float>(remaining), true));
}

void TimeProgressView::SetShow(bool show) {
    IsShow = show;
    Util::SetExpandActive(ItemGO, show);
}

std::span<const ViewBinding> TimePanelProxy::Bindings() {
    static constexpr ViewBinding kBindings[] = {BindPath<&TimePanelProxy::boostGO_>("Boost")};
    return kBindings;
}

void TimePanelProxy::Bind(engine::GameObject* panel) {
    go_ = panel;
    viewList.clear();
    // A null panel leaves go_ null and the list empty, so Open and Update do nothing.
    if (!panel) return;
    rectTr = panel->GetComponent<engine::RectTransform>();
    gridLayout = panel->GetComponent<engine::GridLayoutGroup>();
    warden::Bind(this, panel, "Root/TimeProgress", Bindings());
    if (boostGO_) viewList.emplace_back(boostGO_, FlyRewardType::Boost);
}

void TimePanelProxy::Open() {
    if (!go_) return;
    SizePanel();
    // The flag keeps a second Open from registering the handler again before Detach has run.
    if (!registered_) {
        Send::RegisterMsg(SendType::SpeedBoostOpen, BroadcastCallBack::Bind<&TimePanelProxy::OnSpeedBoostOpen>(this));
        registered_ = true;
    }
    Util::SetExpandActive(go_, true);
}

void TimePanelProxy::Close() {
    Detach();
    Util::SetExpandActive(go_, false);
}

void TimePanelProxy::Detach() {
    if (registered_ && Send::HasInstance())
        Send::UnregisterMsg(SendType::SpeedBoostOpen, BroadcastCallBack::Bind<&TimePanelProxy::OnSpeedBoostOpen>(this));
    registered_ = false;
}

void TimePanelProxy::OnSpeedBoostOpen(MsgArgs args) {
    const bool running = Arg<bool>(args, 0);
    if (TimeProgressView* row = RowOf(FlyRewardType::Boost)) {
        row->IsShow = running;
        // The time is refreshed before the row is shown, so it does not appear with an old value.
        row->Refresh();
        row->SetShow(running);
    }
    SizePanel();
}

void TimePanelProxy::Update() {
    if (!go_ || !go_->activeInHierarchy()) return;
    curTime += engine::Time::deltaTime();
    if (curTime < refreshTime) return;
    // Restarting from 0 drops any overshoot, so refreshes are at least refreshTime apart.
    curTime = 0.f;
    for (TimeProgressView& row : viewList) row.Refresh();
}

void TimePanelProxy::SizePanel() {
    int count = 0;
    for (const TimeProgressView& row : viewList)
        if (row.IsShow) ++count;
    if (count == activeCount) return;
    activeCount = count;
    if (!rectTr || !gridLayout) return;
    // For example, cells 40 high with a spacing of 10 give a height of 50 for one row and 0 for
    // none.
    rectTr->sizeDelta.y = (gridLayout->cellSize.y + gridLayout->spacing.y) * static_cast<float>(count);
}

// The pointer refers into viewList, so it holds only until Bind rebuilds the list. It is null when
// no row of that type was made.
TimeProgressView* TimePanelProxy::RowOf(FlyRewardType type) {
    for (TimeProgressView& row : viewList)
        if (row.FLyType == type) return &row;
    return nullptr;
}

}  // namespace warden
