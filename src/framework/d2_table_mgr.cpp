/*
 * Turns the text of a tab-separated table into rows that map column names to trimmed cells.
 * LoadTableByText makes one pass over the lines: it takes the column names from the header line,
 * then pairs each later line's cells with them by position. Bad lines are logged and dropped, so
 * one of them does not cost the whole table. The remaining functions serve the record templates in
 * the header, which read a row's key and report results.
 */
#include "framework/d2_table_mgr.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/log.h"

namespace warden {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Keeps empty pieces, because position decides the column: "a\t\tb" gives "a", "" and "b". Empty
// text gives one empty piece, not zero.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

RefTableRows D2TableMgr::LoadTableByText(std::string_view assetName, std::string_view text, int headerLine,
                                         int firstDataLine) {
    RefTableRows rows{std::string(assetName)};
    std::vector<std::string> header;
    bool headerRead = false;
    int number = 0;
    for (std::string_view piece : Split(text, '\n')) {
        if (piece.empty()) continue;  // a truly empty line takes no number
        // With "\r\n" line ends a blank line still holds "\r", so it is counted here and skipped
        // below. With plain "\n" it is empty and uncounted: in "a\n\nb" the line "b" is number 2.
        ++number;
        if (Trim(piece).empty()) continue;
        if (number == headerLine) {
            for (std::string_view name : Split(piece, '\t')) {
                const std::string column(Trim(name));
                for (const std::string& earlier : header) {
                    if (earlier == column) {
                        engine::Log::Error(fmt::format(
                            "table {0}: duplicate column {1} in the header; keeping the first", assetName, column));
                        break;
                    }
                }
                // A duplicate is stored too, so that later columns keep their index. With the
                // header id, name, id, size, the size cell is still found at index 3.
                header.push_back(column);
            }
            headerRead = true;
            if (header.empty()) {
                engine::Log::Error(fmt::format("ParseTable fieldCnt <= 0, name:{0}", assetName));
                return rows;
            }
            continue;
        }
        if (number < firstDataLine) continue;
        // Reached when firstDataLine lies before headerLine, or when the header line held nothing
        // but white space and was skipped above.
        if (!headerRead) {
            engine::Log::Error(
                fmt::format("ParseTable fieldCnt null(fieldLine: {0}), name: {1}", headerLine, assetName));
            return rows;
        }
        const std::vector<std::string_view> cells = Split(piece, '\t');
        // One cell without a tab cannot be a row of a table with several columns. A table with a
        // single column is exempt.
        if (cells.size() < 2 && header.size() > 1) {
            engine::Log::Error(fmt::format("这是一个空行,表:{0} , 行:{1}", assetName, number));
            continue;
        }
        RefRow row;
        for (std::size_t i = 0; i < header.size(); ++i) {
            // A short line is filled up with empty cells, so each row has every column. Cells
            // beyond the header are ignored.
            std::string cell = i < cells.size() ? std::string(Trim(cells[i])) : std::string();
            // A repeated column name keeps the first column's cell.
            row.try_emplace(header[i], std::move(cell));
        }
        if (!rows.Add(std::string(cells[0]), std::move(row))) {
            engine::Log::Error(fmt::format("table {0}: duplicate first cell {1} on line {2}; keeping the first row",
                                           assetName, cells[0], number));
        }
    }
    return rows;
}

RefTableRows D2TableMgr::LoadTable(std::string_view assetName, const std::string* text, int headerLine,
                                   int firstDataLine) {
    if (text == nullptr) return RefTableRows{std::string(assetName)};
    return LoadTableByText(assetName, *text, headerLine, firstDataLine);
}

// A row without the key column gets key 0, so several such rows would replace one another in the
// map.
int D2TableMgr::ReadKey(const RefRow& row, std::string_view keyColumn) {
    auto it = row.find(keyColumn);
    return it == row.end() ? 0 : ParseCellInt(it->second);
}

// The line is LoadByTable's own count, 3 for the first kept row and one more for each further row,
// so lines dropped in parsing do not advance it.
void D2TableMgr::ReportBadRow(std::string_view assetName, int line) {
    engine::Log::Error(fmt::format("{0}表第{1}行解析错误 字段填写错误或是枚举不存在或是存在空行", assetName, line));
}

// The count is the size of the map, so rows sharing an id count once.
void D2TableMgr::ReportTableEnd(std::string_view assetName, std::size_t count) {
    engine::Log::Info(fmt::format("LoadTable:<{0}> end !!! cnt:{1}", assetName, count));
}

}  // namespace warden
