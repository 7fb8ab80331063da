#pragma once
// The platform's back action (Escape on the desktop): a showing advertisement takes it
// first; otherwise the top open window other than the main screen handles it (usually by
// closing). The main screen itself is never closed this way.
namespace warden {

// True when something took the key.
bool PressBackKey();

}  // namespace warden
