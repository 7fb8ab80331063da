#pragma once
// Registers the framework's component types (window settings, interface root, pool helpers
// and the plain state windows) so that templates can name them.
namespace warden {

void RegisterFrameworkComponents();

}  // namespace warden
