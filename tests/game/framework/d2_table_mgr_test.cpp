#include "framework/d2_table_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace warden {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Keeps the order of Entries, so a comparison with the result checks row order as well as which
// rows were kept.
std::vector<std::string> FirstCells(const RefTableRows& rows) {
    std::vector<std::string> cells;
    for (const auto& entry : rows.Entries()) cells.push_back(entry.firstCell);
    return cells;
}

// The name "t" turns up again in the expected error texts, and 2 and 3 are the header line and the
// first data line.
RefTableRows Parse(const std::string& text) { return D2TableMgr::LoadTableByText("t", text, 2, 3); }

// The second text also has a blank line between its rows, which must give neither a row nor an
// error.
TEST(D2TableMgr, CarriageReturnLineEndsParseLikeLineFeeds) {
    const std::string lf = "people\nID\tName\tCost\n1\tHall\t15\n2\tCells\t9.5\n";
    const std::string crlf = "people\r\nID\tName\tCost\r\n1\tHall\t15\r\n\r\n2\tCells\t9.5\r\n";
    LogCapture cap;
    const RefTableRows a = Parse(lf);
    const RefTableRows b = Parse(crlf);
    ASSERT_EQ(a.Size(), 2u);
    ASSERT_EQ(b.Size(), 2u);
    for (std::size_t i = 0; i < a.Size(); ++i) {
        EXPECT_EQ(a.Entries()[i].firstCell, b.Entries()[i].firstCell);
        EXPECT_EQ(a.Entries()[i].row, b.Entries()[i].row);
    }
    EXPECT_EQ(b.Entries()[1].row.at("Cost"), "9.5");
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

TEST(D2TableMgr, WhiteSpaceLinesCountInLineNumbersEmptyLinesDoNot) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"plain", "d\nID\tName\n1\ta\nbad\n", "这是一个空行,表:t , 行:4"},
        {"empty lines", "d\nID\tName\n\n1\ta\n\n\nbad\n", "这是一个空行,表:t , 行:4"},
        {"white-space line", "d\nID\tName\n1\ta\n  \t \nbad\n", "这是一个空行,表:t , 行:5"},
        {"crlf blank line", "d\r\nID\tName\r\n1\ta\r\n\r\nbad\r\n", "这是一个空行,表:t , 行:5"},
    };
    for (const Case& c : cases) {
        LogCapture cap;
        const RefTableRows rows = Parse(c.text);
        EXPECT_TRUE(cap.Contains(LogLevel::Error, c.error)) << c.name;
        // Exactly one error shows that the white-space line is skipped without a report of its
        // own.
        EXPECT_EQ(cap.Count(LogLevel::Error), 1) << c.name;
        EXPECT_EQ(FirstCells(rows), std::vector<std::string>{"1"}) << c.name;
    }
}

// With two columns, a line without a tab is reported and dropped, and the row after it still
// loads. With one column the same shape is a normal row.
TEST(D2TableMgr, SingleCellLineIsARowOnlyUnderASingleColumnHeader) {
    LogCapture cap;
    EXPECT_EQ(FirstCells(Parse("d\nID\tName\n1\ta\nlonely\n2\tb\n")), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "这是一个空行,表:t , 行:4"));

    cap.Clear();
    const RefTableRows single = Parse("d\nID\n1\n2\n");
    EXPECT_EQ(FirstCells(single), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

TEST(D2TableMgr, RowsTakeHeaderColumnsTrimmedAndKeepFileOrder) {
    // Three irregular rows: the first has a cell too many, the second lacks Cost and reads it as
    // empty text, and the lone 5 is dropped because the header has three columns. Key 9 stays
    // ahead of 3, so rows are not sorted.
    const RefTableRows rows = Parse("d\n ID \tName\tCost\n9\t  Yard \t1\textra\n3\tShort\n5\n");
    ASSERT_EQ(FirstCells(rows), (std::vector<std::string>{"9", "3"}));
    const RefRow& yard = rows.Entries()[0].row;
    EXPECT_EQ(yard.size(), 3u);  // the extra cell beyond the header is ignored
    EXPECT_EQ(yard.at("ID"), "9");
    EXPECT_EQ(yard.at("Name"), "Yard");
    const RefRow* shortRow = rows.Find("3");
    ASSERT_NE(shortRow, nullptr);
    EXPECT_EQ(shortRow->at("Cost"), "");
}

// The lookup key keeps its leading space while the ID field is trimmed. So " 7" and "7" are two
// keys and not a duplicate, although both rows read "7" under ID.
TEST(D2TableMgr, FirstCellIsStoredAsWritten) {
    const RefTableRows rows = Parse("d\nID\tName\n 7\ta\n7\tb\n");
    EXPECT_EQ(FirstCells(rows), (std::vector<std::string>{" 7", "7"}));
    EXPECT_EQ(rows.Find(" 7")->at("ID"), "7");
}

TEST(D2TableMgr, MissingHeaderStopsAtTheFirstDataLine) {
    LogCapture cap;
    const RefTableRows rows = Parse("d\n   \n1\ta\n2\tb\n");
    EXPECT_TRUE(rows.Empty());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "ParseTable fieldCnt null(fieldLine: 2), name: t"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
}

TEST(D2TableMgr, DuplicateFirstCellKeepsTheFirstRowAndLoadsTheRest) {
    LogCapture cap;
    const RefTableRows rows = D2TableMgr::LoadTableByText(
        "generator", "d\nGeneratorID\tName\n1001\tHall\n1002\tCells\n\n  \n1001\tCopy\n1003\tMess\n", 2, 3);
    EXPECT_EQ(FirstCells(rows), (std::vector<std::string>{"1001", "1002", "1003"}));
    EXPECT_EQ(rows.Find("1001")->at("Name"), "Hall");
    EXPECT_TRUE(cap.Contains(LogLevel::Error,
                             "table generator: duplicate first cell 1001 on line 6; keeping the first row"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
}

TEST(D2TableMgr, DuplicateHeaderColumnKeepsTheFirst) {
    LogCapture cap;
    const RefTableRows rows = Parse("d\nID\tName\tName\n1\tfirst\tsecond\n");
    ASSERT_EQ(rows.Size(), 1u);
    EXPECT_EQ(rows.Entries()[0].row.at("Name"), "first");
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "table t: duplicate column Name in the header; keeping the first"));
}

// A null text gives an empty table that still knows its name, and nothing is logged at any level.
TEST(D2TableMgr, MissingAssetHasNoRows) {
    LogCapture cap;
    const RefTableRows rows = D2TableMgr::LoadTable("units", nullptr, 2, 3);
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(rows.AssetName(), "units");
    EXPECT_TRUE(cap.Entries().empty());
}

}  // namespace
}  // namespace warden
