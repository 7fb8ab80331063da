/*
 * Each button is kept with the id AddListener returned, which Clear needs to remove that listener;
 * the destructor skips the bus when its instance is already gone.
 */
#include "screens/window_bindings.h"

#include "engine/ui/button.h"

namespace warden {

void WindowBindings::OnClick(engine::Button* button, std::function<void()> listener) {
    if (!button) return;
    buttons_.emplace_back(button, button->AddListener(std::move(listener)));
}

void WindowBindings::Clear() {
    for (auto& [button, id] : buttons_) button->RemoveListener(id);
    buttons_.clear();
    for (auto& [id, cb] : messages_) Send::UnregisterMsg(id, cb);
    messages_.clear();
}

WindowBindings::~WindowBindings() {
    if (!Send::HasInstance()) return;
    for (auto& [id, cb] : messages_) Send::UnregisterMsg(id, cb);
}

}  // namespace warden
