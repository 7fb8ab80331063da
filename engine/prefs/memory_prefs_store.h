#pragma once
// A preference store that lives only in memory: tests and headless runs that
// must leave no file behind. Commit does nothing and succeeds.
#include <functional>
#include <map>

#include "engine/prefs/prefs_store.h"
#include "engine/prefs/prefs_value.h"

namespace engine {

class MemoryPrefsStore final : public PrefsStore {
public:
    bool HasKey(std::string_view key) const override;
    std::optional<std::int32_t> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Commit() override { return true; }

private:
    template <typename T>
    std::optional<T> Get(std::string_view key) const;
    template <typename T>
    void Put(std::string_view key, T value);

    std::map<std::string, PrefsValue, std::less<>> values_;
};

}  // namespace engine
