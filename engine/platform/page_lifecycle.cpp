/*
 * Pairs page hiding and showing into one focus notice each; a repeated hide still commits, then
 * persists, so storage gets the committed values.
 */
#include "engine/platform/page_lifecycle.h"

#include "engine/platform/application.h"

namespace engine {

void PageLifecycle::Hidden() {
    if (!hidden_) {
        hidden_ = true;
        Application::NotifyFocus(false);
    }
    if (hooks_.commit) hooks_.commit();
    if (hooks_.persist) hooks_.persist();
}

void PageLifecycle::Visible() {
    if (!hidden_) return;
    hidden_ = false;
    Application::NotifyFocus(true);
}

}  // namespace engine
