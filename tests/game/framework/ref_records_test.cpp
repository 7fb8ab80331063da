/*
 * Feeds small handwritten tables to the loader and checks the records, the log messages and what
 * happens to bad rows. Text passes through LoadRefTable into the static cacheMap of the record
 * type, where GetRef finds a record by its id. Those maps outlive a single test, so the fixture
 * empties them before and after each one. A LogCapture has to exist before the load or lookup
 * whose messages it is to catch.
 */
#include "framework/ref_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "framework/ref_table_load.h"

namespace warden {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// A record with a boolean column, which none of the game's tables has.
class RefFlagTest : public RefRecord<RefFlagTest> {
public:
    static constexpr std::string_view kTypeName = "RefFlagTest";
    static constexpr std::string_view kKeyName = "FlagID";
    int FlagID = 0;
    bool Flag = false;

    void LoadByLine(const RefRow& row, int rowLine) override {
        // GetInt and GetBool are given a column name but no row, so the base call has to take in
        // the row before they are used.
        RefBase::LoadByLine(row, rowLine);
        FlagID = GetInt("FlagID");
        Flag = GetBool("Flag");
    }
};

class RefRecords : public ::testing::Test {
protected:
    void SetUp() override {
        ClearAllRefTables();
        // This record type belongs to the test alone, so its map is cleared by hand next to the
        // game's tables.
        RefFlagTest::cacheMap.clear();
    }
    void TearDown() override { SetUp(); }

    // Loads the text under the asset name of T. The loader takes a pointer because null stands for
    // a missing asset.
    template <class T>
    bool Load(const std::string& text) {
        return LoadRefTable<T>(RefAssetName<T>(), &text);
    }
};

// The first line is a title and the second names the columns, so data begins at row 3. Rows
// appended to this header hold up to 14 tab-separated cells in this order. The column names,
// spelling included, are the keys by which cells are looked up.
constexpr const char* kSoldierHeader =
    "guards\nSoldierID\tStarLevel\tMaxLevel\tTotalValue\tControl\tAbillity1\tAbillity2\tBaseAbillity1Value\t"
    "AddAbillity1Value\tBaseAbillity2Value\tAddAbillity2Value\tSoldierQuality\tWeight\tName\n";

TEST_F(RefRecords, AssetNamesDropRefAndAreLowerCase) {
    EXPECT_EQ(RefAssetName<RefGenerator>(), "generator");
    EXPECT_EQ(RefAssetName<RefUnits>(), "units");
    EXPECT_EQ(RefAssetName<RefAttack>(), "attack");
    EXPECT_EQ(RefAssetName<RefSoldier>(), "soldier");
}

TEST_F(RefRecords, GeneratorRowReadsEveryColumnAndCountsRowsFromThree) {
    LogCapture cap;
    ASSERT_TRUE(Load<RefGenerator>(
        "rooms\nGeneratorID\tIndex\tBaseIncome\tBaseCost\tMultFactor\tBaseCostInc\tWorkingTime\tBaseValue\t"
        "UpgradeValue\tPromotionValue\tTimeUnlock\tNameIndex\tWorldID\tName\n"
        "1001\t1\t15\t1.2e+18\t1.07\t0.002\t4\t10\t1\t5\t600\t1\t1\tReception Hall\n"
        "   \n"
        "1002\t2\t3500\n"));
    const RefGenerator* hall = RefGenerator::GetRef(1001);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->Index, 1);
    EXPECT_DOUBLE_EQ(hall->BaseIncome, 15.0);
    EXPECT_DOUBLE_EQ(hall->BaseCost, 1.2e18);
    EXPECT_FLOAT_EQ(hall->MultFactor, 1.07f);
    EXPECT_FLOAT_EQ(hall->BaseCostInc, 0.002f);
    EXPECT_EQ(hall->WorkingTime, 4);
    EXPECT_EQ(hall->BaseValue, 10);
    EXPECT_EQ(hall->UpgradeValue, 1);
    EXPECT_EQ(hall->PromotionValue, 5);
    EXPECT_EQ(hall->TimeUnlock, 600);
    EXPECT_EQ(hall->NameIndex, 1);
    EXPECT_EQ(hall->WorldID, 1);
    EXPECT_EQ(hall->Name, "Reception Hall");
    EXPECT_EQ(hall->line, 3);

    // A short row gives zeros and empty text; its row number counts stored rows only.
    const RefGenerator* cells = RefGenerator::GetRef(1002);
    ASSERT_NE(cells, nullptr);
    EXPECT_DOUBLE_EQ(cells->BaseIncome, 3500.0);
    EXPECT_DOUBLE_EQ(cells->BaseCost, 0.0);
    EXPECT_EQ(cells->WorldID, 0);
    EXPECT_EQ(cells->Name, "");
    // The row of spaces takes no number: 1002 stands on the fifth line of the text but is stored
    // as row 4.
    EXPECT_EQ(cells->line, 4);

