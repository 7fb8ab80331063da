#pragma once
// The rating flow: ShowRate opens the rating window; the window asks for the store prompt.
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <functional>
#include <string>

namespace warden {

class RateMgr : public Singleton<RateMgr> {
public:
    void Init();
    void Clear();
    void ShowRateWindow();
    // Asks the platform for the store's rating prompt and logs "Show Rate".
    void ShowRate();
    void OnShowRate(MsgArgs args);

    // The platform's prompt (the desktop opens the store address from the settings; none:
    // only the log line).
    std::function<void()> platformPrompt;
};

}  // namespace warden
