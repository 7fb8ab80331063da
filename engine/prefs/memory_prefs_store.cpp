/*
 * Keeps preferences in a map from string to variant; the typed getters and setters all go through
 * two private templates, one for reading and one for writing.
 */
#include "engine/prefs/memory_prefs_store.h"

namespace engine {

// Kinds are not converted: a key set to the integer 1 reads as empty through GetFloat.
template <typename T>
std::optional<T> MemoryPrefsStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return PrefsValueAs<T>(it->second);
}

template <typename T>
void MemoryPrefsStore::Put(std::string_view key, T value) {
    auto it = values_.find(key);
    // The key is copied into a string only when it is new. The default value is the integer 0,
    // replaced at once by the assignment below.
    if (it == values_.end()) it = values_.emplace(std::string(key), PrefsValue{}).first;
    PrefsValueAssign(it->second, value);
}

bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<std::int32_t> MemoryPrefsStore::GetInt(std::string_view key) const {
    return Get<std::int32_t>(key);
}
std::optional<float> MemoryPrefsStore::GetFloat(std::string_view key) const { return Get<float>(key); }
std::optional<std::string> MemoryPrefsStore::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

void MemoryPrefsStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void MemoryPrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, value); }

// Deleting an absent key does nothing.
void MemoryPrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

}  // namespace engine
