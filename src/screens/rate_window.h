#pragma once
// The rating prompt: "Yes" asks the platform for its rating prompt and closes, "No" closes.
#include "framework/base_window.h"
#include "framework/view_bindings.h"

#include <span>

namespace engine {
class Button;
}  // namespace engine

namespace warden {

class RateWindow : public BaseWindowWrapper<RateWindow> {
public:
    static constexpr const char* kBtnYesPath = "Root/BG/btnYes";
    static constexpr const char* kBtnNoPath = "Root/BG/btnNo";

    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_RateWindow"); a missing button is logged.
    static std::span<const ViewBinding> Bindings();
    void OnBtnYesClick();
    void OnBtnNoClick();

    engine::Button* btnYes() const { return btnYes_; }
    engine::Button* btnNo() const { return btnNo_; }

private:
    engine::Button* btnYes_ = nullptr;
    engine::Button* btnNo_ = nullptr;
};

}  // namespace warden
