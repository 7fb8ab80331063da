#pragma once
// Application-level events from the host: focus gained or lost, quit requested, and the
// platform requests the game makes of it (keep the screen awake, open a web address).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    using FocusListener = std::function<void(bool hasFocus)>;
    using QuitListener = std::function<void()>;

    static std::uint64_t AddFocusListener(FocusListener fn);
    static std::uint64_t AddQuitListener(QuitListener fn);
    static void RemoveListener(std::uint64_t id);
    static void ClearListeners();

    // Host side.
    static void NotifyFocus(bool hasFocus);
    static void NotifyQuit();

    // Game side: ask the host to end the run after the current frame.
    static void RequestQuit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ResetQuitRequest() { quitRequested_ = false; }

    // Platform requests; the host installs the handlers (default: nothing happens).
    static std::function<void(bool)> keepScreenOn;
    static std::function<bool(const std::string& url)> openUrl;
    // A buzz of the device for the given milliseconds; only platforms with a vibrator install it.
    static std::function<void(int milliseconds)> vibrate;
    // Whether the game may offer to end itself (a desktop process; not a phone or a browser tab).
    static inline bool quitAvailable = false;

private:
    struct Listener {
        std::uint64_t id;
        FocusListener focus;
        QuitListener quit;
    };
    static std::vector<Listener>& Listeners();
    static inline bool quitRequested_ = false;
    static inline std::uint64_t nextId_ = 1;
};

}  // namespace engine
