// Broken reference tables, written to a temporary asset folder and loaded by the game's
// table loader: each broken rule gets one error line naming the table, row, column and
// value, and the record a safe value (or the room is left out).
#include "framework/ref_checks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "economy/room_data.h"
#include "engine/core/log.h"
#include "engine/platform/frame_loop.h"
#include "engine/routines/routine_runner.h"
#include "framework/ref_data_mgr.h"
#include "framework/tool_mgr.h"
#include "game/game_test_fixture.h"

namespace warden::testing {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

// Row 1 is a title and row 2 holds the column names, so the valid room 1001 is row 3. Because it
// is part of this text, each generator table built from it has one sound room beside the one under
// test.
constexpr const char* kRoomHeader =
    "rooms\nGeneratorID\tIndex\tBaseIncome\tBaseCost\tMultFactor\tBaseCostInc\tWorkingTime\tBaseValue\t"
    "UpgradeValue\tPromotionValue\tTimeUnlock\tNameIndex\tWorldID\tName\n"
    "1001\t1\t15\t15\t1.07\t0.002\t1\t1\t1\t25\t0\t1\t1\tHall\n";
// This text has no data row. Used alone it is the table without guards; a guard appended to it
// becomes row 3.
constexpr const char* kSoldierHeader =
    "guards\nSoldierID\tStarLevel\tMaxLevel\tTotalValue\tControl\tAbillity1\tAbillity2\tBaseAbillity1Value\t"
    "AddAbillity1Value\tBaseAbillity2Value\tAddAbillity2Value\tSoldierQuality\tWeight\tName\n";

// The generator table with a second room: Index 2, BaseCost 9700, MultFactor 1.15,
// WorkingTime 2, TimeUnlock 600, WorldID 1, each replaceable.
std::string Rooms(std::map<std::string, std::string> cells) {
    // Gives the replacement for a column, or else its default. Only the six columns asked for
    // below can be replaced; another key in the map has no effect, so BaseIncome, for example,
    // stays at 3500.
    auto cell = [&](const char* column, const char* def) { return cells.count(column) ? cells[column] : def; };
    return std::string(kRoomHeader) + "1002\t" + cell("Index", "2") + "\t3500\t" + cell("BaseCost", "9700") + "\t" +
           cell("MultFactor", "1.15") + "\t0.002\t" + cell("WorkingTime", "2") + "\t1\t1\t25\t" +
           cell("TimeUnlock", "600") + "\t2\t" + cell("WorldID", "1") + "\tCells\n";
}

// The count comes first because operator[] would insert an empty record for a missing room and so
// change the table being checked. Null means the room was left out. The record belongs to the
// cache, so the pointer must not be kept across a reload.
const RefGenerator* SecondRoom() { return RefGenerator::cacheMap.count(1002) ? RefGenerator::cacheMap[1002].get() : nullptr; }

// The record tables are global, so they are emptied on both sides of a test: before it, to drop
// what was loaded earlier, and after it, so that broken records do not reach other tests.
class RefChecks : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ClearAllRefTables();
        // The process id keeps test processes running at the same time out of each other's folder.
        // Tests in one process share the path, so TearDown removes it before the next test fills
        // it again.
        root_ = fs::temp_directory_path() / ("warden-refchecks-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "refdata");
    }
    void TearDown() override {
        ClearAllRefTables();
        ToolMgr::SetUnitsSource(nullptr, nullptr);
        fs::remove_all(root_);
        GameTest::TearDown();
    }

    // Writes the four tables (the valid ones unless replaced) and loads them as at start-up.
    void LoadTables(const std::map<std::string, std::string>& replaced) {
        std::map<std::string, std::string> tables = {
            {"generator", Rooms({})},
            {"units", "suffixes\nUnitsID\tPart\n0\tK\n1\tM\n"},
            {"attack", "levels\nAttackID\tIndex\tLevel\tTurnStart\tExpBonus\n1\t1\t1\t0\t1\n"},
            {"soldier", std::string(kSoldierHeader) + "1001\t1\t50\t100\t40\tNone\tNone\t0\t0\t0\t0\tCommon\t100\tDale\n"},
        };
        // Replacement goes by table name, so a case supplies only its broken table and the other
        // three stay valid.
        for (const auto& [name, text] : replaced) tables[name] = text;
        // Each stream is a temporary that closes at the end of its statement, so the text is on
        // disk before loading starts.
        for (const auto& [name, text] : tables) std::ofstream(root_ / "refdata" / (name + ".txt")) << text;
        engine::AssetStore::Instance().SetRoots({root_.string()});
        // A test may load several times, as the loop over the cases does; without this, records of
        // the previous load could satisfy the next check.
        ClearAllRefTables();
        // Init is a routine that may need several frames, so frames are run until it ends, at most
        // 10. The limit turns a load that never finishes into a failed assertion instead of a
        // hang.
        const engine::RoutineHandle loading = engine::MainRoutines().Start(RefDataMgr::Instance().Init());
        for (int frame = 0; frame < 10 && engine::MainRoutines().IsRunning(loading); ++frame)
            engine::FrameLoop::RunFrame(0.02f);
        ASSERT_FALSE(engine::MainRoutines().IsRunning(loading));
    }

    fs::path root_;
};

