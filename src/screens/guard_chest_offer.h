#pragma once
// The rewarded advertisement both guard lists offer: once it has been watched, a new set of
// chests is prepared, the list closes and the chest window opens. An advertisement that is
// not completed grants nothing.
#include "engine/core/type_name.h"

#include <string>

namespace warden {

class GuardChestOffer {
public:
    static constexpr const char* kPlacement = "add_soldier";

    template <typename ListWindow>
    static void Show() {
        Show(engine::TypeName<ListWindow>());
    }
    // What a completed advertisement grants, for the list window of that name.
    static void Grant(const std::string& listWindow);

private:
    // `listWindow` is a type name, kept for the whole run: the reward holds on to it.
    static void Show(const std::string& listWindow);
};

}  // namespace warden
