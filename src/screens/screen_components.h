#pragma once

namespace warden {

// Registers the window classes of the game's screens for their templates.
void RegisterScreenComponents();

}  // namespace warden
