/*
 * Keeps one process-wide list of teardown callbacks in creation order and empties it from the
 * back, so newer instances go first.
 */
#include "framework/singleton.h"

namespace warden {

std::vector<SingletonRegistry::Entry>& SingletonRegistry::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void SingletonRegistry::Record(const std::string& typeName, std::function<void()> destroy) {
    Entries().push_back({typeName, std::move(destroy)});
}

void SingletonRegistry::DestroyAll() {
    auto& entries = Entries();
    // Destroying one instance may create or record others; drain until empty.
    while (!entries.empty()) {
        // The entry leaves the list before its callback runs, because a callback may record new
        // entries and reallocate the vector.
        Entry e = std::move(entries.back());
        entries.pop_back();
        e.destroy();
    }
}

std::vector<std::string> SingletonRegistry::CreationOrder() {
    std::vector<std::string> names;
    for (const auto& e : Entries()) names.push_back(e.typeName);
    return names;
}

}  // namespace warden
