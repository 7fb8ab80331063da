#pragma once
// A stored preference value and the helpers both stores use to read and write it.
#include "engine/core/compat/bit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefsValue = std::variant<std::int32_t, float, std::string>;

template <typename T>
std::optional<T> PrefsValueAs(const PrefsValue& value) {
    if (const T* v = std::get_if<T>(&value)) return *v;
    return std::nullopt;
}

// Whether `stored` already holds exactly `v` (floats compared bit for bit, so
// -0.0 and NaN payloads count as changes).
inline bool PrefsValueEquals(const PrefsValue& stored, std::int32_t v) {
    const auto* s = std::get_if<std::int32_t>(&stored);
    return s && *s == v;
}
inline bool PrefsValueEquals(const PrefsValue& stored, float v) {
    const auto* s = std::get_if<float>(&stored);
    return s && engine::compat::bit_cast<std::uint32_t>(*s) == engine::compat::bit_cast<std::uint32_t>(v);
}
inline bool PrefsValueEquals(const PrefsValue& stored, std::string_view v) {
    const auto* s = std::get_if<std::string>(&stored);
    return s && *s == v;
}

inline void PrefsValueAssign(PrefsValue& stored, std::int32_t v) { stored = v; }
inline void PrefsValueAssign(PrefsValue& stored, float v) { stored = v; }
// Reuses the held string's buffer when the key already holds a string.
inline void PrefsValueAssign(PrefsValue& stored, std::string_view v) {
    if (auto* s = std::get_if<std::string>(&stored)) {
        s->assign(v);
    } else {
        stored.emplace<std::string>(v);
    }
}

}  // namespace engine
