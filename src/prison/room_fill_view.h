#pragma once
// What the bathroom and the laundry share: a set of points (showers, machines) with a list of
// free ones, and a fill rule. InitRole creates prisoners while the loop index stays below
// min(tier + 2 - busy, maxPerLoop), the count worked out again before each creation; it runs
// at set-up (twice: once inside the base's level refresh, once after), on unlock and level
// changes, and every 12 s while the room works.
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/util.h"
#include "prison/room_service_view.h"
#include "prison/figure_list.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace warden {

class PrisonerView;

template <typename Point>
class RoomFillView : public RoomServiceView {
public:
    static constexpr float kCreateTime = 12.f;

    RoomFillView(engine::GameObject* itemGO, int kind, int maxPerLoop)
        : RoomServiceView(itemGO, kind), maxPerLoop_(maxPerLoop) {}

    void SetData(engine::Vec3 pos, RoomInfo* info) override {
        RoomServiceView::SetData(pos, info);
        InitRole();
    }

    void Update() override {
        if (!Works()) return;
        curCreateTime += engine::Time::deltaTime();
        if (curCreateTime >= CreateTime) {
            curCreateTime = 0.f;
            InitRole();
        }
        for (size_t i = 0; i < pointList.size(); ++i) pointList[i]->Update();
    }

    void InitRole() override {
        if (!Works()) return;
        const int tier = LevelTier(*roomInfo);
        for (int i = 0; i < std::min(tier + 2 - BusyCount(), maxPerLoop_); ++i) CreateOne();
    }

    // Points taken now (not on the free list).
    int BusyCount() const { return static_cast<int>(pointList.size()) - static_cast<int>(freePointList.size()); }

    std::vector<std::unique_ptr<Point>> pointList;
    std::vector<Point*> freePointList;
    std::vector<PrisonerView*> tempPrisonerList = ReservedFigureList();
    float CreateTime = kCreateTime;
    float curCreateTime = 0.f;
    engine::Vec3 angle{0.f, -90.f, 0.f};

protected:
    // Wraps every child of `folder` (none when it is missing) in a point of `points`, all of
    // them free.
    template <typename P, typename Owner>
    static void CollectPoints(engine::Transform* folder, Owner* owner, std::vector<std::unique_ptr<P>>& points,
                              std::vector<P*>& freePoints) {
        if (!folder) return;
        engine::Transform& t = *folder;
        for (int i = 0; i < t.childCount(); ++i) {
            points.push_back(std::make_unique<P>(&t.GetChild(i)->gameObject(), owner));
            freePoints.push_back(points.back().get());
        }
    }
    // One prisoner to a free usable point, if there is one.
    virtual void CreateOne() = 0;

private:
    int maxPerLoop_;
};

}  // namespace warden
