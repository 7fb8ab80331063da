#pragma once
// The dining room, bathroom, laundry and playground on their real templates: world 1 with
// the ten room kinds (room index = kind), the prison fixture's frame, and small helpers to
// read where prisoners are headed and to fight in a room.
#include "../prison/prison_test_support.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace warden::testing {

class ServiceRoomTest : public PrisonTest {
protected:
    // Room `kind` built stand-alone at `level`, the only room of the prison that runs.
    template <typename T>
    T* Build(int kind, int level, std::initializer_list<const char*> removed = {}) {
        AddTenRooms();
        StoreRoom(kind, level);
        StartPrison(false);
        return BuildView<T>(kind, removed);
    }
    // The fight as the model starts and ends it (the stand-alone view gets the hook directly).
    void StartFight(int kind) {
        Room(kind)->SetState(ROOM_STATE::FIGHT);
        custom->RoomStartFight();
    }
    void EndFight(int kind) {
        Room(kind)->SetState(ROOM_STATE::NORMAL);
        custom->RoomCompleteFight();
    }
    static void Upgrade(int kind, int level, RoomView& view) {
        RoomData& data = *Room(kind)->roomData;
        data.Upgrade(level - data.GetUpgradeTime());
        view.RefreshRoomLevel();
    }

    static float FloorDistance(engine::Vec3 a, engine::Vec3 b) {
        engine::Vec3 d = a - b;
        d.y = 0.f;
        return d.Length();
    }
    static bool HeadsTo(const PrisonerView* p, const engine::Transform* t) {
        return t && FloorDistance(p->targetPos, t->position()) < 1e-3f;
    }
    static bool Recycled(const PrisonerView* p) {
        const auto& spare = PrisonerMgr::Instance().WaitViewList;
        return p->State == PrisonerState::None && !p->ItemGO->activeSelf() &&
               std::find(spare.begin(), spare.end(), p) != spare.end();
    }
    template <typename T>
    static bool Contains(const std::vector<T*>& list, const T* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

}  // namespace warden::testing