    // The static row pointer is null again after the load, so it does not keep pointing at a row
    // that has been dealt with.
    EXPECT_EQ(RefBase::lineValue, nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "LoadTable:<generator> end !!! cnt:2"));
}

TEST_F(RefRecords, NumberCellsFollowTheEnUsFormatAndOtherTextIsZero) {
    struct Case {
        const char* cell;
        int asInt;
        double asDouble;
    };
    // Integer parsing does not round or clamp: "1.5" and "2.5e3" give 0 although they are valid
    // doubles, and 99999999999 gives 0 because it does not fit an int. A comma is no decimal sign,
    // and "inf" does not become an infinity.
    const Case cases[] = {
        {"42", 42, 42.0},     {"+7", 7, 7.0},           {"-3", -3, -3.0},   {"1.5", 0, 1.5},
        {".5", 0, 0.5},       {"2.5e3", 0, 2500.0},     {"1,5", 0, 0.0},    {"abc", 0, 0.0},
        {"inf", 0, 0.0},      {"99999999999", 0, 99999999999.0},            {"", 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseCellInt(c.cell), c.asInt) << c.cell;
        EXPECT_DOUBLE_EQ(ParseCellDouble(c.cell), c.asDouble) << c.cell;
    }
    EXPECT_FLOAT_EQ(ParseCellFloat("1.07"), 1.07f);
}

TEST_F(RefRecords, SameIdUnderDifferentFirstCellsLaterReplacesEarlier) {
    LogCapture cap;
    // "05" and "5" are different first cells, so both rows reach the record stage, where both
    // parse to id 5. Four rows thus leave three records, and the survivor carries row number 6,
    // that of the last row.
    ASSERT_TRUE(Load<RefUnits>("suffixes\nUnitsID\tPart\n0\tK\n05\told\n1\tM\n5\tnew\n"));
    ASSERT_EQ(RefUnits::cacheMap.size(), 3u);
    ASSERT_NE(RefUnits::GetRef(5), nullptr);
    EXPECT_EQ(RefUnits::GetRef(5)->Part, "new");
    EXPECT_EQ(RefUnits::GetRef(5)->line, 6);
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "LoadTable:<units> end !!! cnt:3"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

TEST_F(RefRecords, EnumCellsMatchMemberNamesIgnoringCaseAndEmptyIsZero) {
    LogCapture cap;
    // The cells damage_boost and LEGEND differ from the member names in case only, and the empty
    // cell after damage_boost is Abillity2.
    ASSERT_TRUE(Load<RefSoldier>(std::string(kSoldierHeader) +
                                 "1001\t2\t50\t100\t40\tdamage_boost\t\t0.1\t0.01\t0.2\t0.02\tLEGEND\t5\tRex\n"));
    const RefSoldier* rex = RefSoldier::GetRef(1001);
    ASSERT_NE(rex, nullptr);
    EXPECT_EQ(rex->Abillity1, SoldierAbillity::DAMAGE_BOOST);
    EXPECT_EQ(rex->Abillity2, SoldierAbillity::None);
    EXPECT_EQ(rex->SoldierQuality, SoldierQuality::Legend);
    EXPECT_FLOAT_EQ(rex->AddAbillity2Value, 0.02f);
    EXPECT_EQ(rex->Weight, 5);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

TEST_F(RefRecords, EnumCellNamingNoMemberDropsOnlyThatGuard) {
    LogCapture cap;
    // HEAL_BLOOAD is the member's real spelling, so 1001 loads, while the tidier HEAL_BLOOD in
    // 1002 names no member. Correcting the spelling in a table alone would drop the row.
    ASSERT_TRUE(Load<RefSoldier>(std::string(kSoldierHeader) +
                                 "1001\t1\t50\t100\t40\tHEAL_BLOOAD\tNone\t0\t0\t0\t0\tCommon\t10\tAda\n"
                                 "1002\t1\t50\t100\t40\tHEAL_BLOOD\tNone\t0\t0\t0\t0\tCommon\t10\tBo\n"
                                 "1003\t1\t50\t100\t40\tNone\tNone\t0\t0\t0\t0\tEpic\t10\tCy\n"
                                 "1004\t1\t50\t100\t40\tNone\tNone\t0\t0\t0\t0\tRare\t10\tDi\n"));
    EXPECT_NE(RefSoldier::GetRef(1001), nullptr);
    EXPECT_NE(RefSoldier::GetRef(1004), nullptr);
    EXPECT_EQ(RefSoldier::cacheMap.count(1002), 0u);
    EXPECT_EQ(RefSoldier::cacheMap.count(1003), 0u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "表\"RefSoldier\"：第4行第Abillity1列数据填写错误: HEAL_BLOOD"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "soldier表第4行解析错误 字段填写错误或是枚举不存在或是存在空行"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "表\"RefSoldier\"：第5行第SoldierQuality列数据填写错误: Epic"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "soldier表第5行解析错误 字段填写错误或是枚举不存在或是存在空行"));
    // Each of the two bad rows logs twice, once for the column and once for the whole row.
    EXPECT_EQ(cap.Count(LogLevel::Error), 4);
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "LoadTable:<soldier> end !!! cnt:2"));
}

