/*
 * Maps type names to factories in one shared registry, built on first use; Create runs the
 * matching factory for each new component.
 */
#include "engine/scene/component_registry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    // Registering a name again replaces its earlier factory.
    factories_[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) const { return factories_.find(typeName) != factories_.end(); }

}  // namespace engine
