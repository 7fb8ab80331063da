#pragma once
// Templates (prefabs): JSON object trees loaded by path and instantiated as scene objects.
//
// A node: {"name": "Root", "active": true, "layer": 0, "position": [x,y,z],
//          "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z] | s,
//          "rect": {...RectTransform fields...},
//          "components": [{"type": "Image", "enabled": true, ...fields}],
//          "children": [node, ...],
//          "template": "path/of/another/template"}   (nested instance; this node's keys override it)
#include "engine/scene/game_object.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Prefab {
public:
    // Builds the tree of a template outside the scene (no callbacks run yet).
    static std::unique_ptr<GameObject> Build(const std::shared_ptr<const nlohmann::json>& tpl,
                                             std::string_view sourceName);
    // Builds and attaches under `parent` (a scene root when null), keeping the template's
    // local values; Awake/OnEnable run for the active parts. The root is named
    // "<templateName>(Clone)".
    static GameObject* Instantiate(const std::shared_ptr<const nlohmann::json>& tpl, std::string_view templateName,
                                   Transform* parent);
    // The attaching half of Instantiate: names a built tree "<templateName>(Clone)" and
    // attaches it under `parent`; Awake/OnEnable run now for its active parts. A tree built
    // ahead (PrefabStock) is placed this way when it is needed.
    static GameObject* Place(std::unique_ptr<GameObject> built, std::string_view templateName, Transform* parent);
    // Loads the template at `path` from the asset store; nullptr (no log) when missing.
    static GameObject* Instantiate(std::string_view path, Transform* parent);
    // A copy of a live object built from the same template node, with the original's name,
    // active flag and local transform. Objects not built from a template are copied bare.
    static GameObject* Clone(GameObject& original, Transform* parent);

    // The bare name of a template path ("ui/Win_MainWindow" -> "Win_MainWindow").
    static std::string BaseName(std::string_view path);
    // Whether `name` is the name Place gives an instance of `templateName`.
    static bool IsCloneName(std::string_view name, std::string_view templateName);
};

}  // namespace engine