TEST_F(RefRecords, MissingEnumColumnDropsTheGuardMissingOtherColumnsGiveZero) {
    LogCapture cap;
    // A missing enum column is treated differently from an empty enum cell: the empty cell reads
    // as zero, the missing column costs the whole row. The load still returns true, even though no
    // record is left.
    ASSERT_TRUE(Load<RefSoldier>("guards\nSoldierID\tStarLevel\tAbillity1\tAbillity2\n1001\t3\tNone\tNone\n"));
    EXPECT_TRUE(RefSoldier::cacheMap.empty());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "表\"RefSoldier\"：第3行第MaxLevel列数据填写错误: "));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "表\"RefSoldier\"：第3行第SoldierQuality列数据填写错误: "));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "soldier表第3行解析错误 字段填写错误或是枚举不存在或是存在空行"));

    // Without this, messages from the soldier load could satisfy the check on the attack table.
    cap.Clear();
    ASSERT_TRUE(Load<RefAttack>("levels\nAttackID\tLevel\n1\t4\n"));
    const RefAttack* attack = RefAttack::GetRef(1);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->Level, 4);
    EXPECT_EQ(attack->TurnStart, 0);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "表\"RefAttack\"：第3行第TurnStart列数据填写错误: "));
}

TEST_F(RefRecords, BoolCellsAcceptTrueAndFalseInAnyCase) {
    LogCapture cap;
    // The third data row has an empty Flag cell, which reads as false without a message. The
    // single error counted below therefore belongs to "yes", the fourth data row and so row 6.
    ASSERT_TRUE(Load<RefFlagTest>("flags\nFlagID\tFlag\n1\tTRUE\n2\tfalse\n3\t\n4\tyes\n5\ttrue\n"));
    EXPECT_TRUE(RefFlagTest::GetRef(1)->Flag);
    EXPECT_FALSE(RefFlagTest::GetRef(2)->Flag);
    EXPECT_FALSE(RefFlagTest::GetRef(3)->Flag);
    ASSERT_NE(RefFlagTest::GetRef(4), nullptr);  // a bad word is reported but keeps the row
    EXPECT_FALSE(RefFlagTest::GetRef(4)->Flag);
    EXPECT_TRUE(RefFlagTest::GetRef(5)->Flag);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "表\"RefFlagTest\"：第6行第Flag列数据填写错误: yes"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
}

TEST_F(RefRecords, GetRefOfUnknownIdReportsAndGivesNothing) {
    struct Case {
        // Returning const void* lets lookups of four unrelated record types share one list of
        // cases.
        std::function<const void*()> lookup;
        const char* error;
    };
    const Case cases[] = {
        {[] { return RefGenerator::GetRef(1001); }, "error RefGenerator key:1001"},
        {[] { return RefUnits::GetRef(-1); }, "error RefUnits key:-1"},
        {[] { return RefAttack::GetRef(7); }, "error RefAttack key:7"},
        {[] { return RefSoldier::GetRef(0); }, "error RefSoldier key:0"},
    };
    for (const Case& c : cases) {
        // A new capture for each case ties the count of one error to that single lookup.
        LogCapture cap;
        EXPECT_EQ(c.lookup(), nullptr) << c.error;
        EXPECT_TRUE(cap.Contains(LogLevel::Error, c.error)) << c.error;
        EXPECT_EQ(cap.Count(LogLevel::Error), 1) << c.error;
    }
}

TEST_F(RefRecords, MissingAssetLeavesTheTableEmpty) {
    LogCapture cap;
    // A missing asset gives false and no message, unlike a table whose rows were all dropped,
    // which still counts as loaded.
    EXPECT_FALSE(LoadRefTable<RefUnits>("units", nullptr));
    EXPECT_TRUE(RefUnits::cacheMap.empty());
    EXPECT_TRUE(cap.Entries().empty());
}

}  // namespace
}  // namespace warden
