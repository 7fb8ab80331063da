#pragma once
// The advertisement network behind AdManager. A network shows one advertisement at a time
// and reports what happened through the callbacks it was given; it may call them at once
// from Show*, later from Update, or never (an ad that is neither earned nor closed).
#include <functional>
#include <string_view>

namespace warden {

struct RewardedCallbacks {
    // The player watched enough of the ad to be rewarded.
    std::function<void()> onEarned;
    // The ad could not be shown at all.
    std::function<void()> onFailedToShow;
    // The ad went off the screen (after the end, or closed early).
    std::function<void()> onClosed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual bool IsRewardedLoaded() const = 0;
    virtual void ShowRewarded(std::string_view placement, RewardedCallbacks callbacks) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
    // Advances a showing advertisement by `dt` seconds of game time.
    virtual void Update(float /*dt*/) {}
};

}  // namespace warden
