#pragma once
// Every room of every world: built at start-up, advanced every frame, re-priced on step and
// (for MAX) gold changes, told when the previous room unlocks, saved on SaveData. Also runs
// the speed boost (payouts doubled for 300 seconds).
#include "economy/room_data.h"
#include "economy/room_info.h"
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace warden {

class SoldierInfo;

class RoomMgr : public Singleton<RoomMgr> {
public:
    static constexpr float MAX_BOOST_TIME = 300.f;
    static constexpr std::array<int, 5> START_ROOM = {0, 19, 29, 39, 49};
    static constexpr const char* IS_UNLOCK_SOLDIER = "IS_UNLOCK_SOLDIER";
    // Compared with the number of unlocked rooms in the shown world, not with a room's level:
    // three rooms are too few, four are enough.
    static constexpr int rewardRoomLevel = 4;

    void Init();
    void Clear();
    void InitMsg();
    void ClearMsg();
    void Update();

    void OnSaveData(MsgArgs);
    void OnOpenBoost(MsgArgs);
    void OnGoldChange(MsgArgs);
    void OnWorldChange(MsgArgs);
    void OnUnlockNewRoom(MsgArgs args);
    void OnUpgradeTypeChange(MsgArgs);

    // Refers to the map's own vector, so edits change the stored list, and a reference kept across
    // a world change still means the old world.
    std::vector<RoomInfo*>& CurrentRoomInfoList() { return *currentRoomInfoList_; }
    const std::map<int, std::vector<RoomInfo*>>& RoomInfoDic() const { return roomInfoDic; }
    bool IsCurrentRoomUnlock() const;
    bool IsCurrentRoomAllUnlock() const;
    int GetUnlockRoomCount() const;
    bool IsRewardSoldier() const;
    std::vector<SoldierInfo*> GetCurrentRoomSoldiers() const;
    RoomInfo* GetRoomInfoFormData(const RoomData* data) const;
    RoomInfo* GetRoomInfoFormID(int worldID, int position) const;
    RoomInfo* GetCanFightFloor(const RoomInfo* fightInfo) const;
    int GetBoostTime() const;
    double GetPerSecond() const;
    double GetPerSecondOffline() const;
    double GetSecondRewardGold(float mul) const;

    void ResetRoom();
    // Every room of `worldID` out of its fight, silently (an uprising broken off by leaving it).
    void DropFights(int worldID);
    void SetSoliderUnlock();
    bool IsUnlcokSolider() const { return m_isUnlockSolider; }
    void SetIsUnlcokSolider(bool value);

    bool BoostOpen() const { return boostOpen_; }
    float boostTime = 0.f;

private:
    void SelectCurrentWorld();
    void RepriceCurrent();

    // Declared before rooms_, so it is destroyed after the rooms that point into it.
    std::vector<std::unique_ptr<RoomData>> roomDatas_;
    std::vector<std::unique_ptr<RoomInfo>> rooms_;
    std::map<int, std::vector<RoomInfo*>> roomInfoDic;
    std::vector<RoomInfo*> empty_;
    // Starts at empty_, so queries made before a world is selected loop over nothing instead of
    // following a null pointer.
    std::vector<RoomInfo*>* currentRoomInfoList_ = &empty_;
    bool m_isUnlockSolider = false;
    bool boostOpen_ = false;
};

}  // namespace warden
