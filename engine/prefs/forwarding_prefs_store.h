#pragma once
// A store that hands every call to another store. Wrappers that change one part of a store's
// behaviour (telling of commits, failing them on purpose) derive from it and override that part.
#include "engine/prefs/prefs_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ForwardingPrefsStore : public PrefsStore {
public:
    explicit ForwardingPrefsStore(PrefsStore& target) : target_(target) {}

    bool HasKey(std::string_view key) const override { return target_.HasKey(key); }
    std::optional<std::int32_t> GetInt(std::string_view key) const override { return target_.GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return target_.GetFloat(key); }
    std::optional<std::string> GetString(std::string_view key) const override { return target_.GetString(key); }
    void SetInt(std::string_view key, std::int32_t value) override { target_.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { target_.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { target_.SetString(key, value); }
    void DeleteKey(std::string_view key) override { target_.DeleteKey(key); }
    void DeleteAll() override { target_.DeleteAll(); }
    bool Commit() override { return target_.Commit(); }
    std::string CommitError() const override { return target_.CommitError(); }

private:
    PrefsStore& target_;
};

}  // namespace engine
