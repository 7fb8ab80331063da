#pragma once
// The browser host. The page's canvas is an SDL window, so drawing, sound, pointer input (a
// tap or drag on a touch screen arrives as the same pointer as a mouse) and Escape work as in
// the desktop window, which this host runs. What a browser page adds:
//  - the browser hands out the frames (one per display refresh, none while the page is hidden);
//  - hiding or closing the page is the game's leaving (see PageLifecycle), and showing it
//    again the return;
//  - the save folder lives in the page's storage: it is written out after commits that
//    changed the save (see SaveSyncSchedule) and whenever the page is hidden or closed;
//  - the browser's back action goes to the game first (it closes the top window);
//  - vibration goes through the page; the game never offers to end itself (the browser
//    closes tabs).
// The page's script calls the exported warden_page_* functions; this host calls the page's
// Module.warden* functions.
#include "engine/platform/page_lifecycle.h"
#include "engine/platform/save_sync_schedule.h"

#include <functional>
#include <memory>

namespace engine {

class DesktopHost;

class WebHost {
public:
    struct Options {
        int aspectW = 9, aspectH = 16;
        // Least time between two writes of the save folder while the game runs.
        double saveWriteGapSeconds = 1.0;
    };

    // nullptr (with an error line) when the canvas cannot be drawn to.
    static std::unique_ptr<WebHost> Create(Options options);
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // Hands the frames to the browser and returns; the page runs on after main() returns.
    void Start();

    // The back action (Escape, the browser's back): true when the game took it; otherwise the
    // page lets the browser go back.
    std::function<bool()> onBack;

    // A commit made changes durable: the save folder is to be written out.
    void SaveChanged() { sync_.Changed(); }

    // The page's events.
    void PageHidden() { page_.Hidden(); }
    void PageVisible() { page_.Visible(); }
    bool Back() { return onBack && onBack(); }
    void SaveWritten() { sync_.Finished(); }

    // The host the page's events go to (the one last created), or null.
    static WebHost* Current();

private:
    explicit WebHost(Options options);
    static void FrameThunk(void* self);
    void Frame();
    void WriteSaveNow();

    Options options_;
    std::unique_ptr<DesktopHost> window_;
    PageLifecycle page_;
    SaveSyncSchedule sync_;
    double lastFrameMs_ = 0.0;
    bool firstFrameShown_ = false;
    bool stopped_ = false;
};

}  // namespace engine
