/*
 * Turns template JSON into object trees and puts them into the scene. BuildNode creates an object,
 * or builds a nested template as its starting point, and ApplyNode lays the node's fields,
 * components and children over it, calling BuildNode again for the children. The tree stays
 * outside the scene while it grows, so components are loaded before their Awake; Place or Clone
 * attaches it at the end. Objects remember their JSON node and share ownership of its document,
 * from which Clone builds again.
 */
#include "engine/scene/prefab.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/json_fields.h"
#include "engine/scene/scene.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace engine {
namespace {

// Nested templates load at depths 0 to 15; at 16 the reference fails with an error, so a template
// that names itself comes to an end. Children pass their depth on unchanged.
constexpr int kMaxNesting = 16;
// Layers are bits of a 32-bit mask.
constexpr int kMaxLayer = 31;

// True the first time a loaded template is built: its field problems are reported then,
// and not again for every instance (the cache keeps the template for the run; a template
// loaded anew after the cache was cleared is reported anew).
bool FirstBuild(const std::shared_ptr<const void>& tpl) {
    static std::vector<std::weak_ptr<const void>> built;
    std::erase_if(built, [](const std::weak_ptr<const void>& w) { return w.expired(); });
    // Two owners of which neither sorts before the other are the same one, so templates are
    // matched by identity, not by content.
    for (const auto& w : built)
        if (!w.owner_before(tpl) && !tpl.owner_before(w)) return false;
    built.push_back(tpl);
    return true;
}

void ApplyNode(GameObject& go, const nlohmann::json& node, const std::shared_ptr<const void>& keepAlive,
               std::string_view source, int depth);

std::unique_ptr<GameObject> BuildNode(const nlohmann::json& node, const std::shared_ptr<const void>& keepAlive,
                                      std::string_view source, int depth) {
    std::unique_ptr<GameObject> go;
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
        const std::string path = it->get<std::string>();
        auto nested = depth < kMaxNesting ? AssetStore::Instance().LoadTemplate(path) : nullptr;
        if (!nested) {
            Log::Error("template " + std::string(source) + ": nested template " + path + " could not be loaded");
        } else {
            // This scope closes before ApplyNode below, so the node's own overrides are reported
            // under the outer template's name.
            json_fields::ReportScope scope(path, FirstBuild(nested));
            go = BuildNode(*nested, nested, path, depth + 1);
        }
    }
    // Also reached when a nested template failed to load, so a bad reference still gives an object
    // with the rest of its node applied.
    if (!go) go = std::make_unique<GameObject>(json_fields::String(node, "name", "GameObject"));
    ApplyNode(*go, node, keepAlive, source, depth);
    return go;
}

void AddComponentFromJson(GameObject& go, const std::string& type, const nlohmann::json& fields,
                          std::string_view source) {
    auto component = ComponentRegistry::Instance().Create(type);
    if (!component) {
        Log::Error("template " + std::string(source) + ": unknown component type " + type + " on " + go.name());
        return;
    }
    // Attached before Load, so the component already has its owner while reading. The object is
    // outside the scene here, so attaching does not run Awake.
    Component* raw = go.AttachComponent(std::move(component));
    raw->Load(fields);
    // "enabled": false builds the component switched off (a figure's agent waits for its code).
    if (auto it = fields.find("enabled"); it != fields.end() && it->is_boolean() && !it->get<bool>())
        raw->setEnabled(false);
}

