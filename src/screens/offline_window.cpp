/*
 * Shows the gold earned while away and pays it through one path, Pay, whichever button was tapped.
 * SetData stores the amount in offlineGold, the buttons read it from there, and OnPreClose sets it
 * back to zero.
 */
#include "screens/offline_window.h"

#include "actions/bonus_actions.h"
#include "engine/core/dotnet_format.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/tool_mgr.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "screens/coin_flight_view.h"
#include "services/ad_manager.h"

namespace warden {

std::span<const ViewBinding> OfflineWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&OfflineWindow::btnAd>("Root/btnAd"),
        BindPath<&OfflineWindow::btnCollect>("Root/btnCollect"),
        BindPath<&OfflineWindow::txtTime>("Root/txtTime"),
        BindPath<&OfflineWindow::txtGold>("Root/Reward/txtGold"),
        // Where collected coins fly from.
        BindPath<&OfflineWindow::imgCoinGO_>("Root/Reward/imgCoin"),
    };
    return kBindings;
}

void OfflineWindow::InitCtrl() {
    Bind(this, &gameObject(), "ui/Win_OfflineWindow", Bindings());
    if (btnAd) btnAd->AddListener([this] { OnBtnAdClick(); });
    if (btnCollect) btnCollect->AddListener([this] { OnBtnCollectClick(); });
}

void OfflineWindow::SetData(std::int64_t seconds, double gold) {
    offlineGold = gold;
    // For 3725 seconds: 1 hour, (3725 - 3600) / 60 = 2 minutes and 3725 % 60 = 5 seconds, shown as
    // "1:02:05". Hours do not wrap into days, so 90000 seconds shows "25:00:00".
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds - hours * 3600) / 60;
    const std::int64_t secs = seconds % 60;
    if (txtTime) txtTime->setText(engine::Format("{0}:{1:D2}:{2:D2}", hours, minutes, secs));
    if (txtGold) txtGold->setText(ToolMgr::ACNum(gold, false, 3));
}

void OfflineWindow::OnPreClose() { offlineGold = 0.0; }

void OfflineWindow::Pay(double gold) {
    // A second tap during the close, or an advertisement finishing after it, pays nothing.
    const CollectOfflineEarningsAction collect(gold, hasOpen);
    if (!collect.Query()) return;
    // The coins start before CloseWindow, while the image they fly from still belongs to an open
    // window.
    if (CoinFlightView* coins = CoinFlightView::Instance(); coins && gold > 0.0)
        coins->LaunchFrom(imgCoinGO_);
    collect.Execute();
    CloseWindow();
}

void OfflineWindow::OnBtnCollectClick() { Pay(offlineGold); }

void OfflineWindow::OnBtnAdClick() {
    // The product is computed when the reward arrives, not at the tap, so a window closed in
    // between offers 0. An amount of 200 pays 600.
    AdManager::Instance().ShowRewardAD("offline", [this] { Pay(offlineGold * kAdRewardMul); }, nullptr);
}

}  // namespace warden
