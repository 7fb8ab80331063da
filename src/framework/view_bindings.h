#pragma once
// The template paths a view binds, declared as data: each entry names a path below the
// view's root, the member it fills and whether the template may leave it out. Bind() fills
// the members and logs an error naming the template and the path when a required one is
// missing or lacks the expected component; Missing() reports the same without a view, so a
// test can walk every template with the list of the view built from it.
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace warden {

struct ViewBinding {
    std::string_view path;
    bool optional = false;
    // Whether the object found at `path` carries what the entry expects.
    bool (*fits)(const engine::GameObject& found) = nullptr;
    // Stores what the object carries in the view's member (null when the entry only checks).
    void (*assign)(void* view, engine::GameObject* found) = nullptr;
};

namespace view_binding_detail {

template <typename M>
struct MemberOf;
template <typename C, typename T>
struct MemberOf<T* C::*> {
    using Class = C;
    // A member that only reads what it points at binds like any other.
    using Target = std::remove_const_t<T>;
};

template <typename T>
T* TargetOf(engine::GameObject* go) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) return go;
    else if constexpr (std::is_same_v<T, engine::Transform>) return &go->transform();
    else return go->GetComponent<T>();
}

template <typename T>
bool Fits(const engine::GameObject& go) {
    if constexpr (std::is_same_v<T, engine::GameObject> || std::is_same_v<T, engine::Transform>) return true;
    else return go.GetComponent<T>() != nullptr;
}

}  // namespace view_binding_detail

// `path` fills `Member` (an engine::GameObject*, engine::Transform* or component pointer).
template <auto Member>
constexpr ViewBinding BindPath(std::string_view path, bool optional = false) {
    using Info = view_binding_detail::MemberOf<decltype(Member)>;
    using C = typename Info::Class;
    using T = typename Info::Target;
    return {path, optional, &view_binding_detail::Fits<T>, [](void* view, engine::GameObject* found) {
                static_cast<C*>(view)->*Member = view_binding_detail::TargetOf<T>(found);
            }};
}

// `path` carries a T, looked up by the view's own code (nothing is stored).
template <typename T>
constexpr ViewBinding CheckPath(std::string_view path, bool optional = false) {
    return {path, optional, &view_binding_detail::Fits<T>, nullptr};
}

inline constexpr bool kOptional = true;

// The object at `path` below `root` (null when `root` is null or nothing is there).
inline engine::GameObject* FindPath(engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    engine::Transform* found = root->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

// The required entries of `bindings` that `root` lacks, or whose object lacks the expected
// component, as "path (reason)" lines.
inline std::vector<std::string> MissingPaths(engine::GameObject* root, std::span<const ViewBinding> bindings) {
    std::vector<std::string> missing;
    for (const ViewBinding& b : bindings) {
        if (b.optional) continue;
        engine::GameObject* found = FindPath(root, b.path);
        if (!found) missing.push_back(std::string(b.path) + " (not found)");
        else if (!b.fits(*found)) missing.push_back(std::string(b.path) + " (wrong component)");
    }
    return missing;
}

// Fills `view`'s members from `root`; an error line names `templateName` and the path of
// every required entry that is missing.
template <typename View>
void Bind(View* view, engine::GameObject* root, std::string_view templateName,
          std::span<const ViewBinding> bindings) {
    for (const ViewBinding& b : bindings) {
        engine::GameObject* found = FindPath(root, b.path);
        if (b.assign) b.assign(view, found);
    }
    if (!root) return;
    for (const std::string& line : MissingPaths(root, bindings))
        engine::Log::Error(fmt::format("{}: required path {}", templateName, line));
}

}  // namespace warden
