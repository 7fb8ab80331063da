/*
 * Fills images and labels from JSON template fields and sizes an image to its sprite. Both Load
 * methods read the fields shared by graphics through LoadGraphic and then their own. They pass the
 * current value as the fallback, so a template names just what it changes. Enumerations go through
 * EnumField, which reports a bad value and keeps the old one.
 */
#include "engine/ui/graphic.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"
#include "engine/ui/rect_transform.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
namespace {

// Larger than any text on the 1080 x 1920 reference canvas; a font this size is already
// one glyph per screen.
constexpr int kMaxFontSize = 1000;

// Reads an enumeration written by name (or by its number) in a template.
template <typename E, size_t N>
E EnumField(const nlohmann::json& f, const char* key, E def, const std::array<std::string_view, N>& names) {
    auto it = f.find(key);
    if (it == f.end()) return def;
    if (it->is_number_integer()) {
        // An unsigned number above N becomes -1 before the signed conversion, so one too large for
        // int64 is not converted. With N = 3, a 7 turns into -1 and a 3 stays 3; both fail the
        // range test below and are reported.
        const std::int64_t v = it->is_number_unsigned() && it->get<std::uint64_t>() > N ? -1 : it->get<std::int64_t>();
        if (v >= 0 && v < static_cast<std::int64_t>(N)) return static_cast<E>(v);
    } else if (it->is_string()) {
        const std::string s = it->get<std::string>();
        for (size_t i = 0; i < N; ++i)
            if (names[i] == s) return static_cast<E>(i);
    }
    std::string known;
    for (std::string_view name : names) {
        if (!known.empty()) known += ", ";
        known += name;
    }
    // Reached by an unknown name, a number out of range or a value of another type. A missing key
    // returned earlier, without a report.
    json_fields::ReportField(f, key, *it, "names none of " + known + "; ignored");
    return def;
}

// The position in each of these tables is cast to the enumeration, so the names must keep the
// order of the enumerators in graphic.h.
constexpr std::array<std::string_view, 3> kImageTypes{"Simple", "Sliced", "Filled"};
constexpr std::array<std::string_view, 3> kFillMethods{"Horizontal", "Vertical", "Radial360"};
constexpr std::array<std::string_view, 9> kAnchors{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                   "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                   "LowerLeft",  "LowerCenter",  "LowerRight"};

void LoadGraphic(Graphic& g, const nlohmann::json& f) {
    g.color = json_fields::Col(f, "color", g.color);
    g.raycastTarget = json_fields::Bool(f, "raycastTarget", g.raycastTarget);
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    // Writing sizeDelta gives the sprite's exact size while the anchors coincide; with anchors
    // apart, RectTransform::Size adds the parent's share to it.
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        rect->sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

void Image::Load(const nlohmann::json& f) {
    using namespace json_fields;
    LoadGraphic(*this, f);
    if (auto it = f.find("sprite"); it != f.end() && it->is_string()) {
        const std::string name = it->get<std::string>();
        // A string replaces the current sprite even when the lookup fails, which leaves nullptr.
        // An empty name clears the sprite without an error, and a value that is not a string
        // leaves it alone.
        sprite = AssetStore::Instance().FindAtlasSprite(name);
        if (!sprite && !name.empty())
            Log::Error("Image on " + gameObject().name() + ": sprite \"" + name + "\" not found (Atlas/" + name +
                       ".png); drawing a plain rectangle");
    }
    type = EnumField(f, "imageType", type, kImageTypes);
    fillMethod = EnumField(f, "fillMethod", fillMethod, kFillMethods);
    fillAmount = Clamp01(Float(f, "fillAmount", fillAmount));
    preserveAspect = Bool(f, "preserveAspect", preserveAspect);
    if (auto it = f.find("border"); it != f.end()) {
        // One number sets all four sides. An array must have exactly four entries, and an entry
        // that is not a number leaves its side as it was.
        if (it->is_number()) {
            border[0] = border[1] = border[2] = border[3] = it->get<float>();
        } else if (it->is_array() && it->size() == 4) {
            for (size_t i = 0; i < 4; ++i)
                if ((*it)[i].is_number()) border[i] = (*it)[i].get<float>();
        }
    }
    cornerRadius = Float(f, "cornerRadius", cornerRadius);
}

void Text::Load(const nlohmann::json& f) {
    using namespace json_fields;
    LoadGraphic(*this, f);
    text = String(f, "text", text);
    fontSize = Int(f, "fontSize", fontSize, 1, kMaxFontSize);
    bold = Bool(f, "bold", bold);
    alignment = EnumField(f, "alignment", alignment, kAnchors);
    outlineColor = Col(f, "outlineColor", outlineColor);
    outlineWidth = Float(f, "outlineWidth", outlineWidth);
    wrap = Bool(f, "wrap", wrap);
    bestFit = Bool(f, "bestFit", bestFit);
}

}  // namespace engine
