#pragma once
// What a window listens to while it is open: button listeners and bus callbacks, added in
// its InitMsg and all removed again by Clear() in its ClearMsg, so a closing window no
// longer reacts to taps or messages.
#include "framework/send.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Button;
}  // namespace engine

namespace warden {

class WindowBindings {
public:
    WindowBindings() = default;
    WindowBindings(const WindowBindings&) = delete;
    WindowBindings& operator=(const WindowBindings&) = delete;
    // The owner is going away with its buttons: the bus callbacks are removed, the
    // buttons (destroyed with it) are not touched.
    ~WindowBindings();

    // A listener on `button` (nothing when the button is missing).
    void OnClick(engine::Button* button, std::function<void()> listener);
    // `target->*Method(MsgArgs)` for every post of `id`.
    template <auto Method>
    void OnMsg(SendType id, typename MemberClass<decltype(Method)>::type* target) {
        const BroadcastCallBack cb = BroadcastCallBack::Bind<Method>(target);
        Send::RegisterMsg(id, cb);
        messages_.emplace_back(id, cb);
    }
    // Removes everything added since the last Clear.
    void Clear();

private:
    std::vector<std::pair<engine::Button*, std::uint64_t>> buttons_;
    std::vector<std::pair<SendType, BroadcastCallBack>> messages_;
};

}  // namespace warden
