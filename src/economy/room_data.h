#pragma once
// One room's economy: level count, income per second, production cycle and payout,
// milestone multiplier, upgrade prices by step, unlock and barrier prices.
// Float (32-bit) and double steps follow the formulas exactly; see room_data.cpp.
#include "economy/room_enums.h"

#include <array>
#include <string>

namespace warden {

class RefGenerator;

class RoomData {
public:
    explicit RoomData(const RefGenerator& ref);

    int roomIndex = 0;
    const char* roomName = nullptr;  // never set
    double coinValue = 0.0;
    double upgradePriceMulti = 0.0;  // not used
    double goldPerSecond = 0.0;
    int maxUpgrade = 1;
    int upgradeLevel = 0;
    float coinTime = 1.f;
    float lastBoostMul = 1.f;
    int upgradeTime = 1;
    int addLevel = 0;
    const RefGenerator* refGenerator = nullptr;

    static constexpr std::array<float, 20> boostArr = {1.25f, 1.5f, 1.25f, 4.f, 1.25f, 2.f,  1.25f, 8.f, 1.25f, 2.f,
                                                       1.25f, 8.f,  1.25f, 2.f, 1.25f, 8.f, 1.25f, 4.f, 1.25f, 32.f};

    int UpgradeLevel() const { return upgradeLevel; }
    int GetUpgradeTime() const { return upgradeTime; }
    int GetUpgradeTimeMul() const { return upgradeTime / 10; }
    float GetCoinTime() const { return coinTime; }
    double GetPerSecond() const { return goldPerSecond; }
    double GetPerSecondOffline() const { return goldPerSecond * 0.5; }

    // Buys `levels` levels (the caller has paid).
    void Upgrade(int levels);
    // Price of the next upgrade for the current upgrade step; sets maxUpgrade.
    double CalculateUpgradePrice();
    double UnlockRoomCost() const;
    double UnlockBarrierCost() const;
    int GetUnlockTime() const;
    static double GeneratorBonusMutiple(int level);
    static int GetTimeReset() { return 10800; }
    static int GetLimitedAdsUse() { return 4; }
    static int GetSkill_CurrentUpgradeValue(SKILL_TYPE) { return 1; }

    // Prices (public for the simulator and tests).
    double GetCurrentUpgrade() const;                        // one level from n
    double EconomyMutipleUpgradeCost(int current, int next) const;  // -1 when not positive
    double TotalCost(int levelCount) const;
    // The largest number of levels the balance pays for from n (at least 1), found by
    // doubling and halving the count over the cumulative price, so in a few dozen prices.
    int GetMaxUpgrade(double gold) const;

    void Save() const;
    void Reset();
    void CheckMultipleUpgradeValue(bool isShowTip);
    void UpdateStats(bool isShowTip);

private:
    // The error line of a price that is not above 0, once per room.
    void ReportPriceError(int current, int next) const;
    mutable bool priceErrorLogged_ = false;
};

}  // namespace warden
