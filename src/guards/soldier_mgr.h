#pragma once
// Every guard: built at start-up, stepped every frame; hands out guards (first free guard,
// cards, chest prize), runs the chest set, distributes experience, sorts the owned list.
#include "engine/core/random.h"
#include "framework/msg_args.h"
#include "framework/singleton.h"
#include "guards/soldier_info.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace warden {

enum class SoldierSortType : std::int32_t { Rarity = 0, Status = 1, Level = 2 };

// One chest prize. OpenChest carries it spread out: (chest index, IconName, StrCount,
// soldierInfo).
struct ChestReward {
    std::string IconName;
    std::string StrCount;
    SoldierInfo* soldierInfo = nullptr;
};

// What the guard detail window is asked to show when the roster hands out a new guard
// (the window reads it through its SetData when it is built).
struct SoldierDetailRequest {
    SoldierInfo* soldierInfo = nullptr;
    RoomInfo* roomInfo = nullptr;
    bool isNew = false;
    std::string title;  // "New Guard!" for a new guard
};

class SoldierMgr : public Singleton<SoldierMgr> {
public:
    static constexpr int CHEST_COUNT = 9;
    static constexpr int DEFAULT_KEY_COUNT = 3;
    static constexpr int FLOOR_UNLOCK_ID = 4;
    static constexpr int SPIN_REWARD_COUNT = 5;

    void Init();
    void Clear();
    void InitMsg();
    void ClearMsg();
    void Update();

    std::vector<SoldierInfo*>& GetSoldierUseList();
    SoldierSortType GetCurSortType() const;
    bool IsWaitUseSoldier() const;
    // Owned-guard list (joined by SoldierInfo::RefreshState).
    void AddToUseList(SoldierInfo* soldier);
    const std::vector<SoldierInfo*>& SoldierUseInfoList() const { return soldierUseInfoList_; }
    const std::vector<SoldierInfo*>& SoldierInfoList() const { return soldierInfoList_; }
    SoldierInfo* Find(int soldierID) const;

    // Handing out guards.
    void AddNewSoldierInfo(SoldierInfo* soldier);
    SoldierInfo* GetRewardSoldierInfo(bool isBoss);
    SoldierInfo* GetRandomSoldier(bool isBoss);
    SoldierInfo* GetNewSoldier();
    SoldierInfo* GetChestBestSoldier();
    std::vector<SoldierInfo*> GetRewardUseSoldiers(int count);
    // Fills a guard prize; the guard's chest experience.
    int SetChestData(SoldierInfo* soldier, ChestReward& reward) const;
    void Sort(SoldierSortType type);

    // Handlers.
    void OnSetChestData(MsgArgs);
    void OnTryOpenChest(MsgArgs args);
    void OnTryRewardKey(MsgArgs);
    void OnUnlockNewRoom(MsgArgs args);
    void OnEnemyHit(MsgArgs args);
    void OnSoldierWin(MsgArgs);
    void OnAddFightSoldierReward(MsgArgs args);
    void OnAddSoldierOfflineExp(MsgArgs args);
    void OnWorldChange(MsgArgs);
    void OnCreateNewWorldSoldier(MsgArgs);
    void OnTryChangeSortType(MsgArgs);

    int KeyCount = 0;
    int OpenCount = 0;
    bool isRewardSoldier = false;
    ChestReward BestReward;
    SoldierInfo* newSoldierInfo = nullptr;
    // The prize of the last chest opened (also posted with OpenChest).
    ChestReward LastChestReward;
    // The last request to show a guard in the detail window.
    SoldierDetailRequest lastDetailRequest;
    // Integer draws of the chest set, [min, maxExclusive): the chest stream unless a test
    // scripts them.
    std::function<int(int, int)> chestDraw;
    // The chest set's own random stream, seeded from the run's seed at Init: the shared
    // generator is re-seeded by every card draw, the chests never are.
    engine::RandomStream& ChestRandom() const { return chestRandom_; }
    static constexpr std::uint64_t kChestStreamOffset = 0xC4E57;

    bool IsFirstUnlockSoldier() const { return isFirstUnlockSoldier_; }
    void SetIsFirstUnlockSoldier(bool v);
    int SortTypeIndex() const { return sortTypeIndex_; }

private:
    ChestReward OpenChestReward();
    ChestReward GoldReward();
    int Draw(int minInclusive, int maxExclusive) const;

    mutable engine::RandomStream chestRandom_;
    // Scratch of the guard draws, kept from draw to draw (each draw is done with it before
    // it may start another).
    std::vector<SoldierInfo*> drawCandidates_;
    std::vector<int> drawWeights_;

    std::vector<std::unique_ptr<SoldierInfo>> storage_;  // every guard, table order
    std::map<int, SoldierInfo*> soldierInfoDic_;
    std::vector<SoldierSortType> soldierSortTypeList_;
    std::vector<SoldierInfo*> soldierInfoList_;
    std::vector<SoldierInfo*> soldierUseInfoList_;
    bool isFirstUnlockSoldier_ = true;
    int sortTypeIndex_ = 0;
};

}  // namespace warden
