/*
 * Reads typed values out of template JSON and logs a warning for those it cannot use as written. A
 * field reader looks up its key, returns the default if it is absent, and checks the JSON type;
 * wrong types go through ReportType and out-of-range numbers straight to ReportField, which puts
 * the line together. The template name and the reporting switch sit in one static state without a
 * lock, which ReportScope sets and restores, so scopes must close in the reverse order of opening.
 */
#include "engine/scene/json_fields.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace engine::json_fields {
namespace {

// The name is a view, not a copy, so the string given to ReportScope must outlive the scope.
struct ReportState {
    std::string_view templateName;
    bool report = true;
};

ReportState& State() {
    static ReportState state;
    return state;
}

// The value as written, shortened so that a long list cannot flood the line.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    constexpr size_t kMaxShown = 40;
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

const char* TypeWord(const nlohmann::json& value) {
    if (value.is_string()) return "text";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

void ReportType(const nlohmann::json& owner, std::string_view key, const nlohmann::json& value, const char* wanted) {
    std::string problem = "is ";
    problem += TypeWord(value);
    problem += ", not ";
    problem += wanted;
    problem += "; ignored";
    ReportField(owner, key, value, problem);
}

// A number as a float; beyond the float range it is clamped to the largest float.
float NumberToFloat(const nlohmann::json& owner, std::string_view key, const nlohmann::json& value) {
    // Compared as a double, since converting an out-of-range double to float is undefined. 1e39,
    // for instance, is reported and becomes FLT_MAX, about 3.4e38.
    const double d = value.get<double>();
    if (d > static_cast<double>(FLT_MAX) || d < -static_cast<double>(FLT_MAX)) {
        const float clamped = d > 0 ? FLT_MAX : -FLT_MAX;
        ReportField(owner, key, value, fmt::format("is beyond the float range; using {}", clamped));
        return clamped;
    }
    return static_cast<float>(d);
}

// Takes one number for all components, or a list of at least `wanted` numbers, whose extra entries
// are ignored. With wanted 3, [4, 5] gives x 4, y 5 and z from defaultZ, while [4] is refused. An
// unusable value gives nullopt, leaving the default to the caller.
std::optional<Vec3> ReadVector(const nlohmann::json& owner, std::string_view key, const nlohmann::json& v,
                               size_t wanted, float defaultZ) {
    auto all = [&](size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (!v[i].is_number()) return false;
        return true;
    };
    if (v.is_number()) {
        const float f = NumberToFloat(owner, key, v);
        return Vec3{f, f, f};
    }
    if (v.is_array() && v.size() >= wanted && all(wanted)) {
        const float x = NumberToFloat(owner, key, v[0]);
        const float y = NumberToFloat(owner, key, v[1]);
        return Vec3{x, y, wanted >= 3 ? NumberToFloat(owner, key, v[2]) : defaultZ};
    }
    if (wanted == 3 && v.is_array() && v.size() == 2 && all(2))
        return Vec3{NumberToFloat(owner, key, v[0]), NumberToFloat(owner, key, v[1]), defaultZ};
    // ToVec2 and ToVec3 pass an empty key, which keeps a wrong type quiet.
    if (!key.empty())
        ReportType(owner, key, v, wanted == 3 ? "a number or a list of 2 or 3 numbers" : "a number or a list of 2 numbers");
    return std::nullopt;
}

std::optional<Color> ReadColor(const nlohmann::json& owner, std::string_view key, const nlohmann::json& v) {
    if (v.is_array() && v.size() >= 3) {
        bool numbers = true;
        for (const auto& e : v) numbers = numbers && e.is_number();
        if (numbers)
            return Color{NumberToFloat(owner, key, v[0]), NumberToFloat(owner, key, v[1]),
                         NumberToFloat(owner, key, v[2]), v.size() >= 4 ? NumberToFloat(owner, key, v[3]) : 1.f};
    } else if (v.is_string()) {
        const std::string s = v.get<std::string>();
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        for (size_t i = 1; hex && i < s.size(); ++i) hex = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
        if (hex) {
            // Turns two hex digits into 0..1: in "#FF8000" byte(1) is 255/255 = 1, byte(3) is
            // 128/255, about 0.5, and byte(5) is 0. Alpha is then 1, as only the nine-character
            // form carries it.
            auto byte = [&](size_t at) {
                return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.f;
            };
            return Color{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f};
        }
    }
    if (!key.empty()) ReportType(owner, key, v, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or a list of 3 or 4 numbers)");
    return std::nullopt;
}

const nlohmann::json& NoOwner() {
    static const nlohmann::json none = nlohmann::json::object();
    return none;
}

}  // namespace

// The old values are saved in the initialiser list, before the body overwrites the shared state.
// Restoring them lets a nested template report under its own name and the outer one carry on
// afterwards.
ReportScope::ReportScope(std::string_view templateName, bool report)
    : previousName_(State().templateName), previousReport_(State().report) {
    State().templateName = templateName;
    State().report = report;
}

ReportScope::~ReportScope() {
    State().templateName = previousName_;
    State().report = previousReport_;
}

// For a node named Panel in template ui/shop with layer 40 the line reads: template ui/shop: Panel
// "layer" 40 is outside 0 to 31; using 31. An owner with both "type" and "name" is shown by its
// type.
void ReportField(const nlohmann::json& owner, std::string_view key, const nlohmann::json& value,
                 std::string_view problem) {
    const ReportState& s = State();
    if (!s.report) return;
    std::string line = "template ";
    line += s.templateName.empty() ? std::string_view("(built in code)") : s.templateName;
    line += ": ";
    if (auto it = owner.find("type"); it != owner.end() && it->is_string()) {
        line += it->get<std::string>();
        line += ' ';
    } else if (auto name = owner.find("name"); name != owner.end() && name->is_string()) {
        line += name->get<std::string>();
        line += ' ';
    }
    line += '"';
    line += key;
    line += "\" ";
    line += Shown(value);
    line += ' ';
    line += problem;
    Log::Warning(line);
}

// find gives end() for a json that is not an object, so such a `j` yields the default without a
// warning.
float Float(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) {
        ReportType(j, key, *it, "a number");
        return def;
    }
    return NumberToFloat(j, key, *it);
}

