#pragma once
// The windows that show what the models ask (PlayerNotices): the tip window and the offline
// earnings window.
namespace warden {

// Fills the handlers of PlayerNotices with these windows (once per process is enough).
void InstallNoticeWindows();

}  // namespace warden
