/*
 * Checks the price, income and level arithmetic of a single RoomData against worked numbers,
 * without starting the economy's managers. Rooms usually come from Make, which stores a level
 * count and then builds a room that starts from it. Tests of the purchase step set it on
 * BattleMgr, because CalculateUpgradePrice takes it from there, and the MAX step also depends on
 * the balance in CurrencyMgr. The widest test loads the shipped generator table and compares
 * GetMaxUpgrade with a plain linear count. Log captures pin how often, and with which numbers, an
 * unusable price or a damaged count is reported.
 */
#include "economy_test_support.h"

#include "economy/room_data.h"
#include "engine/core/log.h"
#include "framework/ref_checks.h"
#include "framework/ref_table_load.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace warden::testing {
namespace {

class RoomDataTest : public EconomyTest {
protected:
    // A room of the worked examples (B = 10, M = 1.07, C = 0.01; I = 1, W = 4) at level n.
    std::unique_ptr<RoomData> Make(int n, TestRoomRow spec = {.workingTime = 4}) {
        // A row already in the table wins over spec, so a second Make with the same generatorID
        // changes only the level. A test that needs another row must give a new generatorID, and a
        // new index too, because the saved keys are built from the index.
        const RefGenerator& ref = RefGenerator::cacheMap.count(spec.generatorID) ? *RefGenerator::cacheMap[spec.generatorID]
                                                                                  : AddRoom(spec);
        // Stored first, so that the room built on the next line starts at level n.
        LocalSave::SetInt("RoomUpgradeTime_" + std::to_string(ref.Index), n);
        return std::make_unique<RoomData>(ref);
    }
};

TEST_F(RoomDataTest, WorkedPricesKeepTheSinglePrecisionGrowthFactor) {
    // The tier factor is a float, widened before the double power.
    const double m0 = static_cast<double>(1.07f);
    // Level 100 is still priced with the first factor and level 101 is the first with the second,
    // so the two checks at 100 and 101 pin the exact boundary.
    const double m1 = static_cast<double>(1.08f);  // 1.07f + 1^1.9 × 0.01f, in float
    EXPECT_DOUBLE_EQ(Make(1)->GetCurrentUpgrade(), 10.0 * m0);
    EXPECT_NEAR(Make(1)->GetCurrentUpgrade(), 10.7, 1e-5);
    EXPECT_DOUBLE_EQ(Make(100)->GetCurrentUpgrade(), 10.0 * std::pow(m0, 100));
    EXPECT_DOUBLE_EQ(Make(101)->GetCurrentUpgrade(), 10.0 * std::pow(m1, 101));

    // Ten levels across the tier boundary at 200 cost the ten single prices.
    auto room = Make(195);
    double sum = 0;
    // Sets the level directly, so nothing is bought, stored or announced. The loop covers 195 to
    // 204, the same ten levels as the range 195 to 205, whose upper end is exclusive.
    for (int n = 195; n < 205; ++n) {
        room->upgradeTime = n;
        sum += room->GetCurrentUpgrade();
    }
    // Back to the starting level, because the single-price check below reads the current one.
    room->upgradeTime = 195;
    EXPECT_NEAR(room->EconomyMutipleUpgradeCost(195, 205), sum, sum * 1e-12);
    // One level by the multi-level formula equals the single price.
    EXPECT_NEAR(room->EconomyMutipleUpgradeCost(195, 196), room->GetCurrentUpgrade(), sum * 1e-13);
}

TEST_F(RoomDataTest, WorkedIncomesAndCycles) {
    struct Case {
        int n;
        double perSecond;
        float coinTime;
        double coinValue;
    };
    // Income is level times milestone multiplier, and the cycle is 4 s divided by that multiplier.
    // At level 25 that gives 25 x 1.25 = 31.25 per second and 4 / 1.25 = 3.2 s, so one cycle is
    // worth 31.25 x 3.2 = 100.
    const Case cases[] = {
        {24, 24.0, 4.f, 96.0},
        {25, 31.25, 3.2f, 100.0},
        {100, 937.5, 1.f, 937.5},  // 4 / 9.375 is below one second
    };
    for (const Case& c : cases) {
        auto room = Make(c.n);
        EXPECT_DOUBLE_EQ(room->GetPerSecond(), c.perSecond) << c.n;
        EXPECT_FLOAT_EQ(room->GetCoinTime(), c.coinTime) << c.n;
        EXPECT_NEAR(room->coinValue, c.coinValue, 1e-5) << c.n;
        EXPECT_DOUBLE_EQ(room->GetPerSecondOffline(), c.perSecond * 0.5) << c.n;
    }
    // Milestones multiply up: 1.25 at 25, times 1.5 at 50 is 1.875, times 1.25 at 75 is 2.34375,
    // times 4 at 100 is 9.375.
    const std::pair<int, double> milestones[] = {{24, 1.0},      {25, 1.25},      {50, 1.875},
                                                 {75, 2.34375},  {100, 9.375},    {125, 11.71875}};
    for (auto [level, mul] : milestones) EXPECT_DOUBLE_EQ(RoomData::GeneratorBonusMutiple(level), mul) << level;
    // Level 500 is the last milestone; the multiplier stays the same from there on.
    EXPECT_DOUBLE_EQ(RoomData::GeneratorBonusMutiple(500), RoomData::GeneratorBonusMutiple(100000));
    EXPECT_GT(RoomData::GeneratorBonusMutiple(500), RoomData::GeneratorBonusMutiple(499));
}

TEST_F(RoomDataTest, UpgradeAnnouncesMilestonesOnceAndStoresThem) {
    MsgRecorder tips({SendType::ShowUpgradeTip});
    struct Case {
        int from;
        int levels;
        float ratio;
    };
    // 24 + 1 and 20 + 10 both pass level 25 and report 1.25 / 1. 25 + 1 passes no milestone, yet
    // the message is still posted, with ratio 0.
    const Case cases[] = {{24, 1, 1.25f}, {25, 1, 0.f}, {20, 10, 1.25f}};
    for (const Case& c : cases) {
        // The stored multiplier has to fit the starting level. The earlier cases leave 1.25
        // behind, which would hide the milestone from the case that starts at 20.
        LocalSave::SetFloat("RoomLastBoost_1", c.from >= 25 ? 1.25f : 1.f);
        auto room = Make(c.from);
        room->Upgrade(c.levels);
        ASSERT_EQ(tips.Count(SendType::ShowUpgradeTip), 1) << c.from;
        EXPECT_EQ(tips.Last<RoomData*>(SendType::ShowUpgradeTip, 0), room.get());
        EXPECT_EQ(tips.Last<int>(SendType::ShowUpgradeTip, 1), c.levels);
        EXPECT_FLOAT_EQ(tips.Last<float>(SendType::ShowUpgradeTip, 2), c.ratio) << c.from;
        EXPECT_EQ(LocalSave::GetInt("RoomUpgradeTime_1", 0), c.from + c.levels);
        tips.Clear();
    }
    // The announced multiplier survives a restart: 30 -> 50 compares 1.875 with 1.25.
    auto reloaded = std::make_unique<RoomData>(*RefGenerator::cacheMap[1001]);
    // The last case went from 20 to 30, and this room was built from what that purchase stored.
    EXPECT_EQ(reloaded->GetUpgradeTime(), 30);
    EXPECT_FLOAT_EQ(reloaded->lastBoostMul, 1.25f);
    reloaded->Upgrade(20);
    EXPECT_FLOAT_EQ(tips.Last<float>(SendType::ShowUpgradeTip, 2), 1.5f);
    EXPECT_EQ(LocalSave::GetInt("RoomLevelUpgrade_1", -1), 0);
    // 50 + 150 reaches level 200, which counts as two full hundreds.
    reloaded->Upgrade(150);
    EXPECT_EQ(reloaded->UpgradeLevel(), 2);
    EXPECT_EQ(LocalSave::GetInt("RoomLevelUpgrade_1", -1), 2);
}

TEST_F(RoomDataTest, MaxStepBuysExactlyTheAffordableLevels) {
    auto room = Make(1);
    // The upper bound is exclusive, so 1 to 38 is the price of 37 levels. The next double below it
    // must already drop the count to 36.
    const double price37 = room->EconomyMutipleUpgradeCost(1, 38);
    EXPECT_EQ(room->GetMaxUpgrade(price37), 37);
    EXPECT_EQ(room->GetMaxUpgrade(std::nextafter(price37, 0.0)), 36);
    EXPECT_EQ(room->GetMaxUpgrade(5.0), 1);  // less than one level

    BattleMgr::Instance().SetUpgradeType(UPGRADE_TYPE::MAX);
    // 5 gold does not cover even the first price of 10.7, but the step still quotes one level.
    // Pricing also sets maxUpgrade, which is why it is read afterwards.
    CurrencyMgr::Instance().SetGold(5);
    EXPECT_NEAR(room->CalculateUpgradePrice(), room->GetCurrentUpgrade(), 1e-12);
    EXPECT_EQ(room->maxUpgrade, 1);
}

// The MAX step's count found level by level: the largest count whose price, asked for count
// after count from one level up, stays payable and within the balance (at least 1). The
// prices of one, two, ... levels from n are given; the list ends at the first price that
// cannot be paid or at the longest step (10000 levels).
int LevelByLevelMax(const std::vector<double>& prices, double gold) {
    // prices[count] is the price of count + 1 levels. With prices 10, 21, 33 and 25 gold the loop
    // stops at 2. A balance that is not a number fails the first comparison and gives 1.
    int count = 0;
    while (count < static_cast<int>(prices.size()) && prices[static_cast<size_t>(count)] <= gold) ++count;
    return std::max(count, 1);
}

TEST_F(RoomDataTest, MaxStepCountEqualsTheLevelByLevelSearch) {
    engine::LogCapture quiet;  // rooms whose prices overflow report it once
    std::ifstream file(std::string(WARDEN_ASSET_DIR) + "/refdata/generator.txt");
    std::stringstream text;
    text << file.rdbuf();
    const std::string table = text.str();
    ASSERT_TRUE(LoadRefTable<RefGenerator>("generator", &table));
    CheckRefTable<RefGenerator>();
    ASSERT_GE(RefGenerator::cacheMap.size(), 50u);
    // Beside the shipped rooms, one whose prices overflow within the first tier.
    AddRoom({.generatorID = 9001, .index = 90, .baseCost = 1e306});

    constexpr double kInf = std::numeric_limits<double>::infinity();
    int compared = 0;
    for (const auto& [id, ref] : RefGenerator::cacheMap) {
        // The levels sit on both sides of the first tier boundary, with others far from it.
        for (int n : {1, 2, 99, 100, 101, 102, 350, 1000}) {
            LocalSave::SetInt("RoomUpgradeTime_" + std::to_string(ref->Index), n);
            RoomData room(*ref);
            std::vector<double> prices;
            for (int count = 1; count <= 10000; ++count) {
                const double price = room.EconomyMutipleUpgradeCost(n, n + count);
                // Written as a negated condition so that infinity, not-a-number and the -1 of an
                // unusable price all end the list.
                if (!(std::isfinite(price) && price > 0.0)) break;
                prices.push_back(price);
            }
            const int payable = static_cast<int>(prices.size());
            std::vector<double> balances = {0.0,  -1.0,    -kInf, std::numeric_limits<double>::quiet_NaN(),
                                            kInf, DBL_MAX, 1.0,   std::numeric_limits<double>::denorm_min()};
            for (int e = 0; e <= 308; e += 7) balances.push_back(std::pow(10.0, e));
            // Counts around whole tens and around 100, then some relative to the end of the list.
            // Short lists make a few of these fall outside 1 to payable, and those are skipped
            // below.
            for (int k : {1, 2, 3, 9, 10, 11, 19, 20, 21, 37, 99, 100, 101, payable / 3, payable / 2, payable - 2,
                          payable - 1, payable}) {
                if (k < 1 || k > payable) continue;
                const double price = prices[static_cast<size_t>(k - 1)];
                balances.push_back(price);  // exactly affordable
                balances.push_back(std::nextafter(price, 0.0));
                balances.push_back(std::nextafter(price, kInf));
                // Halfway between two neighbouring prices. Adding half the difference avoids
                // summing two prices near the top of the double range, which would overflow.
                if (k < payable) balances.push_back(price + (prices[static_cast<size_t>(k)] - price) / 2);
            }
            for (double gold : balances) {
                ASSERT_EQ(room.GetMaxUpgrade(gold), LevelByLevelMax(prices, gold))
                    << "room " << ref->Index << " from level " << n << " with " << gold << " gold (" << payable
                    << " payable counts)";
                ++compared;
            }
        }
    }
    // Guards against a loop that compares almost nothing. 50 rooms x 8 levels x 53 fixed balances
    // already make 21200.
    EXPECT_GT(compared, 20000);
}

TEST_F(RoomDataTest, EachStepPricesItsLevels) {
    auto room = Make(7);
    const std::pair<UPGRADE_TYPE, int> steps[] = {{UPGRADE_TYPE::X1, 1}, {UPGRADE_TYPE::X10, 10}, {UPGRADE_TYPE::X50, 50}};
    for (auto [step, levels] : steps) {
        BattleMgr::Instance().SetUpgradeType(step);
        // This call fills in maxUpgrade for the chosen step, so it must come before the check on
        // the count.
        const double price = room->CalculateUpgradePrice();
        EXPECT_EQ(room->maxUpgrade, levels);
        EXPECT_NEAR(price, room->EconomyMutipleUpgradeCost(7, 7 + levels), price * 1e-12);
    }
}

TEST_F(RoomDataTest, UnlockAndBarrierPricesAndTime) {
    auto room = Make(1, {.timeUnlock = 100000});
    // 1.07 to the 20th is about 3.87, so the room costs about 38.7 and its barrier, a fifteenth of
    // that, about 2.58.
    const double power = static_cast<double>(::powf(1.07f, 20.f));  // single precision
    EXPECT_DOUBLE_EQ(room->UnlockRoomCost(), 10.0 * power);
    EXPECT_DOUBLE_EQ(room->UnlockBarrierCost(), 10.0 * power / 15.0);
    // The row asks for 100000 s, but the wait is capped at one day; 7200 s is below the cap and
    // stays as it is.
    EXPECT_EQ(room->GetUnlockTime(), 86400);
    EXPECT_EQ(Make(1, {.generatorID = 1002, .index = 2, .timeUnlock = 7200})->GetUnlockTime(), 7200);
}

TEST_F(RoomDataTest, OverflowingPricesNeverBecomeAffordable) {
    engine::LogCapture cap;
    // Both cumulative prices overflow: the difference is no price at all (-1, reported).
    auto huge = Make(5000, {.baseCost = 1e300});
    EXPECT_EQ(huge->EconomyMutipleUpgradeCost(5000, 5010), -1.0);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "1 5000 5010"));
    EXPECT_EQ(huge->GetMaxUpgrade(DBL_MAX), 1);  // ends, and buys nothing more than one level
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1) << "asked again at every change of the balance, reported once";
    EXPECT_FALSE(std::isfinite(huge->GetCurrentUpgrade()));

    // Prices that overflow part-way: the count found is the largest with a finite price.
    auto steep = Make(1, {.generatorID = 1002, .index = 2, .baseCost = 1e306});
    const int count = steep->GetMaxUpgrade(DBL_MAX);
    EXPECT_GT(count, 1);
    EXPECT_TRUE(std::isfinite(steep->EconomyMutipleUpgradeCost(1, 1 + count)));
    // Only the upper cumulative price overflows here, so the result is infinite instead of the -1
    // above.
    EXPECT_FALSE(std::isfinite(steep->EconomyMutipleUpgradeCost(1, 2 + count)));

    // Searched before any other price, the report names the first whole ten of levels.
    auto searched = Make(5000, {.generatorID = 1003, .index = 3, .baseCost = 1e300});
    EXPECT_EQ(searched->GetMaxUpgrade(DBL_MAX), 1);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "3 5000 5010"));
    // One report for the first room and one for this one; the steep room's search added none.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2);
}

TEST_F(RoomDataTest, MaxSearchIsBoundedWhenPricesHardlyGrow) {
    // With no tier increase the factor stays at 1.0001, which grows only about 2.7 times over
    // 10000 levels. The balance would pay for far more, so only the step limit ends the search.
    auto flat = Make(1, {.baseCost = 1e-300, .multFactor = 1.0001f, .baseCostInc = 0.f});
    EXPECT_EQ(flat->GetMaxUpgrade(1e300), 10000);
}

TEST_F(RoomDataTest, DamagedLevelCountReadsAsOne) {
    engine::LogCapture cap;
    // The capture is already open, because the warning comes from reading this stored 0.
    auto room = Make(0);
    EXPECT_EQ(room->GetUpgradeTime(), 1);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "RoomUpgradeTime_1 holds 0, not a level count; reading it as 1"));
    EXPECT_DOUBLE_EQ(room->GetPerSecond(), 1.0);
}

}  // namespace
}  // namespace warden::testing
