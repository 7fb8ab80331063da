/*
 * Stands in for a real network by counting down seconds instead of playing an ad. A show stores
 * its callbacks and duration, Update runs the time down, and Finish reports the result; CloseEarly
 * reaches Finish without the reward. Rewarded ads and interstitials share one slot, so a second
 * show is refused while either is up.
 */
#include "services/local_ad_network.h"

#include "engine/core/log.h"

#include <cmath>

namespace warden {

namespace {

// NaN and infinity give the fallback, while a negative length such as -2 becomes 0, an ad that
// ends on the next Update with a positive dt.
float CheckedSeconds(float seconds, float fallback, const char* what) {
    if (!std::isfinite(seconds)) {
        engine::Log::WarningF("{} is not a number of seconds; using {}", what, fallback);
        return fallback;
    }
    return seconds < 0.f ? 0.f : seconds;
}

}  // namespace

void LocalAdNetwork::SetAdSeconds(float seconds) {
    adSeconds_ = CheckedSeconds(seconds, kDefaultAdSeconds, "ad seconds");
}

void LocalAdNetwork::SetInterstitialSeconds(float seconds) {
    interstitialSeconds_ = CheckedSeconds(seconds, kDefaultInterstitialSeconds, "interstitial seconds");
}

void LocalAdNetwork::ShowRewarded(std::string_view placement, RewardedCallbacks callbacks) {
    if (showing()) {
        engine::Log::Warning("an advertisement is already showing; the rewarded ad " + std::string(placement) +
                             " cannot be shown");
        if (callbacks.onFailedToShow) callbacks.onFailedToShow();
        return;
    }
    kind_ = Kind::Rewarded;
    // The length is copied at the start, so a later SetAdSeconds affects only the next ad.
    secondsLeft_ = adSeconds_;
    placement_ = placement;
    rewarded_ = std::move(callbacks);
}

void LocalAdNetwork::ShowInterstitial(std::function<void()> onClosed) {
    if (showing()) {
        engine::Log::Warning("an advertisement is already showing; the interstitial cannot be shown");
        return;
    }
    kind_ = Kind::Interstitial;
    secondsLeft_ = interstitialSeconds_;
    interstitialClosed_ = std::move(onClosed);
}

void LocalAdNetwork::Update(float dt) {
    // Written as a negation so that a NaN dt is rejected along with zero and negative ones.
    if (!showing() || !(dt > 0.f)) return;
    secondsLeft_ -= dt;
    if (secondsLeft_ <= 0.f) Finish(true);
}

void LocalAdNetwork::CloseEarly() {
    if (showing()) Finish(false);
}

void LocalAdNetwork::Finish(bool earned) {
    const Kind kind = kind_;
    RewardedCallbacks rewarded = std::move(rewarded_);
    std::function<void()> interstitialClosed = std::move(interstitialClosed_);
    // The slot is freed before the callbacks run, so one of them can start the next ad without
    // being refused or having its state wiped here.
    kind_ = Kind::None;
    secondsLeft_ = 0.f;
    placement_.clear();
    rewarded_ = {};
    interstitialClosed_ = nullptr;
    // The network may be replaced by a callback: nothing below touches it.
    if (kind == Kind::Rewarded) {
        // Earned is reported before closed; an ad closed early reports only the close.
        if (earned && rewarded.onEarned) rewarded.onEarned();
        if (rewarded.onClosed) rewarded.onClosed();
    } else if (interstitialClosed) {
        interstitialClosed();
    }
}

}  // namespace warden
