#include "engine/platform/web/web_host.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/sdl/desktop_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

// The page's side (web/page.js, web/save_folder.js); each call does nothing when the page
// has not installed the function.
EM_JS(void, warden_page_write_save, (), {
    if (Module.wardenWriteSave) Module.wardenWriteSave(function() { Module._warden_page_save_written(); });
    else Module._warden_page_save_written();
});
EM_JS(void, warden_page_write_save_now, (), {
    var write = Module.wardenWriteSaveNow || Module.wardenWriteSave;
    if (write) write(function() { Module._warden_page_save_written(); });
    else Module._warden_page_save_written();
});
EM_JS(void, warden_page_first_frame, (), {
    if (Module.wardenFirstFrame) Module.wardenFirstFrame();
});
EM_JS(void, warden_page_vibrate, (int milliseconds), {
    if (typeof navigator != 'undefined' && navigator.vibrate) navigator.vibrate(milliseconds);
});
EM_JS(int, warden_page_open_url, (const char* url), {
    var w = window.open(UTF8ToString(url), '_blank', 'noopener');
    return w ? 1 : 0;
});

namespace engine {
namespace {

WebHost* current = nullptr;

}  // namespace

WebHost* WebHost::Current() { return current; }

WebHost::WebHost(Options options)
    : options_(options),
      page_({[] {
                 if (FrameLoop::Hooks().commit) FrameLoop::Hooks().commit();
             },
             [this] { WriteSaveNow(); }}),
      sync_(options.saveWriteGapSeconds) {}

std::unique_ptr<WebHost> WebHost::Create(Options options) {
    std::unique_ptr<WebHost> host(new WebHost(options));
    DesktopHost::Options window;
    window.aspectW = options.aspectW;
    window.aspectH = options.aspectH;
    // The page's style sizes the canvas; the window takes that size.
    host->window_ = DesktopHost::Create(window);
    if (!host->window_) return nullptr;
    host->window_->onBack = [] {
        if (current) current->Back();
    };
    Application::quitAvailable = false;
    Application::vibrate = [](int milliseconds) { warden_page_vibrate(milliseconds); };
    Application::openUrl = [](const std::string& url) { return warden_page_open_url(url.c_str()) != 0; };
    current = host.get();
    return host;
}

WebHost::~WebHost() {
    if (!stopped_) emscripten_cancel_main_loop();
    if (current == this) current = nullptr;
    Application::vibrate = nullptr;
    Application::openUrl = nullptr;
}

void WebHost::Start() {
    lastFrameMs_ = emscripten_get_now();
    // 0 frames per second: the browser's display refresh paces the frames.
    emscripten_set_main_loop_arg(&WebHost::FrameThunk, this, 0, false);
}

void WebHost::FrameThunk(void* self) { static_cast<WebHost*>(self)->Frame(); }

void WebHost::Frame() {
    const double now = emscripten_get_now();
    // A page that was hidden gets no frames; its first frame back is one slow frame, not a jump.
    const float dt = static_cast<float>(std::clamp((now - lastFrameMs_) / 1000.0, 0.0, 0.25));
    lastFrameMs_ = now;
    if (!window_->Step(dt)) {
        // The window was closed under the game: the same leaving as a desktop quit.
        stopped_ = true;
        emscripten_cancel_main_loop();
        Application::NotifyQuit();
        if (FrameLoop::Hooks().commit) FrameLoop::Hooks().commit();
        WriteSaveNow();
        return;
    }
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        warden_page_first_frame();
    }
    if (sync_.Poll(now / 1000.0)) warden_page_write_save();
}

void WebHost::WriteSaveNow() {
    sync_.StartNow(emscripten_get_now() / 1000.0);
    warden_page_write_save_now();
}

}  // namespace engine

// Called by the page's script.
extern "C" {

EMSCRIPTEN_KEEPALIVE void warden_page_hidden() {
    if (engine::WebHost* h = engine::WebHost::Current()) h->PageHidden();
}

EMSCRIPTEN_KEEPALIVE void warden_page_visible() {
    if (engine::WebHost* h = engine::WebHost::Current()) h->PageVisible();
}

// 1 when the game took the back action (a window closed).
EMSCRIPTEN_KEEPALIVE int warden_page_back() {
    engine::WebHost* h = engine::WebHost::Current();
    return h && h->Back() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void warden_page_save_written() {
    if (engine::WebHost* h = engine::WebHost::Current()) h->SaveWritten();
}

}  // extern "C"
