#pragma once
// Parser of the tab-separated reference tables and builder of their records.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ref_base.h"
#include "framework/ref_table_rows.h"

namespace warden {

class D2TableMgr {
public:
    // Parses the text of a table: lines split at line feeds, blank lines
    // skipped (white-space lines still take a line number), the header on
    // `headerLine`, data rows from `firstDataLine` on.
    static RefTableRows LoadTableByText(std::string_view assetName, std::string_view text, int headerLine,
                                        int firstDataLine);
    // The same for a loaded text asset; a missing asset (nullptr) has no rows.
    static RefTableRows LoadTable(std::string_view assetName, const std::string* text, int headerLine,
                                  int firstDataLine);

    // Builds one record per row in file order into `map`; a later record with
    // the same id replaces the earlier one. Always true.
    template <class T>
    static bool LoadByTable(RefMap<T>& map, const RefTableRows& rows);
    // Builds the record of one row; false when the row could not be read.
    template <class T>
    static bool LoadGenericLineBySelf(RefMap<T>& map, const RefRow& row, int line, std::string_view assetName);

private:
    static int ReadKey(const RefRow& row, std::string_view keyColumn);
    static void ReportBadRow(std::string_view assetName, int line);
    static void ReportTableEnd(std::string_view assetName, std::size_t count);
};

template <class T>
bool D2TableMgr::LoadByTable(RefMap<T>& map, const RefTableRows& rows) {
    int line = 3;
    for (const RefTableRows::Entry& entry : rows.Entries()) {
        LoadGenericLineBySelf(map, entry.row, line, rows.AssetName());
        ++line;
    }
    ReportTableEnd(rows.AssetName(), map.size());
    return true;
}

template <class T>
bool D2TableMgr::LoadGenericLineBySelf(RefMap<T>& map, const RefRow& row, int line, std::string_view assetName) {
    auto record = std::make_unique<T>();
    const int key = ReadKey(row, record->GetFirstKeyName());
    record->LoadByLine(row, line);
    RefBase::lineValue = nullptr;
    if (record->LoadFailed()) {
        ReportBadRow(assetName, line);
        return false;
    }
    map.insert_or_assign(key, std::move(record));
    return true;
}

}  // namespace warden
