/*
 * Gives the fight tests a booted game in its main state, with short ways to open rooms, post a
 * guard, start an uprising and wait for a result. Rooms are opened first, then a guard is posted,
 * then the uprising starts, since its target is chosen among the open rooms. The helpers go
 * through the managers and the bus, so figures appear as a result and are looked up afterwards.
 */
#pragma once
// A whole game booted headless with its scene, for the fight figures: rooms of world 1
// unlocked, a guard posted, uprisings started the way the uprising window starts them.
#include "economy/currency_mgr.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "fight/enemy_view.h"
#include "fight/enemy_view_mgr.h"
#include "fight/soldier_view.h"
#include "fight/soldier_view_mgr.h"
#include "framework/send.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

#include "game/booted_game.h"

#include <initializer_list>

namespace warden::testing {

class FightGame : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(EnterMain());
    }

    static RoomInfo* Room(int position) { return RoomMgr::Instance().GetRoomInfoFormID(1, position); }
    static RoomView* ViewOf(RoomInfo* room) { return RoomViewMgr::Instance().GetUseRoomViewFromInfo(room); }
    static void UnlockRooms(int count) {
        for (int i = 1; i <= count; ++i) {
            // Refilled for each room, so that no price can stop a later one from opening. The
            // final 1000 gives tests a modest, known amount.
            CurrencyMgr::Instance().SetGold(1e12);
            Room(i)->TryUnlockRoom();
        }
        CurrencyMgr::Instance().SetGold(1000);
    }
    static SoldierInfo* PostGuard(int id, RoomInfo* room) {
        SoldierInfo* g = SoldierMgr::Instance().Find(id);
        // The guard is unlocked and its state refreshed before it is added to the room. The id
        // must exist, as the result of Find is used unchecked.
        g->SetIsSoldierUnlock(true);
        g->RefreshState();
        room->AddSoldier(g);
        return g;
    }
    static SoldierView* FigureOf(const SoldierInfo* g) { return SoldierViewMgr::Instance().GetViewFromInfo(g); }
    static EnemyMgr& Director() { return EnemyMgr::Instance(); }
    static void StartUprising() { Send::SendMsg(SendType::TryStartFight, 0.0, 0, false); }
    // Returns a copy, so a test can keep the list while the manager clears its own.
    static std::vector<EnemyView*> Attackers() { return EnemyViewMgr::Instance().useEnemyViewList; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Step();
    }
    template <typename Pred>
    bool RunUntil(Pred done, double seconds) {
        // Turns seconds into host steps at 60 a second, plus one: 20 seconds give 1201 and 0.5
        // give 31.
        return host->RunUntil(done, static_cast<std::int64_t>(seconds * 60.0) + 1);
    }
};

}  // namespace warden::testing