// lo must not exceed hi. The default is returned as given, without being held to the range.
int Int(const nlohmann::json& j, const char* key, int def, int lo, int hi) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) {
        ReportType(j, key, *it, "a number");
        return def;
    }
    // Compared before any conversion: a float or a 64-bit integer outside the int range
    // cannot be converted to int at all.
    bool below = false;
    bool above = false;
    // A value above INT64_MAX would not survive being read as int64_t, so it is sorted out first;
    // it exceeds any int `hi`.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        above = true;
    } else if (it->is_number_integer()) {
        const std::int64_t v = it->get<std::int64_t>();
        below = v < lo;
        above = v > hi;
    } else {
        // The fraction still counts here: with hi 31, 31.5 is clamped to 31 with a warning, while
        // 30.9 passes and is cut to 30 below.
        const double v = it->get<double>();
        below = v < static_cast<double>(lo);
        above = v > static_cast<double>(hi);
    }
    if (below || above) {
        const int clamped = below ? lo : hi;
        ReportField(j, key, *it,
                    "is outside " + std::to_string(lo) + " to " + std::to_string(hi) + "; using " +
                        std::to_string(clamped));
        return clamped;
    }
    // The value lies within [lo, hi] by now, so either cast fits an int.
    if (it->is_number_float()) return static_cast<int>(it->get<double>());
    return static_cast<int>(it->get<std::int64_t>());
}

bool Bool(const nlohmann::json& j, const char* key, bool def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    // No conversion is tried: 0, 1 or a quoted "true" is reported and gives the default.
    if (!it->is_boolean()) {
        ReportType(j, key, *it, "true or false");
        return def;
    }
    return it->get<bool>();
}

std::string String(const nlohmann::json& j, const char* key, const std::string& def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_string()) {
        ReportType(j, key, *it, "text");
        return def;
    }
    return it->get<std::string>();
}

Vec2 ToVec2(const nlohmann::json& v, Vec2 def) {
    const auto r = ReadVector(NoOwner(), {}, v, 2, 0.f);
    return r ? Vec2{r->x, r->y} : def;
}

Vec3 ToVec3(const nlohmann::json& v, Vec3 def) {
    const auto r = ReadVector(NoOwner(), {}, v, 3, def.z);
    return r ? *r : def;
}

Vec2 V2(const nlohmann::json& j, const char* key, Vec2 def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    const auto r = ReadVector(j, key, *it, 2, 0.f);
    return r ? Vec2{r->x, r->y} : def;
}

Vec3 V3(const nlohmann::json& j, const char* key, Vec3 def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    // A two-number list keeps the default's z: [1, 2] with a default of (0, 0, 5) gives (1, 2, 5).
    const auto r = ReadVector(j, key, *it, 3, def.z);
    return r ? *r : def;
}

Color ToColor(const nlohmann::json& v, Color def) { return ReadColor(NoOwner(), {}, v).value_or(def); }

// The default covers both a missing key and an unusable colour; only the second is worth a
// warning.
Color Col(const nlohmann::json& j, const char* key, Color def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    return ReadColor(j, key, *it).value_or(def);
}

}  // namespace engine::json_fields
