#pragma once
// Helpers for reading component fields from template JSON. A missing field keeps its
// default quietly; a field that is there but unusable (a wrong type, a number outside the
// range of its type or of the field) keeps its default or is clamped, with one warning that
// names the template and the field.
#include "engine/core/math.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <string>
#include <string_view>

namespace engine::json_fields {

// The template whose fields are being read. Prefab opens one per template it builds, and
// switches reporting off for a template it has built before, so that a bad field is
// reported once per loaded template, not once per instance. Outside any scope problems are
// reported without a template name.
class ReportScope {
public:
    ReportScope(std::string_view templateName, bool report);
    ~ReportScope();
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;

private:
    std::string_view previousName_;
    bool previousReport_;
};

// One warning about the field `key` of `owner` (the node or component object that holds
// it): "template <name>: <component type or node name> "<key>" <value> <problem>".
void ReportField(const nlohmann::json& owner, std::string_view key, const nlohmann::json& value,
                 std::string_view problem);

float Float(const nlohmann::json& j, const char* key, float def);
// A whole number within [lo, hi]: a number outside is clamped (and reported); a fraction
// is cut towards zero.
int Int(const nlohmann::json& j, const char* key, int def, int lo = INT_MIN, int hi = INT_MAX);
bool Bool(const nlohmann::json& j, const char* key, bool def);
std::string String(const nlohmann::json& j, const char* key, const std::string& def = {});
// A vector or colour value on its own (no field name to report; an unusable value gives
// `def`).
Vec2 ToVec2(const nlohmann::json& v, Vec2 def);
Vec3 ToVec3(const nlohmann::json& v, Vec3 def);
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with components 0..1.
Color ToColor(const nlohmann::json& v, Color def);
// A vector field: [x, y(, z)] or one number for every component.
Vec2 V2(const nlohmann::json& j, const char* key, Vec2 def);
Vec3 V3(const nlohmann::json& j, const char* key, Vec3 def);
Color Col(const nlohmann::json& j, const char* key, Color def);

}  // namespace engine::json_fields
