#pragma once

namespace warden {

// Registers the fight's component types for templates ("ClickProxy", "TriggerProxy",
// "ExitPointPoroxy", "WinPointProxy", "DamageTipProxy").
void RegisterFightComponents();

}  // namespace warden
