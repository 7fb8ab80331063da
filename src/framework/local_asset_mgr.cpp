/*
 * Turns short asset names into store paths and loads them through the engine's AssetStore. A
 * missing asset is logged with its full path and handed on as null, so callers must test the
 * result before using it.
 */
#include "framework/local_asset_mgr.h"

#include <optional>

#include "engine/core/log.h"

namespace warden {
namespace {

std::string Join(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}

TemplatePtr LoadTemplateOrLog(const std::string& path, std::string_view errorPrefix) {
    TemplatePtr tpl = engine::AssetStore::Instance().LoadTemplate(path);
    if (!tpl) engine::Log::Error(Join(errorPrefix, path));
    return tpl;
}

}  // namespace

std::string LocalAssetMgr::UiPath(std::string_view name) { return Join(Join(kUiRoot, "Win_"), name); }
// For example, "WindowClose" becomes "ui/Prefab/WindowClose".
std::string LocalAssetMgr::UiPrefabPath(std::string_view name) { return Join(Join(kUiRoot, kPrefabRoot), name); }
std::string LocalAssetMgr::PrefabPath(std::string_view name) { return Join(kPrefabRoot, name); }

void LocalAssetMgr::Preload() {
    engine::AssetStore& store = engine::AssetStore::Instance();
    // The roots end in a slash, which is cut off for the store: "Atlas/" has 6 characters, so the
    // first 5, "Atlas", are passed. Sounds and reference tables are not preloaded here.
    for (std::string_view root : {kUiRoot, kPrefabRoot, kAtlasRoot}) store.Preload(root.substr(0, root.size() - 1));
}

TemplatePtr LocalAssetMgr::Load_UI(std::string_view name) {
    return LoadTemplateOrLog(UiPath(name), "Failed UIPrb_Local from ");
}

TemplatePtr LocalAssetMgr::Load_UIPrefab(std::string_view name) {
    return LoadTemplateOrLog(UiPrefabPath(name), "Failed Load_UIPrefab from ");
}

TemplatePtr LocalAssetMgr::Load_Prefab(std::string_view name) {
    // The scene-template loader shares the interface loader's error text.
    return LoadTemplateOrLog(PrefabPath(name), "Failed Load_UIPrefab from ");
}

const engine::Sprite* LocalAssetMgr::Load_UISprite(std::string_view pack, std::string_view name) {
    std::string path = Join(kAtlasRoot, pack);
    path += '/';
    path += name;
    const engine::Sprite* sprite = engine::AssetStore::Instance().LoadSprite(path);
    if (!sprite) engine::Log::Error("Load_UISprite: sprite = " + path + ", failed!");
    return sprite;
}

void LocalAssetMgr::Load_RefData(std::string_view name,
                                 const std::function<void(const std::string* text)>& callback) {
    const std::string path = Join(kRefDataRoot, name);
    const std::optional<std::string> text = engine::AssetStore::Instance().LoadText(path);
    if (!text) engine::Log::Error("Failed Load_RefData from " + path);
    // The pointer refers to a local string, so the callback must copy whatever it wants to keep.
    // An empty file arrives as a pointer to an empty string, which differs from the nullptr of a
    // missing one.
    if (callback) callback(text ? &*text : nullptr);
}

}  // namespace warden
