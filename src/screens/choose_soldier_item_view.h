#pragma once
// One guard card of the guard lists (and the current-guard card of the room list): the
// guard's card art, name, level with its experience bar, where it works, and the level-up
// hint. A tap opens the guard's details for the list's room.
#include "framework/view_bindings.h"

#include <cstdint>
#include <span>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace warden {

class RoomInfo;
class SoldierInfo;

class ChooseSoldierItemView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    // Binds the card's widgets and adds its tap listener (once, for the card's life).
    explicit ChooseSoldierItemView(engine::GameObject& card);
    ChooseSoldierItemView(const ChooseSoldierItemView&) = delete;
    ChooseSoldierItemView& operator=(const ChooseSoldierItemView&) = delete;

    // Shows the guard for the room the list serves (none for the roster); `isCard` marks
    // the current-guard card, which never shows where the guard works.
    void SetData(SoldierInfo* _soldierInfo, RoomInfo* _enterFloorInfo, bool _isCard);
    // Level, experience, level-up hint and post of the guard shown (nothing when free).
    void Refresh();
    // Forgets the guard and hides the card.
    void ClearData();
    void OnBtnClick();

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    SoldierInfo* CurSoldierInfo = nullptr;
    engine::Button* btn = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Image* imgFill = nullptr;
    engine::GameObject* workGO = nullptr;
    engine::Text* txtWorking = nullptr;
    engine::GameObject* upgradeTipGO = nullptr;
    RoomInfo* EnterFloorInfo = nullptr;
    bool isCard = false;
};

}  // namespace warden
