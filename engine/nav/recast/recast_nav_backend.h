#pragma once
// The navigation backend on the native Recast, Detour and DetourCrowd libraries.
#include "engine/nav/nav_backend.h"

namespace engine {

std::unique_ptr<NavBackend> MakeRecastNavBackend();

}  // namespace engine
