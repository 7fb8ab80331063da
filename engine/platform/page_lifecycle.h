#pragma once
// What a browser page's visibility means to the game. A browser tab delivers neither a focus
// loss nor a quit when it is hidden or closed, and a hidden page may never run another frame.
// So hiding is the leaving: the game hears of the focus loss (it stores the leaving time and
// its save data), the saved values are committed at once, and the save is written out to the
// browser's storage. Showing the page again is the return.
#include <functional>

namespace engine {

class PageLifecycle {
public:
    struct Hooks {
        std::function<void()> commit;   // persist the saved values now (the frame loop's commit)
        std::function<void()> persist;  // write the save folder out to the browser's storage
    };

    explicit PageLifecycle(Hooks hooks) : hooks_(std::move(hooks)) {}

    // The page was hidden or is being closed. Browsers send either or both of the two events
    // and in either order: the game hears of the leaving once, the save is written each time.
    void Hidden();
    // The page shows again (also after coming back from the browser's page cache).
    void Visible();
    bool hidden() const { return hidden_; }

private:
    Hooks hooks_;
    bool hidden_ = false;
};

}  // namespace engine
