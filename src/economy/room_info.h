#pragma once
// The runtime state of one room: lifecycle, barrier countdown and its advertisement skips,
// production, upgrade price, the assigned guard and the fight states. Purchases on the room
// run here with the numbers of its RoomData; every change is announced on the bus.
#include "economy/room_data.h"
#include "economy/room_enums.h"
#include "engine/core/clock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace warden {

class SoldierInfo;

class RoomInfo {
public:
    static constexpr const char* ROOM_STATE_KEY = "ROOM_STATE_KEY";
    static constexpr const char* BARRIER_STATE_KEY = "BARRIER_STATE_KEY";
    static constexpr const char* ADS_TIME = "ADS_TIME";
    static constexpr const char* ADS_COUNT = "ADS_COUNT";
    static constexpr const char* BARRIER_TIME_START = "BARRIER_TIME_START";
    // The tutorial's rooms, by GeneratorID: the first and second room of world 1.
    static constexpr int kFirstTeachRoom = 1001;
    static constexpr int kSecondTeachRoom = 1002;
    static bool IsTeachRoom(int generatorID) { return generatorID == kFirstTeachRoom || generatorID == kSecondTeachRoom; }
    // The tip of an unlock or upgrade the gold cannot pay.
    static constexpr const char* NOT_ENOUGH_CASH = "Not enough cash";

    explicit RoomInfo(RoomData* data);  // takes ownership of nothing; RoomMgr owns both
    RoomInfo(const RoomInfo&) = delete;
    RoomInfo& operator=(const RoomInfo&) = delete;

    // Properties.
    ROOM_STATE State() const { return m_state; }
    void SetState(ROOM_STATE state);  // stores lastState, posts RoomStateChange, saves
    BARRIER_STATE BarrierState() const { return m_barrierState; }
    void SetBarrierState(BARRIER_STATE state);  // posts BarrierStateChange, saves
    const std::optional<std::string>& AdsTime() const { return m_adsTime; }
    int AdsCount() const { return m_adsCount; }
    void SetAdsCount(int count);  // saves
    // Seconds left until the barrier opens (refreshed once per second) and until the end of
    // the advertisement cool-down.
    double TsStart() const { return tsStart; }
    double TsAD() const { return tsAD; }
    SoldierInfo* UseSoldierInfo() const { return useSoldierInfo_; }
    std::string GetSaveKey(const char* key) const;

    // Per frame (the roster calls the two steps directly).
    void Update();
    void ProductStep();
    void BarrierStep();
    void RefreshState() { Update(); }

    // Purchases.
    bool IsCanUnlock() const;
    void TryUnlockRoom();
    bool IsCanUpgradeRoom() const;
    bool UpgradeRoom();
    // The barrier is still to be bought and its price is payable.
    bool IsCanUnlockBarrier() const;
    void TryUnlockBarrier();
    void TrySkipBarrier(bool isAds);
    void TryOpenBarrier();
    // End of the advertisement cool-down: the stored end, but never later than now plus
    // adsTimeRemain (now plus adsTimeRemain when none is stored).
    engine::UtcMicros GetTimeAds() const;

    // Reactions.
    void OnUnlockRoomOther(int roomID);
    void UpgradeTypeChange();
    void CheckShowRoom(int roomID);
    bool IsShowRoom(int roomID) const;

    // Queries.
    float GetProductFill() const;
    bool IsBarrier() const { return timeUnlock > 0; }
    bool IsWaitAdTime() const { return m_adsCount > 3; }
    std::string GetPos() const;
    // The same text added to the end of `out` (no string of its own).
    void AppendPos(std::string& out) const;
    int GetTapDamage() const;
    int GetPrestigeSoldier() const { return 0; }
    bool IsUnlocked() const { return m_state > ROOM_STATE::CLOSE; }
    bool IsLock() const { return m_state < ROOM_STATE::NORMAL; }
    // Price of the next upgrade for the current step; a price that is not finite, or -1
    // for a broken range, is never payable (IsCanUpgradeRoom).
    double UpgradePrice() const { return upgradePrice; }

    // Guards and uprisings.
    void AddSoldier(SoldierInfo* soldier);
    void RemoveSoldier();
    void Defensed();
    void BeOccupied();
    void ResetFight();
    // Back to NORMAL from FIGHT or FAIL without a message: the uprising was broken off by a
    // change of world and this room's view is going away with its world.
    void DropFight();

    void SaveData();
    void RefreshData() {}
    void Reset();

    RoomData* roomData = nullptr;
    int timeUnlock = 0;
    double upgradePrice = 0.0;
    ROOM_STATE lastState = ROOM_STATE::LOCK;
    int index = 0;
    float productTime = 0.f;
    int adsTimeRemain = 10800;
    float curBarrierTime = 0.f;
    float fillBarrierTime = 0.f;
    engine::UtcMicros timeStart = 0;  // the moment the barrier opens
    engine::UtcMicros timeVideo = 0;  // end of the advertisement cool-down
    double tsStart = 0.0;
    double tsAD = 0.0;

private:
    // The paid unlock: tutorial, advertisement, price, state, announcements.
    void Unlock();
    // fillBarrierTime from tsStart, WAIT_OPEN at zero, and the end of the cool-down.
    void UpdateBarrierProgress();
    // After the fourth skip: the cool-down end and its text.
    void CheckAdsCoolDown();
    // Write BARRIER_TIME_START_{index} / ADS_TIME_{index} (the latter only when set).
    void StoreBarrierEnd();
    void StoreAdsTime();

    ROOM_STATE m_state = ROOM_STATE::LOCK;
    BARRIER_STATE m_barrierState = BARRIER_STATE::LOCK;
    std::optional<std::string> m_adsTime;
    int m_adsCount = 0;
    SoldierInfo* useSoldierInfo_ = nullptr;
};

}  // namespace warden
