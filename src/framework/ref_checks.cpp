#include "framework/ref_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "framework/ref_table_load.h"

namespace warden {
namespace {

// The records of a table in file order, with their ids.
template <class T>
std::vector<std::pair<int, T*>> InFileOrder() {
    std::vector<std::pair<int, T*>> records;
    for (auto& [id, record] : T::cacheMap) records.emplace_back(id, record.get());
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.second->line < b.second->line; });
    return records;
}

// "table generator, row 4 (GeneratorID 1002), column BaseCost: "
template <class T>
std::string Where(int id, const T& record, std::string_view column) {
    return fmt::format("table {0}, row {1} ({2} {3}), column {4}: ", RefAssetName<T>(), record.line, T::kKeyName, id,
                       column);
}

// The cell as the table has it: its text when it did not read as a number, else the value.
template <class V>
std::string Shown(const RefBase& record, std::string_view column, V value) {
    if (const RefBase::UnreadCell* cell = record.FindUnreadCell(column)) return fmt::format("\"{0}\"", cell->text);
    return fmt::format("{0}", value);
}

// Number cells that did not read as written, except the columns a rule reports itself.
template <class T>
void ReportUnreadCells(int id, const T& record, const std::vector<std::string_view>& ruled = {}) {
    for (const RefBase::UnreadCell& cell : record.UnreadCells()) {
        if (std::find(ruled.begin(), ruled.end(), cell.column) != ruled.end()) continue;
        if (cell.outOfRange)
            engine::Log::Error(Where(id, record, cell.column) +
                               fmt::format("\"{0}\" is too large for a whole number; using {1}", cell.text,
                                           cell.text.front() == '-' ? INT_MIN : INT_MAX));
        else
            engine::Log::Error(Where(id, record, cell.column) +
                               fmt::format("\"{0}\" is not a number; using 0", cell.text));
    }
}

template <class T>
void ReportUnreadCellsOfTable() {
    for (const auto& [id, record] : InFileOrder<T>()) ReportUnreadCells(id, *record);
}

template <class T>
bool ReportIfEmpty(std::string_view consequence) {
    if (!T::cacheMap.empty()) return false;
    engine::Log::Error(fmt::format("table {0} (refdata/{0}.txt) has no rows: {1}", RefAssetName<T>(), consequence));
    return true;
}

}  // namespace

template <>
void CheckRefTable<RefGenerator>() {
    if (ReportIfEmpty<RefGenerator>("the prison has no rooms")) return;
    std::map<int, std::pair<int, int>> byIndex;  // Index -> (row, GeneratorID) of its first room
    std::vector<int> leftOut;
    for (const auto& entry : InFileOrder<RefGenerator>()) {
        // A plain variable, not a structured binding: the lambda below captures it.
        const int id = entry.first;
        RefGenerator& r = *entry.second;
        std::vector<std::string_view> ruled;  // columns reported by a rule below
        auto fix = [&](std::string_view column, const std::string& shown, std::string_view rule,
                       const std::string& action) {
            engine::Log::Error(Where(id, r, column) + shown + " " + std::string(rule) + "; " + action);
            ruled.push_back(column);
        };
        // A room that cannot take its place in the roster is left out; its save keys, if
        // any, stay untouched.
        if (r.Index < 1 || r.Index > kMaxRoomIndex) {
            fix("Index", Shown(r, "Index", r.Index), fmt::format("is not a room number from 1 to {0}", kMaxRoomIndex),
                "the room is left out");
        } else if (auto it = byIndex.find(r.Index); it != byIndex.end()) {
            fix("Index", std::to_string(r.Index),
                fmt::format("is also the Index of row {0} (GeneratorID {1})", it->second.first, it->second.second),
                "the room is left out");
        } else if (r.WorldID < 1 || r.WorldID > kMaxWorldID) {
            fix("WorldID", Shown(r, "WorldID", r.WorldID), fmt::format("is not a world from 1 to {0}", kMaxWorldID),
                "the room is left out");
        }
        if (!ruled.empty()) {
            leftOut.push_back(id);
            continue;
        }
        byIndex.emplace(r.Index, std::make_pair(r.line, id));
        // Broken economy cells get a value the price and cycle formulas work with.
        if (!(r.BaseCost > 0.0)) {
            fix("BaseCost", Shown(r, "BaseCost", r.BaseCost), "is not a price above 0",
                fmt::format("using {0}", kDefaultBaseCost));
            r.BaseCost = kDefaultBaseCost;
        }
        if (!(r.MultFactor > 1.0f)) {
            fix("MultFactor", Shown(r, "MultFactor", r.MultFactor), "is not above 1 (prices grow by it every level)",
                fmt::format("using {0}", kDefaultMultFactor));
            r.MultFactor = kDefaultMultFactor;
        }
        if (r.WorkingTime < 1) {
            fix("WorkingTime", Shown(r, "WorkingTime", r.WorkingTime), "is not a cycle of 1 second or more",
                "using 1");
            r.WorkingTime = 1;
        }
        if (r.TimeUnlock < 0) {
            fix("TimeUnlock", Shown(r, "TimeUnlock", r.TimeUnlock), "is not a barrier time (0 for none, or seconds)",
                "using 0");
            r.TimeUnlock = 0;
        }
        ReportUnreadCells(id, r, ruled);
    }
    for (int id : leftOut) RefGenerator::cacheMap.erase(id);
}

template <>
void CheckRefTable<RefUnits>() {
    if (ReportIfEmpty<RefUnits>("amounts of a thousand and more show without a suffix")) return;
    ReportUnreadCellsOfTable<RefUnits>();
}

template <>
void CheckRefTable<RefAttack>() {
    // An empty table is reported by the uprising director, which falls back on the level.
    ReportUnreadCellsOfTable<RefAttack>();
}

template <>
void CheckRefTable<RefSoldier>() {
    if (ReportIfEmpty<RefSoldier>("there are no guards to give, win or find in chests")) return;
    ReportUnreadCellsOfTable<RefSoldier>();
}

}  // namespace warden
