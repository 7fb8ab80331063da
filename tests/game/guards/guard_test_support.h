#pragma once
// A prison with guards and uprisings for guard and uprising tests: the economy fixture's
// managers, guard and uprising rows made by the test, the roster and the director
// initialised after the rooms, and frames that step them in frame order.
#include "../economy/economy_test_support.h"

#include "guards/soldier_mgr.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

#include <string>

namespace warden::testing {

// The fields of a guard's row in the soldier table that tests set (AddSoldier adds the row).
struct TestGuardRow {
    int id = 1001;
    int star = 1;
    int maxLevel = 50;
    float totalValue = 100.f;
    int control = 40;
    SoldierAbillity ability1 = SoldierAbillity::None;
    SoldierAbillity ability2 = SoldierAbillity::None;
    float base1 = 0.f;
    float add1 = 0.f;
    float base2 = 0.f;
    float add2 = 0.f;
    int weight = 100;
};

class GuardTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // World 1: six rooms without barriers, 1 gold per second each; world 2: two rooms.
        for (int i = 1; i <= 6; ++i) AddRoom({.generatorID = 1000 + i, .index = i});
        AddRoom({.generatorID = 1011, .index = 20, .world = 2});
        AddRoom({.generatorID = 1012, .index = 21, .world = 2});
        // Uprising rows with no extra strength and no experience bonus.
        for (int level = 1; level <= 10; ++level) AddAttack(level, 0, 1.f);
    }

    static const RefSoldier& AddSoldier(const TestGuardRow& s) {
        auto ref = std::make_unique<RefSoldier>();
        ref->SoldierID = s.id;
        ref->StarLevel = s.star;
        ref->MaxLevel = s.maxLevel;
        ref->TotalValue = s.totalValue;
        ref->Control = s.control;
        ref->Abillity1 = s.ability1;
        ref->Abillity2 = s.ability2;
        ref->BaseAbillity1Value = s.base1;
        ref->AddAbillity1Value = s.add1;
        ref->BaseAbillity2Value = s.base2;
        ref->AddAbillity2Value = s.add2;
        ref->Weight = s.weight;
        ref->Name = "Guard" + std::to_string(s.id);
        ref->line = 3 + static_cast<int>(RefSoldier::cacheMap.size());
        const RefSoldier& out = *ref;
        RefSoldier::cacheMap[s.id] = std::move(ref);
        return out;
    }
    static void AddAttack(int level, int turnStart, float expBonus) {
        auto ref = std::make_unique<RefAttack>();
        ref->AttackID = level;
        ref->Index = level;
        ref->Level = level;
        ref->TurnStart = turnStart;
        ref->ExpBonus = expBonus;
        ref->line = 2 + level;
        RefAttack::cacheMap[level] = std::move(ref);
    }
    // Three guards of the example row (star 1, TotalValue 100, Control 40).
    static void AddThreeGuards() {
        AddSoldier({.id = 1001});
        AddSoldier({.id = 1002, .star = 2});
        AddSoldier({.id = 1003, .star = 3});
    }

    void StartGame() {
        StartEconomy();
        SoldierMgr::Instance().Init();
        EnemyMgr::Instance().Init();
    }
    // A restart: everything but the store, the tables and the clock goes.
    void RestartGame() {
        ResetGameWorld();
        StartGame();
    }
    // One frame in frame order (the engine's routines run inside RunFrame).
    void Step(float dt) {
        Frame(dt);
        SoldierMgr::Instance().Update();
        EnemyMgr::Instance().Update();
    }
    void RunGame(float seconds, float dt = 0.25f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Step(dt);
    }

    // Unlocks rooms with the given Index values (paid from an ample balance).
    static void UnlockRooms(std::initializer_list<int> indexes) {
        for (int index : indexes) {
            Gold().SetGold(1e12);
            Room(index)->TryUnlockRoom();
        }
    }
    static SoldierInfo* Guard(int id) { return SoldierMgr::Instance().Find(id); }
    static void Own(SoldierInfo* s) {
        s->SetIsSoldierUnlock(true);
        s->RefreshState();
    }
    static EnemyMgr& Director() { return EnemyMgr::Instance(); }
    // Rooms 1 to 3 of world 1 unlocked, the first guard owned and posted in room 3, 1000 gold.
    void StartPrison() {
        AddThreeGuards();
        StartGame();
        UnlockRooms({1, 2, 3});
        prisonGuard = Guard(1001);
        Own(prisonGuard);
        Room(3)->AddSoldier(prisonGuard);
        Gold().SetGold(1000);
    }
    // Runs the countdown until the uprising is offered.
    void Offer() {
        RunGame(60.f);
        ASSERT_EQ(Director().FightState(), EnemyFightState::WaitAttack);
    }
    // Accepts the offer the way the uprising window does.
    static void StartUprising() {
        Send::SendMsg(SendType::TryStartFight, Director().GetRewardGold(), Director().DayEventBonusExpValue(),
                      Director().GetRewardCard());
    }

    // The guard StartPrison posts.
    SoldierInfo* prisonGuard = nullptr;
};

}  // namespace warden::testing
