#pragma once
// Builds the room views of the shown world (its unlocked rooms and the next one), places
// them in the stack, keeps released views for reuse by rooms of the same kind, steps them
// every frame and routes the model's messages to the right view and panel.
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace warden {

class RoomInfo;
class RoomView;
class WorldView;

class RoomViewMgr : public Singleton<RoomViewMgr> {
public:
    static constexpr float StartPos = -4.f;
    static constexpr float AddPos = -5.6f;
    static constexpr const char* kPoolPath = "Room";

    RoomViewMgr();
    ~RoomViewMgr() override;

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();
    void Update();

    // Template name of a room kind: "Room_{kind}".
    static std::string TemplateName(int kind);
    // Local X of a room of that kind in its world's stack.
    static float StackX(int kind) { return StartPos + AddPos * static_cast<float>(kind - 1); }

    // Makes the view class of a room kind (1..10) around its scene object; nullptr for a
    // kind it does not know.
    using ViewMaker = std::unique_ptr<RoomView> (*)(int kind, engine::GameObject* itemGO);
    // The start-up code names the room kinds' classes here (once per process); until it does,
    // every kind shows as a plain room view.
    static void SetViewMaker(ViewMaker maker) { viewMaker_ = maker ? maker : &PlainView; }

    RoomView* GetUseRoomViewFromInfo(const RoomInfo* roomInfo) const;
    // Builds the shown world's views (unlocked rooms and the next), then RefreshCamera.
    void InitView();
    // A view for the room in that world: a spare of the same kind, else a new one.
    RoomView* CreateRoomView(RoomInfo* roomInfo, WorldView* worldView);
    // A view let go by its world: out of use, into the spare list (once).
    void Release(RoomView* view);

    const std::vector<RoomView*>& roomUseViewList() const { return roomUseViewList_; }
    const std::vector<RoomView*>& roomWaitViewList() const { return roomWaitViewList_; }

    void OnCreateAddGoldTip(MsgArgs args);
    void OnRoomProductTimeChange(MsgArgs args);
    void OnUpgradePriceChange(MsgArgs args);
    void OnBarrierStateChange(MsgArgs args);
    void OnUpgradeRoomLevel(MsgArgs args);
    void OnRoomStateChange(MsgArgs args);
    void OnCreateNewRoomView(MsgArgs args);
    void OnCreateNewWorldRoom(MsgArgs);
    void OnRoomBarrierTimeChange(MsgArgs args);
    void OnUnlockNewRoom(MsgArgs args);
    void OnFloorInfoSoldierChange(MsgArgs args);
    void OnRoomStartFight(MsgArgs args);
    void OnRoomCompleteFight(MsgArgs args);
    void OnTeachTypeChange(MsgArgs);
    void OnGoldChange(MsgArgs);
    void OnShowUpgradeTip(MsgArgs args);
    void OnAddSoldierInfoSuccess(MsgArgs args);
    void OnSpeedBoostOpen(MsgArgs);

private:
    static std::unique_ptr<RoomView> PlainView(int kind, engine::GameObject* itemGO);
    static inline ViewMaker viewMaker_ = &PlainView;

    // The view in use of the message's first argument, or nullptr.
    RoomView* ViewOf(MsgArgs args) const;

    std::vector<std::unique_ptr<RoomView>> owned_;
    std::vector<RoomView*> roomUseViewList_;
    std::vector<RoomView*> roomWaitViewList_;
};

}  // namespace warden
