#pragma once
// The guard button of one room (the panel's "btnManager"): the portrait of the room's guard
// or the empty seat, the hint on its "head" child that invites the player to post a free
// guard, the label under the seat, and the tap that opens the guard choice window for the room.
#include "framework/view_bindings.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace warden {

class RoomInfo;
class SoldierInfo;
class SoldierView;

class SoldierClickProxy {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    // `label` is the text under the seat (may be missing).
    SoldierClickProxy(engine::GameObject* itemGO, engine::Transform* soldierPosTR, engine::Text* label = nullptr);
    ~SoldierClickProxy();
    SoldierClickProxy(const SoldierClickProxy&) = delete;
    SoldierClickProxy& operator=(const SoldierClickProxy&) = delete;

    // What the label under the seat says: "GUARD" once guards are handed out, before that
    // the room whose unlock brings them ("Guards from room 4").
    static std::string SeatLabel(bool guardsUnlocked);

    // Enabled exactly while the guard feature is unlocked.
    void Refresh();
    void ShowSoldier(SoldierInfo* soldierInfo);
    void HideSoldier();
    // The hint plays "Show" (flag set) or "Idle", and only while no guard is shown.
    void SetTipAnim(bool isShow);
    void OnBtnClick();
    // The figure was recycled elsewhere (a world change): forget it without touching it.
    void ForgetFigure();
    // Releases the figure shown at this post (the guard view's ClearData) and forgets it.
    void RecycleFigure();

    SoldierInfo* ShownSoldier() const { return shownSoldier_; }
    bool IsTipActive() const;

    engine::GameObject* ItemGO = nullptr;
    engine::Button* btnClick = nullptr;
    engine::Image* imgHead = nullptr;
    engine::Transform* SoldierPosTR = nullptr;
    RoomInfo* roomInfo = nullptr;
    // The guard figure standing at the post; made by the guard view manager.
    SoldierView* itemView = nullptr;
    engine::Animator* animSoldier = nullptr;
    std::string lastAnim = "Idle";

private:
    engine::GameObject* headGO_ = nullptr;
    engine::Text* label_ = nullptr;
    SoldierInfo* shownSoldier_ = nullptr;
    std::uint64_t clickId_ = 0;
    // Expires when the button's object is freed (the scene may go first at shutdown).
    std::weak_ptr<const void> alive_;
};

}  // namespace warden
