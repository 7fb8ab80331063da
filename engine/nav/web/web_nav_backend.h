#pragma once
// The navigation backend of the browser build: the same libraries compiled to a WebAssembly
// module of their own, loaded by nav_library.js before main() and called through it.
#include "engine/nav/nav_backend.h"

namespace engine {

std::unique_ptr<NavBackend> MakeWebNavBackend();

}  // namespace engine
