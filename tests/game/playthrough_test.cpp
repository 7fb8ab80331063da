// A fresh game played through the models and the bus alone, the way the screens and the
// fight views would drive them, then restarted on the same save.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/ui/button.h"
#include "framework/local_save.h"
#include "framework/send.h"
#include "framework/util.h"
#include "framework/window_mgr.h"
#include "guards/soldier_mgr.h"
#include "scene/world_mgr.h"
#include "screens/offline_window.h"
#include "services/ad_manager.h"
#include "uprising/enemy_mgr.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using namespace warden;

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HeadlessHost::Options options;
        options.wallStart = 1'800'000'000LL * 1'000'000;
        host = std::make_unique<engine::HeadlessHost>(options);
        Boot(std::make_unique<engine::MemoryPrefsStore>());
    }
    void TearDown() override {
        GameBoot::Shutdown();
        host.reset();
        LocalSave::SetStore(nullptr);
    }
    void Boot(std::unique_ptr<engine::PrefsStore> store) {
        GameBootOptions boot;
        boot.store = std::move(store);
        GameBoot::Start(std::move(boot));
        host->SendFocus(true);
        ASSERT_TRUE(host->RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 10));
    }
    // Frames of game time (the start-up object's fight stand-in plays the fight figures).
    void Run(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            host->Step();
        }
    }
    template <typename Pred>
    bool RunUntil(Pred done, double maxSeconds) {
        const double end = engine::Time::time() + maxSeconds;
        while (!done()) {
            if (engine::Time::time() >= end) return false;
            host->Step();
        }
        return true;
    }
    RoomInfo* Room(int position) { return RoomMgr::Instance().GetRoomInfoFormID(1, position); }
    // Upgrades one level at a time (step x1) until the room has `levels`, earning as needed.
    void UpgradeTo(RoomInfo* room, int levels) {
        while (room->roomData->GetUpgradeTime() < levels) {
            if (room->IsCanUpgradeRoom())
                room->UpgradeRoom();
            else
                ASSERT_TRUE(RunUntil([room] { return room->IsCanUpgradeRoom(); }, 600));
        }
    }
    void PressStepButton() {
        // What the main screen's step button does.
        Send::SendMsg(SendType::TryChangeUpgradeType);
        if (TeachMgr::Instance().CurTeachType() == TeachType::Mul) Send::SendMsg(SendType::NextTeach);
    }
    void UnlockWithGrant(RoomInfo* room) {
        const double price = room->roomData->UnlockRoomCost();
        // The balance is a whole number: grant a little more than the difference.
        if (CurrencyMgr::Instance().Gold() < price) CurrencyMgr::Instance().AddCoin(price - CurrencyMgr::Instance().Gold() + 1);
        room->TryUnlockRoom();
        ASSERT_EQ(room->State(), ROOM_STATE::NORMAL);
    }

    std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(Playthrough, FreshGameToFirstGuardUprisingChestsBarrierOfflineAndRestart) {
    engine::LogCapture log;
    // A fresh save: 75 gold, room 1 affordable, tutorial at its first step.
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 75.0);
    RoomInfo* first = Room(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->IsCanUnlock());
    first->TryUnlockRoom();
    EXPECT_EQ(first->State(), ROOM_STATE::NORMAL);
    EXPECT_EQ(TeachMgr::Instance().CurTeachType(), TeachType::UpgradeX10);

    // The tutorial: ten levels, the step button, a hundred levels, the second room.
    UpgradeTo(first, 10);
    EXPECT_EQ(TeachMgr::Instance().CurTeachType(), TeachType::Mul);
    PressStepButton();
    EXPECT_EQ(TeachMgr::Instance().CurTeachType(), TeachType::UpgradeX100);
    EXPECT_EQ(BattleMgr::Instance().UpgradeType(), UPGRADE_TYPE::X10);
    for (int i = 0; i < 3; ++i) PressStepButton();  // back to x1
    EXPECT_EQ(BattleMgr::Instance().UpgradeType(), UPGRADE_TYPE::X1);
    UpgradeTo(first, 100);
    EXPECT_EQ(TeachMgr::Instance().CurTeachType(), TeachType::Unlock2);
    RoomInfo* second = Room(2);
    ASSERT_TRUE(RunUntil([second] { return second->IsCanUnlock(); }, 600));
    second->TryUnlockRoom();
    EXPECT_EQ(TeachMgr::Instance().CurTeachType(), TeachType::None);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("RateWindow"));  // the room with Index 2 asks for a rating
    WindowMgr::Instance().CloseWindow("RateWindow");

    // The fourth room brings the first guard; it is assigned to the top room.
    UnlockWithGrant(Room(3));
    EXPECT_TRUE(SoldierMgr::Instance().SoldierUseInfoList().empty());
    UnlockWithGrant(Room(4));
    ASSERT_EQ(SoldierMgr::Instance().SoldierUseInfoList().size(), 1u);
    SoldierInfo* guard = SoldierMgr::Instance().SoldierUseInfoList()[0];
    EXPECT_EQ(guard->CurRefSoldier->SoldierID, 1001);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SoldierDataWindow"));
    WindowMgr::Instance().CloseWindow("SoldierDataWindow");
    Room(4)->AddSoldier(guard);
    EXPECT_EQ(guard->soldierState, SoldierState::Use);
    EXPECT_EQ(guard->SaveRoomID(), 4);

    // A level-1 uprising, offered after its countdown, fought and won.
    EnemyMgr& enemies = EnemyMgr::Instance();
    ASSERT_TRUE(RunUntil([&] { return enemies.FightState() == EnemyFightState::WaitAttack; }, 61));
    EXPECT_EQ(enemies.EnemyAttackLevel(), 1);
    const int rewardExp = enemies.DayEventBonusExpValue();
    EXPECT_EQ(rewardExp, 50);
    Send::SendMsg(SendType::HideFlyReward);
    Send::SendMsg(SendType::TryStartFight, enemies.GetRewardGold(), rewardExp, enemies.GetRewardCard());
    EXPECT_EQ(enemies.FightState(), EnemyFightState::Attack);
    EXPECT_EQ(Room(4)->State(), ROOM_STATE::FIGHT);
    ASSERT_TRUE(RunUntil([] { return WindowMgr::Instance().IsOpen("FightWinWindow"); }, 120));
    EXPECT_EQ(enemies.EnemyAttackLevel(), 2);
    EXPECT_EQ(Room(4)->State(), ROOM_STATE::NORMAL);
    const double goldBefore = CurrencyMgr::Instance().Gold();
    const int expBefore = guard->SoldierExp();
    const double rewardGold = enemies.RewardGold;
    Send::SendMsg(SendType::AddFightReward, 1);  // the victory window's collect button
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), std::nearbyint(goldBefore + rewardGold));
    EXPECT_EQ(guard->SoldierExp(), expBefore + rewardExp);
    WindowMgr::Instance().CloseWindow("FightWinWindow");

    // A chest set: three keys open three chests; the third at the latest rewards a guard.
    Send::SendMsg(SendType::SetChestData);
    EXPECT_EQ(SoldierMgr::Instance().KeyCount, 3);
    for (int i = 0; i < 4; ++i) Send::SendMsg(SendType::TryOpenChest, i, static_cast<engine::Component*>(nullptr));
    EXPECT_EQ(SoldierMgr::Instance().KeyCount, 0);
    EXPECT_EQ(SoldierMgr::Instance().OpenCount, 3);
    EXPECT_TRUE(SoldierMgr::Instance().isRewardSoldier);

    // Room 6 stands behind a barrier: bought, skipped with advertisements, opened, unlocked.
    UnlockWithGrant(Room(5));
    RoomInfo* barred = Room(6);
    ASSERT_TRUE(barred->IsBarrier());
    EXPECT_EQ(barred->State(), ROOM_STATE::UNLOCKING);
    CurrencyMgr::Instance().AddCoin(barred->roomData->UnlockBarrierCost() + 1);
    barred->TryUnlockBarrier();
    EXPECT_EQ(barred->BarrierState(), BARRIER_STATE::UNLOCKING);
    AdManager::Instance().ShowRewardAD("remove_barrier", [barred] { barred->TrySkipBarrier(false); }, nullptr);
    Run(4.0);  // the local advertisement plays for 3 s, then the reward runs once
    EXPECT_EQ(barred->AdsCount(), 1);
    ASSERT_TRUE(RunUntil([barred] { return barred->BarrierState() == BARRIER_STATE::WAIT_OPEN; }, 2));
    barred->TryOpenBarrier();
    EXPECT_EQ(barred->State(), ROOM_STATE::CLOSE);
    UnlockWithGrant(barred);

    // Leaving for two minutes and coming back pays half the income for that time, once.
    const double perSecondOffline = RoomMgr::Instance().GetPerSecondOffline();
    host->SendFocus(false);
    host->wallClock().AdvanceSeconds(120);
    host->SendFocus(true);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("OfflineWindow"));
    OfflineWindow* offline = OfflineWindow::Instance();
    EXPECT_DOUBLE_EQ(offline->offlineGold, perSecondOffline * 120);
    const double beforeCollect = CurrencyMgr::Instance().Gold();
    auto* collect = Util::GetChildControl<engine::Button>(&offline->gameObject(), "Root/btnCollect");
    ASSERT_NE(collect, nullptr);
    collect->Click();
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), std::nearbyint(beforeCollect + perSecondOffline * 120));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("OfflineWindow"));
    EXPECT_EQ(offline->offlineGold, 0.0);

    // Everything saved comes back after a restart on the same save.
    host->SendQuit();
    struct Saved {
        std::string gold;
        int tutorial, level, guardLevel, guardExp, guardRoom, room6State, room6Barrier, room1Levels;
    };
    auto snapshot = [&] {
        SoldierInfo* g = SoldierMgr::Instance().Find(1001);
        return Saved{LocalSave::GetString("Gold", ""),
                     static_cast<int>(TeachMgr::Instance().CurTeachType()),
                     EnemyMgr::Instance().EnemyAttackLevel(),
                     g->SoldierLevel(),
                     g->SoldierExp(),
                     g->SaveRoomID(),
                     static_cast<int>(Room(6)->State()),
                     static_cast<int>(Room(6)->BarrierState()),
                     Room(1)->roomData->GetUpgradeTime()};
    };
    const Saved before = snapshot();
    GameBoot::Shutdown();
    Boot(nullptr);  // the same store
    const Saved after = snapshot();
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), std::stod(before.gold));
    EXPECT_EQ(after.tutorial, before.tutorial);
    EXPECT_EQ(after.level, 2);
    EXPECT_EQ(after.guardLevel, before.guardLevel);
    EXPECT_EQ(after.guardExp, before.guardExp);
    EXPECT_EQ(after.guardRoom, 4);
    EXPECT_EQ(Room(4)->UseSoldierInfo(), SoldierMgr::Instance().Find(1001));
    EXPECT_EQ(after.room6State, static_cast<int>(ROOM_STATE::NORMAL));
    EXPECT_EQ(after.room6Barrier, static_cast<int>(BARRIER_STATE::OPEN));
    EXPECT_EQ(after.room1Levels, before.room1Levels);
    EXPECT_GE(after.room1Levels, 100);
    EXPECT_EQ(RoomMgr::Instance().GetUnlockRoomCount(), 6);
    EXPECT_TRUE(RoomMgr::Instance().IsUnlcokSolider());
    for (const auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << e.text;
}

}  // namespace
