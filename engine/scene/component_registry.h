#pragma once
// Component types that templates may name ("type": "Image"). Registration is explicit
// (each layer has a Register...Components function) so nothing depends on static
// initialisation order.
#include "engine/scene/component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Instance();

    void Register(std::string typeName, Factory factory);
    template <typename T>
    void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    // A new, unattached component of the named type; nullptr if the type is unknown.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    bool Has(std::string_view typeName) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
