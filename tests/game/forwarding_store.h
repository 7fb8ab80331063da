#pragma once
// A save store that hands every call to another store, so that a store outliving one game
// can serve the next (a restart on the same save); a test overrides what it wants to change.
#include "engine/prefs/prefs_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace warden::testing {

class ForwardingStore : public engine::PrefsStore {
public:
    explicit ForwardingStore(engine::PrefsStore& target) : t_(target) {}
    bool HasKey(std::string_view key) const override { return t_.HasKey(key); }
    std::optional<std::int32_t> GetInt(std::string_view key) const override { return t_.GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return t_.GetFloat(key); }
    std::optional<std::string> GetString(std::string_view key) const override { return t_.GetString(key); }
    void SetInt(std::string_view key, std::int32_t value) override { t_.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { t_.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { t_.SetString(key, value); }
    void DeleteKey(std::string_view key) override { t_.DeleteKey(key); }
    void DeleteAll() override { t_.DeleteAll(); }
    bool Commit() override { return t_.Commit(); }
    std::string CommitError() const override { return t_.CommitError(); }

private:
    engine::PrefsStore& t_;
};

}  // namespace warden::testing
