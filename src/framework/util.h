#pragma once
// Static scene helpers every view uses: child widgets by slash path, active flags without
// redundant changes, components added on demand, sprites (cached by atlas and name) and
// localized labels.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "framework/util_parse.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace warden {

class Util {
public:
    using Localizer = std::function<std::string(std::string_view key)>;

    // Every sprite lookup by atlas name + "_" + sprite name, misses included (nullptr).
    static std::map<std::string, const engine::Sprite*, std::less<>> spriteDic;

    // The component T of the descendant at the slash path `_target` below `_obj`
    // ("Root/btnFight"); nullptr when the path or the component does not exist. Nothing is
    // logged.
    template <typename T>
    static T* GetChildControl(engine::GameObject* _obj, std::string_view _target) {
        engine::GameObject* found = GetChildControl(_obj, _target);
        return found ? found->GetComponent<T>() : nullptr;
    }
    // The descendant object itself.
    static engine::GameObject* GetChildControl(engine::GameObject* _obj, std::string_view _target);

    // Changes the object's own active flag only when it differs.
    static void SetExpandActive(engine::GameObject* go, bool isActive);

    // The object's component T, added when it has none.
    template <typename T>
    static T* AddMissingComponent(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }

    // Shows the sprite "Atlas/<atlasName>/<spriteName>" on the image (none when missing,
    // after the error "Sprite is null <atlas>/<name>"); with setNative the image takes the
    // sprite's native size.
    static void SetSprite(engine::Image* image, std::string_view spriteName, std::string_view atlasName,
                          bool setNative);

    // Sets the label to the localized text of `key`.
    static void SetText(engine::Text* text, std::string_view key);
    // Replaces the lookup behind SetText; an empty function restores the default (the key
    // itself is the text).
    static void SetLocalizer(Localizer localizer);
    static std::string Localize(std::string_view key);

    static bool TryDoubleParse(std::string_view str, double& value) { return util::TryDoubleParse(str, value); }

    // Forgets the sprite cache (a fresh game, or new asset roots).
    static void ClearCaches() { spriteDic.clear(); }
};

}  // namespace warden
