#pragma once
// Pieces the dining room, bathroom, laundry and playground share: turning a prisoner to a
// facing, the uniform choice of a free usable point, and the watch on world switches after
// which a room must forget its recycled prisoners.
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/msg_args.h"
#include "prison/prisoner_nav_index.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace warden {

class PrisonerView;
class RoomInfo;

// A room moves its agents only while it is NORMAL.
bool RoomIsNormal(const RoomInfo* roomInfo);

// The local Euler angles that give the prisoner the world facing `worldEuler` under its
// parent (prisoners turn by their local rotation).
engine::Vec3 LocalFacing(const PrisonerView& prisoner, engine::Vec3 worldEuler);
// The same for the world facing of `to`.
engine::Vec3 LocalFacing(const PrisonerView& prisoner, const engine::Transform& to);
// Stops every turn, slide and sequence running on the prisoner: once a room lets a prisoner
// go (to the pool, or running from a fight), none of its pending steps may touch it.
void StopPrisonerTweens(PrisonerView& prisoner);

// Takes a point chosen uniformly among the free ones that `usable` accepts out of the free
// list; nullptr when there is none.
template <typename Point, typename Usable>
Point* TakeRandomFree(std::vector<Point*>& freeList, Usable usable) {
    int count = 0;
    for (Point* p : freeList)
        if (usable(*p)) ++count;
    if (count == 0) return nullptr;
    int pick = engine::Random::Range(0, count);
    for (auto it = freeList.begin(); it != freeList.end(); ++it) {
        if (!usable(**it)) continue;
        if (pick-- == 0) {
            Point* taken = *it;
            freeList.erase(it);
            return taken;
        }
    }
    return nullptr;
}

// Puts a point back on the free list (once).
template <typename Point>
void PutBackFree(std::vector<Point*>& freeList, Point* point) {
    for (Point* p : freeList)
        if (p == point) return;
    freeList.push_back(point);
}

// Calls back when the world switches (HideAllView): the prisoner pool has recycled every
// agent then, and recycled agents serve other rooms at once.
class WorldSwitchWatch {
public:
    explicit WorldSwitchWatch(std::function<void()> onHideAll) : onHideAll_(std::move(onHideAll)) {}
    ~WorldSwitchWatch();
    WorldSwitchWatch(const WorldSwitchWatch&) = delete;
    WorldSwitchWatch& operator=(const WorldSwitchWatch&) = delete;

    void Watch();
    void Unwatch();

private:
    void OnHideAllView(MsgArgs);

    std::function<void()> onHideAll_;
    bool watching_ = false;
};

}  // namespace warden
