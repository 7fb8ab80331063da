/*
 * Reads typed values out of JSON objects, handing back the caller's default when a key is absent
 * or its value has the wrong type. The readers that take a key find the value and either convert
 * it directly or pass it to ToVec2, ToVec3 or ToColor. The library's find returns end() on
 * anything but an object, so an array or a string passed as j also yields the default.
 */
#pragma once
// Helpers for reading component fields from template JSON; a missing or mistyped field
// keeps its default.
#include "engine/core/math.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine::json_fields {

inline float Float(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}
// A fractional number is accepted and truncated toward zero, so 2.7 reads as 2.
inline int Int(const nlohmann::json& j, const char* key, int def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<int>() : def;
}
inline bool Bool(const nlohmann::json& j, const char* key, bool def) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}
inline std::string String(const nlohmann::json& j, const char* key, const std::string& def = {}) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}
inline Vec2 ToVec2(const nlohmann::json& v, Vec2 def) {
    if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number())
        return {v[0].get<float>(), v[1].get<float>()};
    // A single number fills both axes, so 2 reads as (2, 2).
    if (v.is_number()) return {v.get<float>(), v.get<float>()};
    return def;
}
inline Vec3 ToVec3(const nlohmann::json& v, Vec3 def) {
    if (v.is_array() && v.size() >= 3 && v[0].is_number() && v[1].is_number() && v[2].is_number())
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    // Two numbers set x and y and keep the default's z: [3, 4] over a default of (0, 0, 7) gives
    // (3, 4, 7).
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
        return {v[0].get<float>(), v[1].get<float>(), def.z};
    if (v.is_number()) return {v.get<float>(), v.get<float>(), v.get<float>()};
    return def;
}
inline Vec2 V2(const nlohmann::json& j, const char* key, Vec2 def) {
    auto it = j.find(key);
    return it != j.end() ? ToVec2(*it, def) : def;
}
inline Vec3 V3(const nlohmann::json& j, const char* key, Vec3 def) {
    auto it = j.find(key);
    return it != j.end() ? ToVec3(*it, def) : def;
}
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with components 0..1.
Color ToColor(const nlohmann::json& v, Color def);
inline Color Col(const nlohmann::json& j, const char* key, Color def) {
    auto it = j.find(key);
    return it != j.end() ? ToColor(*it, def) : def;
}

}  // namespace engine::json_fields
