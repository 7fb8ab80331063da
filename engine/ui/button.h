#pragma once
// A tappable widget: calls its listeners when a press and release both land on it.
// A short press bounce (scale) gives feedback. A button that repeats while held clicks
// again and again as long as the press lasts: the first repeat after `repeatDelay`, then
// ever faster (each wait `repeatAccel` times the last) down to `repeatFastest` apart. A press
// that repeated does not click again at its release; the repeats stop at the release, when
// the press turns into a drag, or as soon as the button stops taking taps.
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Button : public Component {
public:
    using Listener = std::function<void()>;

    bool interactable = true;
    // Scale of the press bounce (1: none).
    float pressScale = 0.94f;
    // Repeating while held (in unscaled seconds).
    bool holdRepeat = false;
    float repeatDelay = 0.4f;
    float repeatFirstInterval = 0.25f;
    float repeatAccel = 0.8f;
    float repeatFastest = 1.f / 12.f;

    // Adds a listener; the id removes it again.
    std::uint64_t AddListener(Listener listener);
    void RemoveListener(std::uint64_t id);
    void RemoveAllListeners();
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Runs the listeners (what a completed tap does) in the order they were added. Does
    // nothing when the button is not interactable (see IsInteractable). The listeners run
    // from a snapshot: one added during the click waits for the next click, one removed
    // during the click no longer runs, and deactivating the button does not stop the rest.
    void Click();
    // Whether a tap on this button would be accepted now (active, enabled, interactable and
    // every canvas group above it interactable).
    bool IsInteractable() const;

    // Press feedback, called by the input dispatcher.
    void OnPointerDown();
    void OnPointerUp();

    bool pressed() const { return pressed_; }
    // Clicks made by holding the current (or last) press.
    int repeats() const { return repeats_; }

    // One observer told of every accepted click, before its listeners run (the game's tap
    // sound); nullptr removes it.
    using ClickObserver = void (*)(Button& button);
    static void SetClickObserver(ClickObserver observer);
    // Whether some button's listeners are running now (what they cause was the player's doing).
    static bool InClick() { return clickDepth_ > 0; }

    // "interactable", "pressScale", "holdRepeat", "repeatDelay", "repeatFirstInterval",
    // "repeatAccel", "repeatFastest".
    void Load(const nlohmann::json& fields) override;
    void OnDisable() override;
    void Update() override;

private:
    // Shared, so that a click can hold on to the listeners it calls without copying them.
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const Listener> fn;
    };
    std::vector<Entry> listeners_;
    std::uint64_t nextId_ = 1;
    bool pressed_ = false;
    Vec3 restScale_{1.f, 1.f, 1.f};
    static inline ClickObserver clickObserver_ = nullptr;
    static inline int clickDepth_ = 0;
    int repeats_ = 0;
    float nextRepeat_ = 0.f;      // seconds left until the next repeat
    float repeatInterval_ = 0.f;  // the wait after the next repeat
};

}  // namespace engine
