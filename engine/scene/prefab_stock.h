#pragma once
// Trees of templates built ahead, at a loading step, so that taking a new instance during
// play only names and attaches it. Building runs no callbacks and touches nothing outside
// the tree (its components read their fields and look up their sprites), so a tree built
// early is the same as one built when it is needed; Awake/OnEnable run when it is placed.
//
// A tree is kept for the very template it was built from (the loaded JSON document), so a
// template loaded anew never hands out a tree of its old text.
#include "engine/scene/game_object.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class PrefabStock {
public:
    static PrefabStock& Instance();

    // Builds trees of `tpl` (reported under `templateName`) until `count` wait in stock;
    // their roots are named already as Prefab::Place names them.
    void Fill(const std::shared_ptr<const nlohmann::json>& tpl, std::string_view templateName, std::size_t count);
    // A tree built from `tpl`, or null when none waits. Takes nothing from the heap.
    std::unique_ptr<GameObject> Take(const std::shared_ptr<const nlohmann::json>& tpl);
    // Trees of `tpl` waiting.
    std::size_t Count(const std::shared_ptr<const nlohmann::json>& tpl) const;
    // Trees of every template waiting.
    std::size_t Total() const;
    // Destroys every waiting tree (a world reset; the templates may be unloaded next).
    void Clear();

private:
    struct Shelf {
        const nlohmann::json* tpl = nullptr;
        std::vector<std::unique_ptr<GameObject>> trees;
    };
    Shelf* Find(const nlohmann::json* tpl);
    const Shelf* Find(const nlohmann::json* tpl) const;

    std::vector<Shelf> shelves_;
};

}  // namespace engine
