#pragma once
// The game's only door to its saved state: integer, float and string values under string
// keys in the installed preference store (SQLite on disk for the game, memory in tests).
#include "engine/prefs/prefs_store.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace warden {

class LocalSave {
public:
    // Installs the store (the game installs an SQLite store at start-up); without one a
    // memory store is used.
    static void SetStore(std::unique_ptr<engine::PrefsStore> store);
    static engine::PrefsStore& Store();
    // Persists the changes of this frame (called by the frame loop, at focus loss and quit).
    // After kFailedCommitsBeforeNotice failures in a row the save-failure notice is told the
    // store's reason, once for each such run of failures.
    static bool Commit();
    static constexpr int kFailedCommitsBeforeNotice = 5;
    // What tells the player that progress is not being saved (start-up installs a tip); null
    // removes it.
    static void SetSaveFailureNotice(std::function<void(std::string_view reason)> notice);

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetInt(std::string_view key, std::int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    // Null default: empty when the key is absent.
    static std::optional<std::string> GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    // A boolean is the integer 1 (true) or 0 (false); it reads true exactly when it equals 1.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static bool HasKey(std::string_view key);
    static void DeleteAll();

    // Per-object keys: "{0}_{1}" of the key constant and the object's number.
    static std::string Key(std::string_view constant, std::int64_t number);

    // The same key written into a buffer of its own, for the writes made all through play
    // (no string per write). A constant too long for the buffer is cut, with an error line.
    class ObjectKey {
    public:
        ObjectKey(std::string_view constant, std::int64_t number) : ObjectKey(constant, "_", number) {}
        // "<prefix><number>", for key prefixes that end in their own separator.
        static ObjectKey Prefixed(std::string_view prefix, std::int64_t number) { return {prefix, {}, number}; }
        std::string_view view() const { return {text_, size_}; }
        operator std::string_view() const { return view(); }
        std::string str() const { return std::string(view()); }

    private:
        ObjectKey(std::string_view constant, std::string_view separator, std::int64_t number);

        static constexpr std::size_t kCapacity = 96;
        char text_[kCapacity];
        std::size_t size_ = 0;
    };
};

}  // namespace warden
