#pragma once
// The roster of owned guards, opened from the main screen's guards button: a grid of guard
// cards (tap for details) and a rewarded advertisement for a set of chests.
#include "framework/base_window.h"
#include "framework/msg_args.h"
#include "framework/view_bindings.h"
#include "screens/soldier_card_list.h"
#include "screens/window_bindings.h"

#include <span>

namespace engine {
class Button;
}  // namespace engine

namespace warden {

class SoldiersWindow : public BaseWindowWrapper<SoldiersWindow> {
public:
    // Height above the cards' rows that the roster's content keeps.
    static constexpr float kContentTop = 368.64f;

    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_SoldiersWindow").
    static std::span<const ViewBinding> Bindings();
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Rebinds the cards to the owned guards and sizes the content.
    void RefreshList();
    void OnBtnAddClick();
    void OnBtnCloseClick() { CloseWindow(); }
    void OnAddSoldierInfoSuccess(MsgArgs) { RefreshList(); }
    void OnSoldierInfoExpChange(MsgArgs) { cards.RefreshShown(); }

    engine::Button* btnAdd = nullptr;
    engine::Button* btnClose = nullptr;
    SoldierCardList cards;

private:
    WindowBindings bindings_;
};

}  // namespace warden
