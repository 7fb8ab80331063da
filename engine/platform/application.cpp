/*
 * Keeps focus and quit callbacks in one list, where an entry fills only one of the two and the
 * Notify calls skip the other kind.
 */
#include "engine/platform/application.h"

#include <algorithm>

namespace engine {

std::function<void(bool)> Application::keepScreenOn;
std::function<bool(const std::string&)> Application::openUrl;
std::function<void(int)> Application::vibrate;

// Built on first use, so listeners can be added during static initialisation.
std::vector<Application::Listener>& Application::Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

std::uint64_t Application::AddFocusListener(FocusListener fn) {
    Listeners().push_back({nextId_, std::move(fn), nullptr});
    return nextId_++;
}

std::uint64_t Application::AddQuitListener(QuitListener fn) {
    Listeners().push_back({nextId_, nullptr, std::move(fn)});
    return nextId_++;
}

void Application::RemoveListener(std::uint64_t id) {
    std::erase_if(Listeners(), [id](const Listener& l) { return l.id == id; });
}

void Application::ClearListeners() { Listeners().clear(); }

void Application::NotifyFocus(bool hasFocus) {
    // A listener may add or remove others while told. The copy keeps the loop valid, though one
    // removed midway is still called this round.
    const auto copy = Listeners();
    for (const auto& l : copy)
        if (l.focus) l.focus(hasFocus);
}

void Application::NotifyQuit() {
    const auto copy = Listeners();
    for (const auto& l : copy)
        if (l.quit) l.quit();
}

}  // namespace engine
