#pragma once
// Finds the game's packaged resources by path (without extension): window and interface
// templates, scene templates, sprites and reference tables. Every loader logs its own error
// line and returns nothing when the asset is missing.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "framework/singleton.h"

namespace warden {

// A loaded template, ready for engine::Prefab::Instantiate.
using TemplatePtr = std::shared_ptr<const nlohmann::json>;

class LocalAssetMgr : public Singleton<LocalAssetMgr> {
public:
    static constexpr std::string_view kUiRoot = "ui/";
    static constexpr std::string_view kPrefabRoot = "Prefab/";
    static constexpr std::string_view kAtlasRoot = "Atlas/";
    static constexpr std::string_view kSoundRoot = "Sound/";
    static constexpr std::string_view kRefDataRoot = "refdata/";

    // Paths of the loaders below, for naming instances after their template.
    static std::string UiPath(std::string_view name);        // "ui/Win_" + name
    static std::string UiPrefabPath(std::string_view name);  // "ui/Prefab/" + name
    static std::string PrefabPath(std::string_view name);    // "Prefab/" + name

    // Parses every interface and scene template and reads every sprite ahead of play (the
    // loading step), so opening a window or a room for the first time parses nothing.
    void Preload();

    // Window template "ui/Win_<name>".
    TemplatePtr Load_UI(std::string_view name);
    // Shared interface piece "ui/Prefab/<name>" (the window mask and backdrop).
    TemplatePtr Load_UIPrefab(std::string_view name);
    // Scene template "Prefab/<name>" (what the object pool instantiates).
    TemplatePtr Load_Prefab(std::string_view name);
    // Sprite "Atlas/<pack>/<name>".
    const engine::Sprite* Load_UISprite(std::string_view pack, std::string_view name);
    // Text asset "refdata/<name>"; the callback receives its text, or nullptr when missing.
    void Load_RefData(std::string_view name, const std::function<void(const std::string* text)>& callback);

private:
    friend class Singleton<LocalAssetMgr>;
    LocalAssetMgr() = default;
};

}  // namespace warden
