#pragma once
// The details of one guard: card, level and experience, hit points, attack, both
// abilities, where it is posted, a level-up button and, when opened for a room, the button
// that assigns the guard to that room or removes it. Opened by a tap on a guard card, or by
// the roster for a guard just won ("New Guard!", no room).
#include "framework/base_window.h"
#include "framework/msg_args.h"
#include "framework/view_bindings.h"
#include "screens/window_bindings.h"

#include <span>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace warden {

class RoomInfo;
class SoldierInfo;

class SoldierDataWindow : public BaseWindowWrapper<SoldierDataWindow> {
public:
    static constexpr const char* kNewTitle = "New Guard!";
    static constexpr const char* kDetailsTitle = "Guards Details";

    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_SoldierDataWindow").
    static std::span<const ViewBinding> Bindings();
    // A guard handed out by the roster is shown from the roster's request; a card tap
    // calls SetData right after opening instead.
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Shows the guard for the room (none when the window is not about a room); `isNew`
    // selects the title.
    void SetData(SoldierInfo* _soldierInfo, RoomInfo* _roomInfo, bool isNew);
    // Assign/remove button and the post line.
    void RefreshState();
    // Name, card art, post, then the level block.
    void RefreshSoldier();
    // Abilities, hit points, attack, experience, level and the level-up button.
    void RefreshLevel();

    void OnBtnUpgradeClick();
    void OnBtnSureClick();
    void OnBtnCloseClick() { CloseWindow(); }
    void OnSoldierInfoUpgrade(MsgArgs) { RefreshLevel(); }
    void OnSoldierInfoExpChange(MsgArgs) { RefreshSoldier(); }

    engine::Text* txtTitle = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Text* txtPos = nullptr;
    engine::Text* txtHP = nullptr;
    engine::Text* txtControl = nullptr;
    engine::Text* txtAbility1 = nullptr;
    engine::Text* txtAbility2 = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnSure = nullptr;
    engine::Text* txtSure = nullptr;
    engine::Image* imgSure = nullptr;

    SoldierInfo* soldierInfo = nullptr;
    RoomInfo* enterRoomInfo = nullptr;

private:
    bool CheckSoldier() const;
    WindowBindings bindings_;
    engine::RectTransform* closeRect_ = nullptr;
    float closeX_ = 0.f;
};

}  // namespace warden
