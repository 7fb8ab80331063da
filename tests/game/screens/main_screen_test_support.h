#pragma once
// The whole game booted headless on a fresh memory save, at the main screen, with a
// scripted advertisement network: what the main screen's tests drive through its widgets.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "engine/core/clock.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "framework/local_save.h"
#include "framework/window_mgr.h"
#include "screens/main_window.h"
#include "services/ad_manager.h"
#include "services/scripted_ad_network.h"

#include "game/booted_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace warden::testing {

class MainScreenTest : public warden::testing::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(EnterMain(600));
        UseScriptedAds();
        Run(0.5f);  // the screen's fade-in: its panel and bonus are live from here on
        ASSERT_NE(Main(), nullptr);
    }

    // Replaces the game's own network (the overlay's) with a scripted one.
    void UseScriptedAds() {
        auto scripted = std::make_unique<ScriptedAdNetwork>();
        ads = scripted.get();
        AdManager::Instance().SetNetwork(std::move(scripted));
    }

    static MainWindow* Main() { return MainWindow::Instance(); }
    void Run(float seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-6) host->Step();
    }
    // A tap through the pointer path; false when the button cannot be reached.
    static bool Tap(engine::Button* button) { return button && engine::UiInput::Instance().Tap(*button); }
    static bool Shown(const engine::Component* widget) {
        return widget && widget->gameObject().activeInHierarchy();
    }
    static RoomInfo* Room(int world, int position) { return RoomMgr::Instance().GetRoomInfoFormID(world, position); }
    // Unlocks the next `count` rooms of the shown world with granted gold (barriers taken as
    // run out), closing what the
    // unlocks open (rating prompt, guard reward) so the main screen stays reachable.
    void UnlockRooms(int count) {
        for (RoomInfo* room : RoomMgr::Instance().CurrentRoomInfoList()) {
            if (count == 0) break;
            if (room->IsUnlocked()) continue;
            if (room->State() == ROOM_STATE::UNLOCKING) {
                // A barrier stands before it: treat it as bought and run out.
                room->SetBarrierState(BARRIER_STATE::WAIT_OPEN);
                room->TryOpenBarrier();
            }
            CurrencyMgr::Instance().AddCoin(room->roomData->UnlockRoomCost() + 1);
            room->TryUnlockRoom();
            ASSERT_TRUE(room->IsUnlocked());
            --count;
        }
        CloseOtherWindows();
        Run(0.5f);  // their close animations end; nothing covers the screen any more
    }
    static void CloseOtherWindows() {
        const std::vector<std::string> open = WindowMgr::Instance().openList;
        for (const std::string& name : open)
            if (name != "MainWindow") WindowMgr::Instance().CloseWindow(name);
    }

    ScriptedAdNetwork* ads = nullptr;
};

}  // namespace warden::testing
