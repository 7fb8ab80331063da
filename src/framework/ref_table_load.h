#pragma once
// Loading one reference table from its text asset into its record map.
#include <string>
#include <string_view>

#include "framework/d2_table_mgr.h"

namespace warden {

// The asset name of a record type: its name without "Ref", in lower case
// (RefGenerator -> "generator").
template <class T>
std::string RefAssetName() {
    std::string name(T::kTypeName.substr(3));
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

// Parses the table text (header on line 2, data from line 3) and builds the
// records of `T` into T::cacheMap. A missing asset (nullptr) leaves the table
// empty and gives false; the asset loader has already reported it.
template <class T>
bool LoadRefTable(std::string_view assetName, const std::string* text) {
    if (text == nullptr) return false;
    const RefTableRows rows = D2TableMgr::LoadTable(assetName, text, 2, 3);
    return D2TableMgr::LoadByTable(T::cacheMap, rows);
}

}  // namespace warden