void ApplyNode(GameObject& go, const nlohmann::json& node, const std::shared_ptr<const void>& keepAlive,
               std::string_view source, int depth) {
    if (!node.is_object()) return;
    // After a nested build this replaces the inner node, so Clone repeats the outer node with its
    // overrides. The pointer leads into the JSON document, which keepAlive holds in memory.
    go.setSourceNode(&node, keepAlive);
    if (auto it = node.find("name"); it != node.end() && it->is_string()) go.setName(it->get<std::string>());
    // Current values serve as defaults, so a key left out keeps what a nested template set.
    go.SetActive(json_fields::Bool(node, "active", go.activeSelf()));
    go.setLayer(json_fields::Int(node, "layer", go.layer(), 0, kMaxLayer));
    Transform& t = go.transform();
    t.setLocalPosition(json_fields::V3(node, "position", t.localPosition()));
    // The default here is zero, not the current rotation, so without this check a node lacking the
    // key would reset a nested template's rotation.
    if (node.contains("rotation")) t.setLocalEulerAngles(json_fields::V3(node, "rotation", {}));
    t.setLocalScale(json_fields::V3(node, "scale", t.localScale()));

    const auto rect = node.find("rect");
    const auto components = node.find("components");
    go.ReserveComponents(go.components().size() + (rect != node.end() ? 1 : 0) +
                         (components != node.end() && components->is_array() ? components->size() : 0));
    if (auto it = rect; it != node.end() && it->is_object()) {
        Component* existing = nullptr;
        // A nested template may have brought its own layout rectangle; the new fields are loaded
        // into that one instead of adding a second.
        for (const auto& c : go.components())
            if (c->IsRectTransform()) existing = c.get();
        if (existing)
            existing->Load(*it);
        else
            AddComponentFromJson(go, "RectTransform", *it, source);
    }
    if (auto it = components; it != node.end() && it->is_array()) {
        for (const auto& c : *it) {
            // contains comes before the indexing, because looking up an absent key in a const json
            // is undefined. A bad entry is skipped and the others are still built.
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Log::Error("template " + std::string(source) + ": component without a type on " + go.name());
                continue;
            }
            AddComponentFromJson(go, c["type"].get<std::string>(), c, source);
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        go.ReserveChildren(static_cast<std::size_t>(go.childCount()) + it->size());
        // The tree is still outside the scene, so attaching runs no callbacks.
        for (const auto& childNode : *it)
            Scene::Current().Attach(BuildNode(childNode, keepAlive, source, depth), &go.transform(), false);
    }
}

std::string_view BaseNameView(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string Prefab::BaseName(std::string_view path) { return std::string(BaseNameView(path)); }

bool Prefab::IsCloneName(std::string_view name, std::string_view templateName) {
    constexpr std::string_view kSuffix = "(Clone)";
    const std::string_view base = BaseNameView(templateName);
    // The size test makes the match exact: for "ui/Item" only "Item(Clone)", 4 + 7 = 11
    // characters, passes.
    return name.size() == base.size() + kSuffix.size() && name.starts_with(base) && name.ends_with(kSuffix);
}

std::unique_ptr<GameObject> Prefab::Build(const std::shared_ptr<const nlohmann::json>& tpl, std::string_view sourceName) {
    if (!tpl) return nullptr;
    json_fields::ReportScope scope(sourceName, FirstBuild(tpl));
    return BuildNode(*tpl, tpl, sourceName, 0);
}

GameObject* Prefab::Instantiate(const std::shared_ptr<const nlohmann::json>& tpl, std::string_view templateName,
                                Transform* parent) {
    return Place(Build(tpl, templateName), templateName, parent);
}

GameObject* Prefab::Place(std::unique_ptr<GameObject> built, std::string_view templateName, Transform* parent) {
    if (!built) return nullptr;
    // A tree built ahead was named then.
    if (!IsCloneName(built->name(), templateName)) built->setName(BaseName(templateName) + "(Clone)");
    return Scene::Current().Attach(std::move(built), parent, false);
}

GameObject* Prefab::Instantiate(std::string_view path, Transform* parent) {
    auto tpl = AssetStore::Instance().LoadTemplate(path);
    if (!tpl) return nullptr;
    return Instantiate(tpl, path, parent);
}

// Builds afresh from the source node, then copies the root's name, active flag, layer and local
// transform. Other changes made since, such as component fields or added children, are not carried
// over; without a source node the copy is a bare object.
GameObject* Prefab::Clone(GameObject& original, Transform* parent) {
    std::unique_ptr<GameObject> copy;
    // The original was built from the same node, and its problems were reported then.
    json_fields::ReportScope scope(original.name(), false);
    if (const auto* node = static_cast<const nlohmann::json*>(original.sourceNode()))
        copy = BuildNode(*node, original.sourceKeepAlive(), original.name(), 0);
    else
        copy = std::make_unique<GameObject>(original.name());
    copy->setName(original.name());
    copy->SetActive(original.activeSelf());
    copy->setLayer(original.layer());
    Transform& t = copy->transform();
    t.setLocalPosition(original.transform().localPosition());
    t.setLocalRotation(original.transform().localRotation());
    t.setLocalScale(original.transform().localScale());
    // Attached last, so that any callbacks this sets off find the copied values in place.
    return Scene::Current().Attach(std::move(copy), parent, false);
}

}  // namespace engine
