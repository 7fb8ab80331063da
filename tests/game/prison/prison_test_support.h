#pragma once
// The prison scene with its prisoners: the scene fixture plus PrisonerMgr in start-up order
// and in the frame, and helpers to build one room view from its real template (optionally
// with some of its points taken away) for the rooms of the default prison.
#include "../scene/scene_test_support.h"

#include "boot/game_boot.h"
#include "boot/room_kind_views.h"
#include "economy/room_data.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_components.h"
#include "framework/object_pool.h"
#include "prison/prisoner_mgr.h"
#include "prison/prisoner_view.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace warden::testing {

class PrisonTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Navigation, colliders and every other component the figure and room templates name.
        GameBoot::RegisterComponents();
    }
    void TearDown() override {
        custom.reset();
        SceneTest::TearDown();
    }

    // The economy, then the prisoners and (withViews) the room views in start-up order.
    void StartPrison(bool withViews = true) {
        StartEconomy();
        PrisonerMgr::Instance().Init();
        if (!withViews) return;
        RoomViewMgr::Instance().Init();
        CameraViewMgr::Instance().Init();
    }
    // One frame in frame order; a stand-alone view is stepped with the room views.
    void PrisonFrame(float dt = kDt) {
        SceneFrame(dt);
        if (custom) custom->Update();
        PrisonerMgr::Instance().Update();
        now += dt;
    }
    void RunPrison(float seconds, float dt = kDt) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) PrisonFrame(dt);
    }
    // Frames until `done` holds (false after `maxSeconds`).
    template <typename F>
    bool RunPrisonUntil(F done, float maxSeconds) {
        for (float t = 0.f; t < maxSeconds; t += kDt) {
            if (done()) return true;
            PrisonFrame();
        }
        return done();
    }

    // A room of the default prison stored unlocked at `level` before the scene starts.
    static void StoreRoom(int index, int level) {
        StoreState(index, ROOM_STATE::NORMAL);
        LocalSave::SetInt("RoomUpgradeTime_" + std::to_string(index), level);
    }
    static void SetLevel(int index, int level) {
        RoomData& data = *Room(index)->roomData;
        data.Upgrade(level - data.GetUpgradeTime());
        Send::SendMsg(SendType::UpgradeRoomLevel, Room(index));
    }

    // A stand-alone view of room `index` (kind = index in world 1) from its template, with
    // the children at `removed` (paths under the room) taken out first. Start the prison
    // without views, so that the room has no other view.
    template <typename T>
    T* BuildView(int index, std::initializer_list<const char*> removed = {}) {
        engine::GameObject* go = ObjectPool::Instance().Get("Room", RoomViewMgr::TemplateName(index), false);
        for (const char* path : removed) {
            engine::GameObject* child = Util::GetChildControl(go, path);
            EXPECT_NE(child, nullptr) << path;
            if (child) child->transform().SetParent(nullptr);
        }
        custom = MakeRoomView(index, go);
        custom->SetData({0.f, 0.f, 0.f}, Room(index));
        return dynamic_cast<T*>(custom.get());
    }

    static std::vector<PrisonerView*>& InUse() { return PrisonerMgr::Instance().UseViewList; }
    static std::string AnimState(const engine::Animator* anim) { return anim ? anim->currentState() : "<none>"; }

    static constexpr float kDt = 1.f / 16.f;  // exact in binary, so timers add up
    float now = 0.f;
    std::unique_ptr<RoomView> custom;
};

}  // namespace warden::testing
