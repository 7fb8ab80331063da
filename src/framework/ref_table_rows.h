#pragma once
// The parsed rows of one reference table, in file order, looked up by the
// text of their first cell.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ref_base.h"

namespace warden {

class RefTableRows {
public:
    struct Entry {
        std::string firstCell;  // as written in the file (untrimmed)
        RefRow row;
    };

    explicit RefTableRows(std::string assetName = {}) : assetName_(std::move(assetName)) {}

    const std::string& AssetName() const { return assetName_; }

    // Appends a row; refused (false) when a row with the same first cell is
    // already stored, which keeps the first one.
    bool Add(std::string firstCell, RefRow row);
    const RefRow* Find(std::string_view firstCell) const;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    std::string assetName_;
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> byFirstCell_;
};

}  // namespace warden
