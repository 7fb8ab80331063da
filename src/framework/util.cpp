/*
 * Implements the non-template part of the widget helpers. Lookups go through the transform's
 * slash-path Find, and a null object or widget makes a call do nothing or give nullptr, so views
 * can chain them without checks. Two pieces of state are shared by all views: the sprite cache,
 * filled on demand by SetSprite, and the replaceable localizer, which SetText reaches through
 * Localize.
 */
#include "framework/util.h"

#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "framework/local_asset_mgr.h"

namespace warden {
namespace {

// Built on first use, so SetLocalizer works even when called while other globals are still being
// initialized.
Util::Localizer& CurrentLocalizer() {
    static Util::Localizer localizer;
    return localizer;
}

}  // namespace

std::map<std::string, const engine::Sprite*, std::less<>> Util::spriteDic;

engine::GameObject* Util::GetChildControl(engine::GameObject* _obj, std::string_view _target) {
    if (!_obj) return nullptr;
    engine::Transform* found = _obj->transform().Find(_target);
    return found ? &found->gameObject() : nullptr;
}

void Util::SetExpandActive(engine::GameObject* go, bool isActive) {
    if (go && go->activeSelf() != isActive) go->SetActive(isActive);
}

void Util::SetSprite(engine::Image* image, std::string_view spriteName, std::string_view atlasName, bool setNative) {
    if (!image) return;
    // The key is looked up from a kept buffer: sprites are set again all through play, and a
    // string is made only for a sprite seen for the first time.
    static std::string key;
    key.assign(atlasName);
    key += '_';
    key += spriteName;
    // A miss is cached as nullptr too: later calls skip the load but log the error again, until
    // ClearCaches.
    auto it = spriteDic.find(key);
    if (it == spriteDic.end())
        it = spriteDic.emplace(key, LocalAssetMgr::Instance().Load_UISprite(atlasName, spriteName)).first;
    const engine::Sprite* sprite = it->second;
    if (!sprite) {
        std::string line = "Sprite is null ";
        line += atlasName;
        line += '/';
        line += spriteName;
        engine::Log::Error(line);
    }
    // Assigned even when null, so a missing sprite clears the previous picture.
    image->sprite = sprite;
    if (setNative && sprite) image->SetNativeSize();
}

void Util::SetText(engine::Text* text, std::string_view key) {
    if (text) text->setText(Localize(key));
}

void Util::SetLocalizer(Localizer localizer) { CurrentLocalizer() = std::move(localizer); }

std::string Util::Localize(std::string_view key) {
    const Localizer& localizer = CurrentLocalizer();
    return localizer ? localizer(key) : std::string(key);
}

}  // namespace warden
