#include "economy/room_data.h"

#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/save_keys.h"
#include "framework/send.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

namespace warden {
namespace {

// A room saves its three keys on every upgrade: they are written in place.
LocalSave::ObjectKey EconomyKey(std::string_view prefix, int index) {
    return LocalSave::ObjectKey::Prefixed(prefix, index);
}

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
                              std::string_view(EconomyKey(save_keys::ROOM_LAST_BOOST_PREFIX, roomIndex)), lastBoostMul,
                              clamped);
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
    // The multiplier also shortens the cycle, to one second at the least: a WorkingTime of 15 at
    // level 50 becomes 15 / 1.875 = 8.
    coinTime = std::max(1.f, static_cast<float>(ref.WorkingTime) / b);
    if (isShowTip) {
        float ratio = 0.f;
        // A ratio of 0 means the multiplier did not change. Reaching level 50 with lastBoostMul at
        // 1.25 sends 1.875 / 1.25 = 1.5.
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
    // Tier 0 adds nothing, so levels 1 to 100 grow by MultFactor alone; tier 1 adds BaseCostInc
    // once.
    return ref.MultFactor + ::powf(static_cast<float>(tier), 1.9f) * ref.BaseCostInc;
}

// base × (m^1 + ... + m^L) in closed form.
double TotalCostNatureFormula(double base, float m, int L) {
    if (L < 1) return 0.0;
    const double mL = std::pow(static_cast<double>(m), L);
    const float mMinus1 = m - 1.f;
    // Base 10, m 2 and L 3 give (8 - 1) × 10 × 2 / 1 = 140, that is 20 + 40 + 80. With m at 1 this
    // is 0 / 0, and the NaN ends as -1 in EconomyMutipleUpgradeCost.
    return (mL - 1.0) * base * static_cast<double>(m) / static_cast<double>(mMinus1);
}

// Cumulative price of a room up to a level count (the price of going from level count 1 to
// it): the levels of the top hundred-level tier reached, then each full tier below it from
// the highest down, each run in closed form. A search asks for many level counts of one room,
// so the full tiers are kept once computed (the lowest kKeptTiers of them); a kept tier is
// the same number as a recomputed one, so every count is priced to the same bits either way.
class CumulativeCost {
public:
    explicit CumulativeCost(const RefGenerator& ref) : ref_(ref) {}

    double operator()(int levelCount) {
        if (levelCount <= 0) return 0.0;
        const double B = ref_.BaseCost;
        const int top = (levelCount - 2) / 100;  // truncates toward zero, like the exponent range
        const float mTop = top < kept_ ? factors_[static_cast<size_t>(top)] : TierFactor(ref_, top);
        double total = TotalCostNatureFormula(B, mTop, levelCount - 1) - TotalCostNatureFormula(B, mTop, 100 * top);
        for (int j = top - 1; j >= 0; --j) total += FullTier(j);
        return total;
    }

private:
    static constexpr int kKeptTiers = 128;

    // base × (m^(100j+1) + ... + m^(100j+100)) with m the factor of tier j.
    double FullTier(int j) {
        if (j >= kKeptTiers) return FullTierRun(j, TierFactor(ref_, j));
        for (; kept_ <= j; ++kept_) {
            const float m = TierFactor(ref_, kept_);
            factors_[static_cast<size_t>(kept_)] = m;
            runs_[static_cast<size_t>(kept_)] = FullTierRun(kept_, m);
        }
        return runs_[static_cast<size_t>(j)];
    }
    double FullTierRun(int j, float m) const {
        return TotalCostNatureFormula(ref_.BaseCost, m, 100 * (j + 1)) - TotalCostNatureFormula(ref_.BaseCost, m, 100 * j);
    }

    const RefGenerator& ref_;
    int kept_ = 0;  // tiers 0 to kept_ - 1 are kept
    std::array<float, kKeptTiers> factors_;
    std::array<double, kKeptTiers> runs_;
};

}  // namespace

double RoomData::GetCurrentUpgrade() const {
    if (upgradeTime <= 0) {
        engine::Log::Error("Upgrade Zero!");
        return -1.0;
    }
    // Level 100 is still tier 0 and level 101 the first of tier 1. TotalCost splits at the same
    // levels, so both price a level alike.
    const int tier = static_cast<int>(std::floor(static_cast<float>(upgradeTime - 1) / 100.f));
    return refGenerator->BaseCost * std::pow(static_cast<double>(TierFactor(*refGenerator, tier)), upgradeTime);
}

double RoomData::TotalCost(int levelCount) const { return CumulativeCost(*refGenerator)(levelCount); }

double RoomData::EconomyMutipleUpgradeCost(int current, int next) const {
    if (current >= next) return -1.0;
    const double price = TotalCost(next) - TotalCost(current);
    if (!(price > 0.0)) {
        ReportPriceError(current, next);
        return -1.0;
    }
    return price;
}

void RoomData::ReportPriceError(int current, int next) const {
    // Asked for again at every change of the balance: reported once per room (the table
    // check at load names the cell behind it).
    if (priceErrorLogged_) return;
    priceErrorLogged_ = true;
    engine::Log::Error(std::to_string(roomIndex) + " " + std::to_string(current) + " " + std::to_string(next));
}

int RoomData::GetMaxUpgrade(double gold) const {
    const int n = upgradeTime;
    // The longest step is kMaxUpgradeSearch levels in whole tens, short of a level count
    // beyond INT_MAX; it ends the search whatever the table holds.
    const int longest = std::min(kMaxUpgradeSearch, (INT_MAX - n) / 10 * 10);
    if (longest < 10) return 1;
    CumulativeCost total(*refGenerator);
    const double from = total(n);
    // The price of `count` levels from n, as EconomyMutipleUpgradeCost gives it; a price that
    // cannot be paid (overflowed, or not above 0) is never affordable.
    auto price = [&](int count) { return total(n + count) - from; };
    auto affordable = [&](int count) {
        const double p = price(count);
        return IsPayable(p) && p <= gold;
    };
    // Prices grow with the count, so the affordable counts are 1 to some k: double the count
    // while it stays affordable, then halve the gap between the last affordable count and the
    // first that is not.
    int lo = 0;            // the largest count known to be affordable
    int hi = longest + 1;  // the smallest count known not to be
    for (int count = 1;; count = std::min(2 * count, longest)) {
        if (!affordable(count)) {
            hi = count;
            break;
        }
        lo = count;
        if (count == longest) break;
    }
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (affordable(mid) ? lo : hi) = mid;
    }
    // A price that is no price at all (overflowed on both sides) is reported for the first
    // whole ten of levels above the count found, whichever counts the search priced: the
    // counts below that ten cost less and so were prices.
    if (!priceErrorLogged_ && lo < longest) {
        const int tens = lo / 10 * 10 + 10;
        if (!(price(tens) > 0.0)) ReportPriceError(n, n + tens);
    }
    return std::max(lo, 1);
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

// addLevel must be set before UpdateStats, which sends it with the tip; Save comes last because
// UpdateStats may change lastBoostMul. upgradeLevel counts full hundreds up to 5: level 250 gives
// 2, level 700 gives 5.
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

// Income, cycle and payout are not stored, as the constructor derives them again.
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
