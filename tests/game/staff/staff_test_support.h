#pragma once
// The staff rooms on the shipped room templates: world 1 with the ten room kinds, all of
// them unlocked, and the staff figures stepped after the room views as the frame loop does.
#include "../scene/scene_test_support.h"

#include "engine/core/random.h"
#include "engine/nav/nav_components.h"
#include "staff/room_staff_view.h"
#include "staff/staff_cleaner_view.h"
#include "staff/staff_view.h"
#include "staff/staff_view_mgr.h"

#include <functional>
#include <string>

namespace warden::testing {

class StaffTest : public SceneTest {
protected:
    // Room indices (= kinds) of the staff rooms.
    static constexpr int kKitchen = 4;
    static constexpr int kInfirmary = 9;
    static constexpr int kGuardRoom = 10;
    static constexpr float kDt = 1.f / 30.f;

    void SetUp() override {
        SceneTest::SetUp();
        engine::RegisterNavComponents();
        engine::Random::Seed(20240611);
    }

    // Every room of world 1 unlocked; `levels` sets a room's level (by index) before the
    // views are built.
    void StartStaffScene(std::initializer_list<std::pair<int, int>> levels = {}) {
        AddTenRooms();
        StoreUnlocked(1, 10);
        for (auto [index, level] : levels) LocalSave::SetInt("RoomUpgradeTime_" + std::to_string(index), level);
        StartEconomy();
        StaffViewMgr::Instance().Init();
        RoomViewMgr::Instance().Init();
        CameraViewMgr::Instance().Init();
    }

    void StaffFrame(float dt = kDt) {
        SceneFrame(dt);
        StaffViewMgr::Instance().Update();
    }
    void RunStaff(float seconds, float dt = kDt) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) StaffFrame(dt);
    }
    // Frames until `done` holds; false when `maxSeconds` pass first.
    bool RunStaffUntil(const std::function<bool()>& done, float maxSeconds, float dt = kDt) {
        const int frames = static_cast<int>(maxSeconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            StaffFrame(dt);
        }
        return done();
    }

    static RoomStaffView& StaffRoom(int index) {
        auto* room = dynamic_cast<RoomStaffView*>(View(index));
        EXPECT_NE(room, nullptr) << "room " << index << " has no staff view";
        return *room;
    }
    // Adds levels to a room and announces it, as an upgrade does.
    static void UpgradeTo(int index, int level) {
        Room(index)->roomData->Upgrade(level - Room(index)->roomData->GetUpgradeTime());
        Send::SendMsg(SendType::UpgradeRoomLevel, Room(index));
    }
    static void Refresh(int index) { Send::SendMsg(SendType::UpgradeRoomLevel, Room(index)); }

    static StaffViewMgr& Staff() { return StaffViewMgr::Instance(); }
    // Distance on the floor (Y ignored).
    static float FloorDistance(engine::Vec3 a, engine::Vec3 b) {
        engine::Vec3 d = a - b;
        d.y = 0.f;
        return d.Length();
    }
    static bool AtExit(const RoomStaffView& room, const StaffView& staff) {
        return FloorDistance(staff.Trans->position(), room.exitPoint->position()) <= StaffView::kNearDistance;
    }
    // The point the staff member is walking to or working at, or nullptr.
    static StaffPointView* PointOf(const RoomStaffView& room, const StaffView& staff) {
        for (const auto& p : room.PointList)
            if (p->Point == staff.targetTR) return p.get();
        return nullptr;
    }
};

}  // namespace warden::testing