TEST_F(RefChecks, BrokenCellsAndRowsAreNamedOnceAndGetASafeValue) {
    // One broken table per case: the table to replace, its full text, the complete error line
    // expected, and a check of the record that results. The check is a function because the
    // records it reads exist only after the load.
    struct Case {
        const char* table;
        std::string text;
        std::string error;
        std::function<void()> check;
    };
    // Rows are counted from the top of the file, title and column names included, so the
    // replaceable room after 1001 is row 4.
    const std::string at = "table generator, row 4 (GeneratorID 1002), column ";
    const Case cases[] = {
        // Prices: a BaseCost that is not a number or 0, a MultFactor of 0.
        {"generator", Rooms({{"BaseCost", "abc"}}), at + "BaseCost: \"abc\" is not a price above 0; using 1",
         [] { EXPECT_EQ(SecondRoom()->BaseCost, kDefaultBaseCost); }},
        {"generator", Rooms({{"BaseCost", "0"}}), at + "BaseCost: 0 is not a price above 0; using 1",
         [] { EXPECT_EQ(SecondRoom()->BaseCost, kDefaultBaseCost); }},
        {"generator", Rooms({{"MultFactor", "0"}}),
         at + "MultFactor: 0 is not above 1 (prices grow by it every level); using 1.07",
         [] { EXPECT_EQ(SecondRoom()->MultFactor, kDefaultMultFactor); }},
        // Times: zero or negative, and too large for an int.
        {"generator", Rooms({{"WorkingTime", "0"}}), at + "WorkingTime: 0 is not a cycle of 1 second or more; using 1",
         [] { EXPECT_EQ(SecondRoom()->WorkingTime, 1); }},
        {"generator", Rooms({{"WorkingTime", "-4"}}), at + "WorkingTime: -4 is not a cycle of 1 second or more; using 1",
         [] { EXPECT_EQ(SecondRoom()->WorkingTime, 1); }},
        {"generator", Rooms({{"WorkingTime", "99999999999"}}),
         at + "WorkingTime: \"99999999999\" is too large for a whole number; using 2147483647",
         [] { EXPECT_EQ(SecondRoom()->WorkingTime, INT_MAX); }},
        {"generator", Rooms({{"TimeUnlock", "-600"}}),
         at + "TimeUnlock: -600 is not a barrier time (0 for none, or seconds); using 0",
         [] { EXPECT_EQ(SecondRoom()->TimeUnlock, 0); }},
        // Rooms that cannot take a place in the roster are left out, the others stay.
        {"generator", Rooms({{"Index", "0"}}), at + "Index: 0 is not a room number from 1 to 9999; the room is left out",
         [] { EXPECT_EQ(SecondRoom(), nullptr); }},
        {"generator", Rooms({{"Index", "-3"}}), at + "Index: -3 is not a room number from 1 to 9999; the room is left out",
         [] { EXPECT_EQ(SecondRoom(), nullptr); }},
        {"generator", Rooms({{"Index", "1"}}),
         at + "Index: 1 is also the Index of row 3 (GeneratorID 1001); the room is left out",
         [] { EXPECT_EQ(SecondRoom(), nullptr); }},
        {"generator", Rooms({{"WorldID", "6"}}), at + "WorldID: 6 is not a world from 1 to 5; the room is left out",
         [] { EXPECT_EQ(SecondRoom(), nullptr); }},
        // Other tables: a cell that is no number, and tables without rows.
        {"soldier", std::string(kSoldierHeader) + "1001\t1\tfifty\t100\t40\tNone\tNone\t0\t0\t0\t0\tCommon\t100\tDale\n",
         "table soldier, row 3 (SoldierID 1001), column MaxLevel: \"fifty\" is not a number; using 0",
         [] { EXPECT_EQ(RefSoldier::GetRef(1001)->MaxLevel, 0); }},
        {"soldier", kSoldierHeader, "table soldier (refdata/soldier.txt) has no rows: there are no guards to give, win or find in chests",
         [] { EXPECT_TRUE(RefSoldier::cacheMap.empty()); }},
        {"units", "suffixes\nUnitsID\tPart\n",
         "table units (refdata/units.txt) has no rows: amounts of a thousand and more show without a suffix",
         [] { EXPECT_EQ(ToolMgr::ACNum(1500, false, 3), "1.5"); }},
    };
    // Each case loads anew. A bad value gets a stand-by, as when 99999999999 is cut to 2147483647,
    // while a room with no valid place is dropped: with Index 1 used twice, row 3 keeps it and row
    // 4 goes. Without units, 1500 shows as "1.5" with no suffix.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The capture must exist before the load, since that is when the errors are written.
        LogCapture cap;
        LoadTables({{c.table, c.text}});
        EXPECT_TRUE(cap.Contains(LogLevel::Error, c.error)) << (cap.Count(LogLevel::Error) ? "" : "no error line");
        // One broken cell gives one line. "abc" as a BaseCost must not be reported once as no
        // number and again as no price, and the three valid tables must add nothing.
        EXPECT_EQ(cap.Count(LogLevel::Error), 1);
        EXPECT_NE(RefGenerator::GetRef(1001), nullptr);  // the rest of the table loads
        c.check();
    }
}

// Both price cells are 0 and are replaced on loading by 1 and 1.07, so this checks that the
// replacements also work in the room's price calculation.
TEST_F(RefChecks, ARoomWithARepairedPriceNeverReportsBareNumbers) {
    LoadTables({{"generator", Rooms({{"BaseCost", "0"}, {"MultFactor", "0"}})}});
    // Starts after the load on purpose: the two repairs have already been logged, and the final
    // count of 0 is about the calculations alone.
    LogCapture cap;
    RoomData room(*SecondRoom());
    for (int level : {1, 25, 101, 500}) {
        room.upgradeTime = level;
        // A comparison with a value that is not a number is false, so such a price fails here just
        // as 0 or a negative one does.
        EXPECT_GT(room.EconomyMutipleUpgradeCost(level, level + 10), 0.0) << level;
        // 1.07 to the power of 500 is about 4.9e14, far above the 1e12 offered, yet the answer
        // must still be at least 1 at level 500.
        EXPECT_GE(room.GetMaxUpgrade(1e12), 1) << level;
    }
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace warden::testing
