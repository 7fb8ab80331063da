/*
 * Turns a JSON colour into float channels, returning the default for the whole value when any part
 * of it is malformed.
 */
#include "engine/scene/json_fields.h"

#include <cstdlib>

namespace engine::json_fields {

Color ToColor(const nlohmann::json& v, Color def) {
    if (v.is_array() && v.size() >= 3) {
        for (const auto& e : v)
            if (!e.is_number()) return def;
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() >= 4 ? v[3].get<float>() : 1.f};
    }
    if (!v.is_string()) return def;
    const std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return def;
    if (s[0] != '#') return def;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return def;
    // Two hex digits become one channel: "#FF8000" gives 1, 128/255 (about 0.502) and 0, with
    // alpha 1 because no fourth pair follows.
    auto byte = [&](size_t at) { return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.f; };
    return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f};
}

}  // namespace engine::json_fields
