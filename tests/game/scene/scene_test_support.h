#pragma once
// The prison scene over a small economy: the economy's managers, then the room views and
// the camera, on the shipped room and world templates, with a 540x960 screen.
#include "../economy/economy_test_support.h"

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_input.h"
#include "framework/util.h"
#include "scene/camera_view_mgr.h"
#include "scene/room_ui.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"
#include "scene/world_mgr.h"
#include "scene/world_view.h"

#include <string>

namespace warden::testing {

class SceneTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::UiInput::Instance().Reset();
        engine::UiInput::Instance().SetScreenSize({540.f, 960.f});
    }
    void TearDown() override {
        engine::UiInput::Instance().Reset();
        engine::UiInput::Instance().SetScreenSize({540.f, 960.f});
        EconomyTest::TearDown();
    }

    // The economy, then the scene managers in start-up order.
    void StartScene() {
        StartEconomy();
        RoomViewMgr::Instance().Init();
        CameraViewMgr::Instance().Init();
    }
    // One frame with the scene's per-frame steps.
    void SceneFrame(float dt = 1.f / 60.f) {
        Frame(dt);
        RoomViewMgr::Instance().Update();
        CameraViewMgr::Instance().Update();
    }
    void RunScene(float seconds, float dt = 1.f / 60.f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) SceneFrame(dt);
    }

    // World 1 with the ten room kinds (Index = NameIndex = 1..10), every one paying 1 gold
    // per second at level 1, no barriers.
    static void AddTenRooms() {
        for (int i = 1; i <= 10; ++i) AddRoom({.generatorID = 1000 + i, .index = i});
    }
    // Stores a room state (by Index) and the world's unlocked count before the rooms are built.
    static void StoreState(int index, ROOM_STATE state) {
        LocalSave::SetInt("ROOM_STATE_KEY_" + std::to_string(index - 1), static_cast<int>(state));
    }
    static void StoreUnlocked(int world, int count, int firstIndex = 1) {
        for (int i = 0; i < count; ++i) StoreState(firstIndex + i, ROOM_STATE::NORMAL);
        LocalSave::SetInt("ROOM_COUNT_" + std::to_string(world), count);
    }

    static RoomView* View(int index) { return RoomViewMgr::Instance().GetUseRoomViewFromInfo(Room(index)); }
    static RoomUI& Panel(int index) { return View(index)->Panel(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static std::string TextOf(const engine::Text* t) { return t ? t->text : std::string("<none>"); }
    static std::string SpriteOf(const engine::Image* image) {
        return image && image->sprite ? image->sprite->name : std::string();
    }
    static engine::Transform& CameraTR() { return CameraViewMgr::Instance().MainCamera()->transform(); }
};

}  // namespace warden::testing
