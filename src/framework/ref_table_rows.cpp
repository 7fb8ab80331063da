/*
 * Stores rows in file order and indexes them by position, since positions stay correct when the
 * vector grows and moves its entries.
 */
#include "framework/ref_table_rows.h"

namespace warden {

bool RefTableRows::Add(std::string firstCell, RefRow row) {
    // The key is copied here because firstCell is moved into the entry below; size() is the
    // position that entry will take.
    auto [it, inserted] = byFirstCell_.try_emplace(firstCell, entries_.size());
    if (!inserted) return false;
    entries_.push_back({std::move(firstCell), std::move(row)});
    return true;
}

// The pointer leads into entries_, so a later Add can invalidate it.
const RefRow* RefTableRows::Find(std::string_view firstCell) const {
    auto it = byFirstCell_.find(firstCell);
    return it == byFirstCell_.end() ? nullptr : &entries_[it->second].row;
}

}  // namespace warden
