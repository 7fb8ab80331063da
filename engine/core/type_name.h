#pragma once
// Readable class names ("MainWindow" for warden::MainWindow), used where an object or a
// window is named after its type.
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace engine {

inline std::string DemangledName(const std::type_info& info) {
    int status = 0;
    char* raw = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : info.name();
    std::free(raw);
    // Strip template arguments and namespaces: "a::b::Foo<...>" -> "Foo".
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

template <typename T>
const std::string& TypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

}  // namespace engine
