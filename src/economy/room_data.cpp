#include "economy/room_data.h"

#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/save_keys.h"
#include "framework/send.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace warden {
namespace {

std::string EconomyKey(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }

// A price that can be paid: finite and above zero (-1 marks an empty or broken range).
bool IsPayable(double price) { return std::isfinite(price) && price > 0.0; }

// The level search of GetMaxUpgrade stops after this many levels even when every price
// stays affordable (prices from a broken table may never grow).
constexpr int kMaxUpgradeSearch = 10000;

}  // namespace

RoomData::RoomData(const RefGenerator& ref) : roomIndex(ref.Index), refGenerator(&ref) {
    upgradeTime = LocalSave::GetInt(EconomyKey(save_keys::ROOM_UPGRADE_TIME_PREFIX, roomIndex), 1);
    if (upgradeTime < 1) {
        engine::Log::Warning("RoomUpgradeTime_" + std::to_string(roomIndex) + " holds " + std::to_string(upgradeTime) +
                             ", not a level count; reading it as 1");
        upgradeTime = 1;
    }
    upgradeLevel = LocalSave::GetInt(EconomyKey(save_keys::ROOM_LEVEL_UPGRADE_PREFIX, roomIndex), 0);
    lastBoostMul = LocalSave::GetFloat(EconomyKey(save_keys::ROOM_LAST_BOOST_PREFIX, roomIndex), 1.f);
    // The last announced multiplier is 1 or a milestone product, so at most the product of
    // all twenty; anything else (0 would make the next tip's ratio infinite) is clamped.
    const float maxBoost = static_cast<float>(GeneratorBonusMutiple(25 * static_cast<int>(boostArr.size())));
    if (!(lastBoostMul >= 1.f && lastBoostMul <= maxBoost)) {
        const float clamped = lastBoostMul > maxBoost ? maxBoost : 1.f;
        engine::Log::WarningF("{} holds {}, not a milestone multiplier; reading it as {}",
                              EconomyKey(save_keys::ROOM_LAST_BOOST_PREFIX, roomIndex), lastBoostMul, clamped);
        lastBoostMul = clamped;
    }
    CheckMultipleUpgradeValue(false);
    UpdateStats(false);
}

double RoomData::GeneratorBonusMutiple(int level) {
    double mul = 1.0;
    for (int k = 1; k <= static_cast<int>(boostArr.size()); ++k)
        mul *= level >= 25 * k ? static_cast<double>(boostArr[static_cast<size_t>(k - 1)]) : 1.0;
    return mul;
}

void RoomData::CheckMultipleUpgradeValue(bool isShowTip) {
    const RefGenerator& ref = *refGenerator;
    const float b = static_cast<float>(GeneratorBonusMutiple(upgradeTime));
    goldPerSecond = ref.BaseIncome * upgradeTime * static_cast<double>(b);
    coinTime = std::max(1.f, static_cast<float>(ref.WorkingTime) / b);
    if (isShowTip) {
        float ratio = 0.f;
        if (b != lastBoostMul) {
            ratio = b / lastBoostMul;
            lastBoostMul = b;
        }
        Send::SendMsg(SendType::ShowUpgradeTip, this, addLevel, ratio);
    }
}

void RoomData::UpdateStats(bool isShowTip) {
    CheckMultipleUpgradeValue(isShowTip);
    coinValue = goldPerSecond * static_cast<double>(coinTime);
}

namespace {

// Growth factor of a hundred-level tier, all in single precision.
float TierFactor(const RefGenerator& ref, int tier) {
    return ref.MultFactor + ::powf(static_cast<float>(tier), 1.9f) * ref.BaseCostInc;
}

// base × (m^1 + ... + m^L) in closed form.
double TotalCostNatureFormula(double base, float m, int L) {
    if (L < 1) return 0.0;
    const double mL = std::pow(static_cast<double>(m), L);
    const float mMinus1 = m - 1.f;
    return (mL - 1.0) * base * static_cast<double>(m) / static_cast<double>(mMinus1);
}

}  // namespace

double RoomData::GetCurrentUpgrade() const {
    if (upgradeTime <= 0) {
        engine::Log::Error("Upgrade Zero!");
        return -1.0;
    }
    const int tier = static_cast<int>(std::floor(static_cast<float>(upgradeTime - 1) / 100.f));
    return refGenerator->BaseCost * std::pow(static_cast<double>(TierFactor(*refGenerator, tier)), upgradeTime);
}

