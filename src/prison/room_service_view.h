#pragma once
// What the dining room, bathroom, laundry and playground share on top of the room base:
// they create prisoners at the exit point, track the ones they own until they recycle them,
// and stand still unless the room is NORMAL. When the world switches the prisoner pool has
// already recycled every agent, and a recycled agent may serve another room at once, so the
// room lets go of its prisoners and points then and stays still until it is set up again.
#include "prison/room_service_support.h"
#include "scene/room_view.h"

#include <vector>

namespace warden {

class RoomServiceView : public RoomView {
public:
    RoomServiceView(engine::GameObject* itemGO, int kind);

    void SetData(engine::Vec3 pos, RoomInfo* roomInfo) override;
    void ClearData() override;

protected:
    // Frees every point and empties every list. The prisoners are left alone (they are
    // recycled by then), except that with `stopTweens` their pending turns and sequences
    // started by this room are stopped first.
    virtual void ReleaseAll(bool stopTweens) = 0;
    // Whether the room moves its prisoners now: NORMAL, and not left behind by a world switch.
    bool Works() const;
    // A prisoner from the pool standing in Idle at the exit point with avoidance priority
    // `navIndexValue`; nullptr when the pool has none.
    PrisonerView* CreatePrisoner(int navIndexValue);
    // Drops the prisoner from `list` and sends it back to the pool.
    static void Recycle(PrisonerView* prisoner, std::vector<PrisonerView*>& list);
    static void Forget(PrisonerView* prisoner, std::vector<PrisonerView*>& list);
    static void StopTweens(const std::vector<PrisonerView*>& list);
    // The exit point's position (the room's own when the template lacks it).
    engine::Vec3 ExitPos() const;
    // A copy of `list` to walk while sending its prisoners away edits it; one buffer per
    // room, kept for its capacity.
    const std::vector<PrisonerView*>& SnapshotOf(const std::vector<PrisonerView*>& list);

private:
    void OnWorldSwitch();

    WorldSwitchWatch watch_;
    bool leftBehind_ = false;
    std::vector<PrisonerView*> snapshot_;
};

}  // namespace warden
