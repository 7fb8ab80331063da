/*
 * Loads the reference tables one at a time: each step asks for a table's text, parses and checks
 * it in the callback, and lets the routine go on once nothing is pending. Init awaits the steps in
 * turn, then hands the number text its access to the units table.
 */
#include "framework/ref_data_mgr.h"

#include "framework/local_asset_mgr.h"
#include "framework/ref_checks.h"
#include "framework/ref_records.h"
#include "framework/ref_table_load.h"
#include "framework/tool_mgr.h"

#include <string>

namespace warden {

template <typename TLoader>
template <typename TRecord>
engine::Routine BaseRefDataMgr<TLoader>::Co_LoadGeneric() {
    // Raised before the request, so a callback that runs at once still finds its own count to
    // release.
    ++pendings;
    const std::string name = RefAssetName<TRecord>();
    LocalAssetMgr::Instance().Load_RefData(name, [name](const std::string* text) {
        // A missing table stays empty; its counter is released all the same.
        if (LoadRefTable<TRecord>(name, text)) CheckRefTable<TRecord>();
        --pendings;
    });
    while (pendings > 0) co_await engine::NextFrame{};
}

engine::Routine RefDataMgr::Init() {
    engine::Log::Info("RefDataMgr Init Start!!!");
    co_await Co_LoadGeneric<RefGenerator>();
    co_await Co_LoadGeneric<RefUnits>();
    co_await Co_LoadGeneric<RefAttack>();
    co_await Co_LoadGeneric<RefSoldier>();
    WireUnits();
    engine::Log::Info("RefDataMgr Init End!!!");
}

void RefDataMgr::WireUnits() {
    // Both callbacks read the map when called, so they hold no copy of the table. An unknown key
    // is reported by GetRef and gives nullptr.
    ToolMgr::SetUnitsSource([] { return static_cast<int>(RefUnits::cacheMap.size()); },
                            [](int key) -> const std::string* {
                                const RefUnits* row = RefUnits::GetRef(key);
                                return row ? &row->Part : nullptr;
                            });
}

}  // namespace warden
