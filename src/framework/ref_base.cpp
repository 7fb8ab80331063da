/*
 * Turns the text cells of the current table row into typed values. LoadByLine sets the shared row
 * pointer, and the getters then look up their cell through FindCell and parse it. Missing columns
 * and bad booleans are logged at once, while number cells that fail to read are collected in the
 * record for later checks. Since all records share one row pointer, a record must read its cells
 * before the next LoadByLine.
 */
#include "framework/ref_base.h"

#include <cmath>
#include <limits>
#include <fmt/format.h>

#include "engine/core/compat/charconv.h"
#include "engine/core/log.h"

namespace warden {
namespace {

// std::from_chars takes no leading '+'; the table format allows one.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" and "++5" keep their plus, so they fail to parse instead of
    // passing as signed numbers.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// Only plain decimal notation counts as a number (no "inf", "nan" or hex).
bool LooksDecimal(std::string_view text) {
    if (text.empty()) return false;
    // Only the first character after an optional minus is tested: "-3" and ".5" pass, "-inf" does
    // not. The parser judges the rest.
    std::size_t i = (text[0] == '-') ? 1 : 0;
    return i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.');
}

template <class F>
F ParseCellReal(std::string_view text) {
    text = WithoutPlus(text);
    if (!LooksDecimal(text)) return F{0};
    F value{};
    auto [end, ec] = engine::compat::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12abc" stops after 12 and gives 0, not 12.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return F{0};
    return value;
}

// A cell that reads as 0 because it says 0 ("0", "-0.0", "0e5"), not because it is no number.
bool IsDecimalZero(std::string_view text) {
    text = WithoutPlus(text);
    if (!LooksDecimal(text)) return false;
    double value = 1.0;
    auto [end, ec] = engine::compat::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && value == 0.0;
}

}  // namespace

const RefRow* RefBase::lineValue = nullptr;

// Unlike GetInt, this gives 0 for a number beyond the int range too, and notes nothing; "12.5"
// also gives 0, as the parse stops at the point.
int ParseCellInt(std::string_view text) {
    text = WithoutPlus(text);
    int value = 0;
    auto [end, ec] = engine::compat::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

float ParseCellFloat(std::string_view text) { return ParseCellReal<float>(text); }

double ParseCellDouble(std::string_view text) { return ParseCellReal<double>(text); }

void RefBase::LoadByLine(const RefRow& row, int rowLine) {
    // Only the address is kept, so the row must outlive the reading of its cells.
    lineValue = &row;
    line = rowLine;
}

const std::string* RefBase::FindCell(std::string_view column) const {
    // With no current row, each lookup is reported like a missing column.
    if (lineValue != nullptr) {
        auto it = lineValue->find(column);
        if (it != lineValue->end()) return &it->second;
    }
    ReportCellError(column, "");
    return nullptr;
}

void RefBase::ReportCellError(std::string_view column, std::string_view text) const {
    engine::Log::Error(fmt::format("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}", GetTypeName(), line, column, text));
}

void RefBase::NoteUnread(std::string_view column, const std::string& text, bool outOfRange) const {
    unreadCells_.push_back({std::string(column), text, outOfRange});
}

const RefBase::UnreadCell* RefBase::FindUnreadCell(std::string_view column) const {
    for (const UnreadCell& cell : unreadCells_)
        if (cell.column == column) return &cell;
    return nullptr;
}

int RefBase::GetInt(std::string_view column) const {
    const std::string* cell = FindCell(column);
    // An empty cell is a plain 0 and is not noted as unread; a missing column has already been
    // reported by FindCell.
    if (cell == nullptr || cell->empty()) return 0;
    const std::string_view text = WithoutPlus(*cell);
    int value = 0;
    auto [end, ec] = engine::compat::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc{} && end == text.data() + text.size()) return value;
    // The end test keeps this to pure digits: "99999999999" gives 2147483647, while "99999999999x"
    // is noted below as no number and gives 0.
    if (ec == std::errc::result_out_of_range && end == text.data() + text.size()) {
        // A whole number too large for an int reads as the nearest int.
        NoteUnread(column, *cell, true);
        return text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    NoteUnread(column, *cell, false);
    return 0;
}

float RefBase::GetFloat(std::string_view column) const {
    const std::string* cell = FindCell(column);
    if (cell == nullptr || cell->empty()) return 0.0f;
    const float value = ParseCellFloat(*cell);
    // The parser returns 0 both for a written zero and for a failure, so the text decides: "0.0"
    // passes silently, "abc" is noted.
    if (value == 0.0f && !IsDecimalZero(*cell)) NoteUnread(column, *cell, false);
    return value;
}

double RefBase::GetDouble(std::string_view column) const {
    const std::string* cell = FindCell(column);
    if (cell == nullptr || cell->empty()) return 0.0;
    const double value = ParseCellDouble(*cell);
    if (value == 0.0 && !IsDecimalZero(*cell)) NoteUnread(column, *cell, false);
    return value;
}

std::string RefBase::GetString(std::string_view column) const {
    const std::string* cell = FindCell(column);
    return cell == nullptr ? std::string() : *cell;
}

bool RefBase::GetBool(std::string_view column) const {
    const std::string* cell = FindCell(column);
    if (cell == nullptr || cell->empty()) return false;
    if (EqualsIgnoreCase(*cell, "true")) return true;
    if (EqualsIgnoreCase(*cell, "false")) return false;
    // Only the two words count, in either case; "1" or "yes" is logged and reads as false, while
    // an empty cell is false without a message.
    ReportCellError(column, *cell);
    return false;
}

}  // namespace warden
