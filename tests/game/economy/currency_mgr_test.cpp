/*
 * Checks how CurrencyMgr loads, changes, rounds and saves the two balances. Each test starts on an
 * empty memory store, writes any saved texts first and then calls Init, which reads them. Changes
 * are followed along three paths: the balance in memory, the text in LocalSave and the message on
 * the bus.
 */
#include "economy_test_support.h"

#include "engine/core/log.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace warden::testing {
namespace {

class CurrencyMgrTest : public EconomyTest {};

TEST_F(CurrencyMgrTest, FreshInstallationStartsWith75GoldAndNoDiamonds) {
    CurrencyMgr::Instance().Init();
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75);
    EXPECT_DOUBLE_EQ(Gold().Diamond(), 0);
}

TEST_F(CurrencyMgrTest, WritesRoundHalfToEvenAndStoreHalvesAwayFromZero) {
    struct Case {
        double start;
        double add;
        double balance;
        const char* stored;
        double change;
    };
    // The change posted is the amount really applied, before rounding: 60 - 100 stops at 0 and
    // reports -60, while 10 + 0.5 reports 0.5 although the balance stays 10.
    const Case cases[] = {
        {10, 0.5, 10, "11", 0.5},     // 10.5: even neighbour 10, stored text rounds up
        {2, 0.5, 2, "3", 0.5},        // 2.5
        {3, 0.5, 4, "4", 0.5},        // 3.5
        {60, -100, 0, "0", -60},      // spending more than the balance stops at 0
        {7, 0.25, 7, "7", 0.25},
    };
    CurrencyMgr::Instance().Init();
    for (const Case& c : cases) {
        Gold().SetGold(c.start);
        // Created after SetGold, so that only AddCoin's message is counted.
        MsgRecorder changes({SendType::GoldChange});
        Gold().AddCoin(c.add);
        EXPECT_DOUBLE_EQ(Gold().Gold(), c.balance) << c.start << "+" << c.add;
        EXPECT_EQ(LocalSave::GetString("Gold", ""), c.stored) << c.start << "+" << c.add;
        // Last reads the final post, which must exist, so a missing message has to end the test
        // here.
        ASSERT_EQ(changes.Count(SendType::GoldChange), 1);
        EXPECT_DOUBLE_EQ(changes.Last<double>(SendType::GoldChange, 0), c.change);
        EXPECT_DOUBLE_EQ(changes.Last<double>(SendType::GoldChange, 1), c.balance);
    }
}

TEST_F(CurrencyMgrTest, BalanceStaysAtTheLargestFiniteAmountAcrossARestart) {
    CurrencyMgr::Instance().Init();
    Gold().SetGold(DBL_MAX);
    // The plain sum would overflow to infinity; the balance is held at DBL_MAX instead.
    Gold().AddCoin(DBL_MAX);
    EXPECT_DOUBLE_EQ(Gold().Gold(), DBL_MAX);
    Gold().AddCoin(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(Gold().Gold(), DBL_MAX);

    // The stored text has 15 significant digits, just above the range; it still reads back.
    engine::LogCapture cap;
    // Drops the managers but keeps the store, so Init reads back the text saved above.
    ResetGameWorld();
    CurrencyMgr::Instance().Init();
    EXPECT_DOUBLE_EQ(Gold().Gold(), DBL_MAX);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "Gold is beyond the largest amount; reading it as the largest amount"));
}

TEST_F(CurrencyMgrTest, AmountThatIsNoNumberLeavesTheBalance) {
    CurrencyMgr::Instance().Init();
    engine::LogCapture cap;
    MsgRecorder changes({SendType::GoldChange});
    // A NaN would spoil every later sum, so it is rejected before the balance changes or a message
    // goes out.
    Gold().AddCoin(std::nan(""));
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75);
    EXPECT_EQ(changes.Count(SendType::GoldChange), 0);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Gold change is not a number; the balance stays 75"));
}

TEST_F(CurrencyMgrTest, StoredBalancesThatDoNotParseLoadAsZero) {
    LocalSave::SetString("Gold", "lots");
    LocalSave::SetString("Diamond", "12");
    CurrencyMgr::Instance().Init();
    // The starting 75 is for a missing key only; a text that cannot be read gives 0.
    EXPECT_DOUBLE_EQ(Gold().Gold(), 0);
    EXPECT_DOUBLE_EQ(Gold().Diamond(), 12);
    MsgRecorder diamonds({SendType::DiamondChange});
    Gold().MinusDiamond(2.5);  // 9.5 rounds to the even neighbour
    EXPECT_DOUBLE_EQ(Gold().Diamond(), 10);
    EXPECT_EQ(LocalSave::GetString("Diamond", ""), "10");
    EXPECT_EQ(diamonds.Count(SendType::DiamondChange), 1);
}

}  // namespace
}  // namespace warden::testing
