#pragma once
// The preference store: the game's saved state as string keys holding one
// 32-bit integer, 32-bit float or string each. Setting a key with another kind
// replaces what it held. Keys are arbitrary text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // Empty when the key is absent or holds another kind.
    virtual std::optional<std::int32_t> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every change so far durable; true on success. The host calls it at
    // the end of every frame, at focus loss and at quit.
    virtual bool Commit() = 0;
    // Why the last Commit failed, in words fit to show the player; empty after a success.
    virtual std::string CommitError() const { return {}; }
};

}  // namespace engine
