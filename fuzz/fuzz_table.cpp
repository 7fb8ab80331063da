// Reference table text: any bytes are split into a header and rows, built into records of
// the four tables and checked as the game loads them (a room the checks keep must be one the
// game can use); the number suffixes of the units table then feed the amount texts.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "framework/d2_table_mgr.h"
#include "framework/ref_checks.h"
#include "framework/ref_data_mgr.h"
#include "framework/ref_records.h"
#include "framework/tool_mgr.h"

namespace {

// Builds and checks the records as the game's loader does.
template <class T>
void BuildRecords(const warden::RefTableRows& rows) {
    warden::D2TableMgr::LoadByTable(T::cacheMap, rows);
    warden::CheckRefTable<T>();
    for (const auto& [id, record] : T::cacheMap) {
        if (T::GetRef(id) != record.get()) __builtin_trap();
    }
}

// What the checks promise the game about every room left in the table.
void ExpectSafeRooms() {
    std::set<int> indexes;
    for (const auto& [id, room] : warden::RefGenerator::cacheMap) {
        if (room->Index < 1 || room->Index > warden::kMaxRoomIndex || !indexes.insert(room->Index).second ||
            room->WorldID < 1 || room->WorldID > warden::kMaxWorldID || !(room->BaseCost > 0.0) ||
            !(room->MultFactor > 1.0f) || room->WorkingTime < 1 || room->TimeUnlock < 0)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const warden::RefTableRows rows = warden::D2TableMgr::LoadTable("fuzz", &text, 2, 3);
    for (const warden::RefTableRows::Entry& entry : rows.Entries()) {
        if (rows.Find(entry.firstCell) != &entry.row) __builtin_trap();
    }

    // A table is built into the records whose key column it has, as the game builds each
    // file into its own type; a table with none of the key columns into all four.
    const warden::RefRow* first = rows.Empty() ? nullptr : &rows.Entries().front().row;
    const auto has = [first](std::string_view column) { return first && first->find(column) != first->end(); };
    const bool any = has(warden::RefGenerator::kKeyName) || has(warden::RefUnits::kKeyName) ||
                     has(warden::RefAttack::kKeyName) || has(warden::RefSoldier::kKeyName);
    if (!any || has(warden::RefGenerator::kKeyName)) {
        BuildRecords<warden::RefGenerator>(rows);
        ExpectSafeRooms();
    }
    if (!any || has(warden::RefUnits::kKeyName)) BuildRecords<warden::RefUnits>(rows);
    if (!any || has(warden::RefAttack::kKeyName)) BuildRecords<warden::RefAttack>(rows);
    if (!any || has(warden::RefSoldier::kKeyName)) BuildRecords<warden::RefSoldier>(rows);

    warden::RefDataMgr::WireUnits();
    for (double amount : {0.0, 999.0, 1234.5, 1e9, 1e18, 1e60, 1e300}) {
        (void)warden::ToolMgr::ACNum(amount, true, 3);
        (void)warden::ToolMgr::ACNumToRound(amount, 3);
    }

    // Nothing of this input reaches the next one.
    warden::ToolMgr::SetUnitsSource(nullptr, nullptr);
    warden::ClearAllRefTables();
    engine::Log::ResetCounters();
    return 0;
}