double RoomData::TotalCost(int levelCount) const {
    if (levelCount <= 0) return 0.0;
    const double B = refGenerator->BaseCost;
    const int top = (levelCount - 2) / 100;  // truncates toward zero, like the exponent range
    const float mTop = TierFactor(*refGenerator, top);
    double total = TotalCostNatureFormula(B, mTop, levelCount - 1) - TotalCostNatureFormula(B, mTop, 100 * top);
    for (int j = top - 1; j >= 0; --j) {
        const float m = TierFactor(*refGenerator, j);
        total += TotalCostNatureFormula(B, m, 100 * (j + 1)) - TotalCostNatureFormula(B, m, 100 * j);
    }
    return total;
}

double RoomData::EconomyMutipleUpgradeCost(int current, int next) const {
    if (current >= next) return -1.0;
    const double price = TotalCost(next) - TotalCost(current);
    if (!(price > 0.0)) {
        // Asked for again at every change of the balance: reported once per room (the table
        // check at load names the cell behind it).
        if (!priceErrorLogged_) {
            priceErrorLogged_ = true;
            engine::Log::Error(std::to_string(roomIndex) + " " + std::to_string(current) + " " + std::to_string(next));
        }
        return -1.0;
    }
    return price;
}

int RoomData::GetMaxUpgrade(double gold) const {
    const int n = upgradeTime;
    // Step up by ten levels until a price is not below the balance. A price that cannot be
    // paid (overflowed, or -1 for a broken range) ends the search too, and the search is
    // bounded so that it ends whatever the table holds.
    int a = 0;
    while (true) {
        const int levels = a + 10;
        const bool fits = levels <= kMaxUpgradeSearch && n <= INT_MAX - levels;
        if (!fits) break;
        const double price = EconomyMutipleUpgradeCost(n, n + levels);
        a = levels;
        if (!(IsPayable(price) && price < gold)) break;
    }
    for (int count = a; count >= a - 10 && count >= 0; --count) {
        if (count == 0) return 1;
        const double price = EconomyMutipleUpgradeCost(n, n + count);
        if (IsPayable(price) && price <= gold) return count;
    }
    return 1;
}

double RoomData::CalculateUpgradePrice() {
    const int n = upgradeTime;
    switch (BattleMgr::Instance().UpgradeType()) {
        case UPGRADE_TYPE::X1:
            maxUpgrade = 1;
            return GetCurrentUpgrade();
        case UPGRADE_TYPE::X10:
            maxUpgrade = 10;
            return EconomyMutipleUpgradeCost(n, n + 10);
        case UPGRADE_TYPE::X50:
            maxUpgrade = 50;
            return EconomyMutipleUpgradeCost(n, n + 50);
        case UPGRADE_TYPE::MAX:
            maxUpgrade = GetMaxUpgrade(CurrencyMgr::Instance().Gold());
            return EconomyMutipleUpgradeCost(n, n + std::max(maxUpgrade, 1));
    }
    maxUpgrade = 1;
    return GetCurrentUpgrade();
}

void RoomData::Upgrade(int levels) {
    upgradeTime += levels;
    addLevel = levels;
    upgradeLevel = std::min(5, upgradeTime / 100);
    UpdateStats(true);
    Save();
}

double RoomData::UnlockRoomCost() const {
    return refGenerator->BaseCost * static_cast<double>(::powf(refGenerator->MultFactor, 20.f));
}

double RoomData::UnlockBarrierCost() const {
    return refGenerator->BaseCost * static_cast<double>(::powf(refGenerator->MultFactor, 20.f)) / 15.0;
}

int RoomData::GetUnlockTime() const { return std::min(refGenerator->TimeUnlock, 86400); }

void RoomData::Save() const {
    LocalSave::SetInt(EconomyKey(save_keys::ROOM_UPGRADE_TIME_PREFIX, roomIndex), upgradeTime);
    LocalSave::SetInt(EconomyKey(save_keys::ROOM_LEVEL_UPGRADE_PREFIX, roomIndex), upgradeLevel);
    LocalSave::SetFloat(EconomyKey(save_keys::ROOM_LAST_BOOST_PREFIX, roomIndex), lastBoostMul);
}

void RoomData::Reset() {
    upgradeTime = 1;
    upgradeLevel = 0;
    Save();
    UpdateStats(false);
}

}  // namespace warden
