#pragma once

namespace warden {

// Registers the prison scene's component types for templates ("HintPulse", "TipRise").
void RegisterSceneComponents();

}  // namespace warden
