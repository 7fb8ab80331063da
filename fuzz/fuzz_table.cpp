// Reference table text: any bytes are split into a header and rows and built into records
// of the four tables; the number suffixes of the units table then feed the amount texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "framework/d2_table_mgr.h"
#include "framework/ref_data_mgr.h"
#include "framework/ref_records.h"
#include "framework/tool_mgr.h"

namespace {

template <class T>
void BuildRecords(const warden::RefTableRows& rows) {
    warden::D2TableMgr::LoadByTable(T::cacheMap, rows);
    for (const auto& [id, record] : T::cacheMap) {
        if (T::GetRef(id) != record.get()) __builtin_trap();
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
    if (!any || has(warden::RefGenerator::kKeyName)) BuildRecords<warden::RefGenerator>(rows);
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
