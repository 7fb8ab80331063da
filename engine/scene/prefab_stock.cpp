#include "engine/scene/prefab_stock.h"

#include "engine/scene/prefab.h"

#include <nlohmann/json.hpp>

namespace engine {

PrefabStock& PrefabStock::Instance() {
    static PrefabStock stock;
    return stock;
}

PrefabStock::Shelf* PrefabStock::Find(const nlohmann::json* tpl) {
    for (Shelf& s : shelves_)
        if (s.tpl == tpl) return &s;
    return nullptr;
}

const PrefabStock::Shelf* PrefabStock::Find(const nlohmann::json* tpl) const {
    for (const Shelf& s : shelves_)
        if (s.tpl == tpl) return &s;
    return nullptr;
}

void PrefabStock::Fill(const std::shared_ptr<const nlohmann::json>& tpl, std::string_view templateName,
                       std::size_t count) {
    if (!tpl || count == 0) return;
    Shelf* shelf = Find(tpl.get());
    if (!shelf) {
        shelves_.push_back({tpl.get(), {}});
        shelf = &shelves_.back();
    }
    // Room for the whole stock now, so that taking from it never gives memory back early
    // and filling it again after a few were taken does not grow it.
    shelf->trees.reserve(count);
    while (shelf->trees.size() < count) {
        auto tree = Prefab::Build(tpl, templateName);
        if (!tree) return;
        // Named as Place names it, so that placing it takes nothing from the heap.
        tree->setName(Prefab::BaseName(templateName) + "(Clone)");
        shelf->trees.push_back(std::move(tree));
    }
}

std::unique_ptr<GameObject> PrefabStock::Take(const std::shared_ptr<const nlohmann::json>& tpl) {
    if (!tpl) return nullptr;
    Shelf* shelf = Find(tpl.get());
    if (!shelf || shelf->trees.empty()) return nullptr;
    // The last built goes first: all trees of a shelf are alike.
    std::unique_ptr<GameObject> tree = std::move(shelf->trees.back());
    shelf->trees.pop_back();
    return tree;
}

std::size_t PrefabStock::Count(const std::shared_ptr<const nlohmann::json>& tpl) const {
    const Shelf* shelf = tpl ? Find(tpl.get()) : nullptr;
    return shelf ? shelf->trees.size() : 0;
}

std::size_t PrefabStock::Total() const {
    std::size_t n = 0;
    for (const Shelf& s : shelves_) n += s.trees.size();
    return n;
}

void PrefabStock::Clear() {
    // The trees keep their templates alive; dropped first, the shelves' keys go with them.
    std::vector<Shelf> dropped;
    dropped.swap(shelves_);
}

}  // namespace engine
