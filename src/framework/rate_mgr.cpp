/*
 * Opens "RateWindow" when a ShowRate message arrives. Init and Clear bind the same method and
 * object, so that Clear names the handler Init registered.
 */
#include "framework/rate_mgr.h"

#include "framework/send.h"
#include "framework/window_mgr.h"

namespace warden {

void RateMgr::Init() { Send::RegisterMsg(SendType::ShowRate, BroadcastCallBack::Bind<&RateMgr::OnShowRate>(this)); }

void RateMgr::Clear() { Send::UnregisterMsg(SendType::ShowRate, BroadcastCallBack::Bind<&RateMgr::OnShowRate>(this)); }

void RateMgr::OnShowRate(MsgArgs) { ShowRateWindow(); }

void RateMgr::ShowRateWindow() { WindowMgr::Instance().OpenWindow("RateWindow"); }

void RateMgr::ShowRate() {
    // Calling an empty std::function would throw, hence the test.
    if (platformPrompt) platformPrompt();
    engine::Log::Info("Show Rate");
}

}  // namespace warden
