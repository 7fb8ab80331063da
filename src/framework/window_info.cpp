/*
 * Fills a window's settings from the JSON fields of its template. Each member is handed to its
 * reader as the fallback, so a field left out keeps the value the member already holds.
 */
#include "framework/window_info.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/log.h"
#include "engine/scene/json_fields.h"

namespace warden {
namespace {

// An enumeration field given by member name or by number; anything else keeps `def`.
template <class E>
E ReadEnum(const nlohmann::json& fields, const char* key, E def) {
    auto it = fields.find(key);
    if (it == fields.end()) return def;
    // The number is not matched against the enumerators; WindowMgr leaves a window whose type has
    // no layer at the scene root.
    if (it->is_number()) return static_cast<E>(engine::json_fields::Int(fields, key, static_cast<int>(def)));
    if (it->is_string()) {
        const std::string text = it->get<std::string>();
        // An unknown name is logged and falls through to `def`, so a misspelt "windowType" on a
        // fresh record still loads as Normal.
        if (auto value = EnumFromName<E>(text)) return *value;
        engine::Log::Error("WindowInfo: unknown " + std::string(key) + " \"" + text + "\"");
    }
    return def;
}

}  // namespace

void WindowInfo::Load(const nlohmann::json& fields) {
    namespace jf = engine::json_fields;
    windowType = ReadEnum(fields, "windowType", windowType);
    openAnimType = ReadEnum(fields, "openAnimType", openAnimType);
    closeAnimType = ReadEnum(fields, "closeAnimType", closeAnimType);
    animTime = jf::Float(fields, "animTime", animTime);
    closeOnEmpty = jf::Bool(fields, "closeOnEmpty", closeOnEmpty);
    mask = jf::Bool(fields, "mask", mask);
    defaultPos = jf::V3(fields, "defaultPos", defaultPos);
    openPos = jf::V3(fields, "openPos", openPos);
    group = jf::Int(fields, "group", group);
}

}  // namespace warden
