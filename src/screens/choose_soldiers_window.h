#pragma once
// The guards for one room, opened from the room's guard button: the guard posted there
// (with its hit points, attack and a button to remove it), the owned guards to pick from,
// and the same chest advertisement as the roster.
#include "framework/base_window.h"
#include "framework/msg_args.h"
#include "framework/view_bindings.h"
#include "screens/soldier_card_list.h"
#include "screens/window_bindings.h"

#include <memory>
#include <span>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace warden {

class RoomInfo;

class ChooseSoldiersWindow : public BaseWindowWrapper<ChooseSoldiersWindow> {
public:
    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_ChooseSoldiersWindow").
    static std::span<const ViewBinding> Bindings();
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Serves this room. The room's guard button opens the window first, then calls this;
    // the list is built once both the room is known and the window has finished opening.
    void SetData(RoomInfo* _roomInfo);
    // The posted guard's card, hit points, attack and the room's name; or the empty slot.
    void RefreshHeader();
    void RefreshList();

    void OnBtnADClick();
    void OnBtnBackClick() { CloseWindow(); }
    void OnBtnRemoveClick();
    void OnFloorInfoSoldierChange(MsgArgs);
    void OnAddSoldierInfoSuccess(MsgArgs) { RefreshList(); }
    void OnSoldierInfoExpChange(MsgArgs);

    engine::Button* btnAD = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Button* btnRemove = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtHp = nullptr;
    engine::Text* txtControl = nullptr;
    engine::GameObject* curretGO = nullptr;
    engine::GameObject* cardGO = nullptr;
    std::unique_ptr<ChooseSoldierItemView> currentSoldierView;
    RoomInfo* roomInfo = nullptr;
    SoldierCardList cards;

private:
    void BindControls();
    WindowBindings bindings_;
    bool opened_ = false;
};

}  // namespace warden
