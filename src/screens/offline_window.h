#pragma once
// The offline earnings on return: the time away and the amount, paid once, either as it is
// (collect) or tripled after a rewarded advertisement.
#include "framework/base_window.h"
#include "framework/view_bindings.h"

#include <cstdint>
#include <span>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace warden {

class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
public:
    static constexpr int kAdRewardMul = 3;

    // Shows "h:mm:ss" of the time away and the abbreviated amount on offer.
    void SetData(std::int64_t seconds, double gold);

    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_OfflineWindow").
    static std::span<const ViewBinding> Bindings();
    // However the window closes, the amount is forgotten, so it is paid at most once.
    void OnPreClose() override;
    // The back key collects the plain amount rather than dropping it.
    void OnBackKey() override { OnBtnCollectClick(); }
    void OnBtnCollectClick();
    void OnBtnAdClick();

    double offlineGold = 0.0;
    engine::Button* btnAd = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtGold = nullptr;

private:
    void Pay(double gold);

    engine::GameObject* imgCoinGO_ = nullptr;
};

}  // namespace warden
