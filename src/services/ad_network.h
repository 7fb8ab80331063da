#pragma once
// The advertisement network behind AdManager. A network shows one advertisement at a time
// and reports what happened through the callbacks it was given; it may call them at once
// from Show*, later from Update, or never (an ad that is neither earned nor closed).
#include "engine/core/inline_function.h"

#include <functional>
#include <string_view>

namespace warden {

// Kept in place (no heap): a set is made for every rewarded show.
struct RewardedCallbacks {
    using Callback = engine::InlineFunction<void()>;
    // The player watched enough of the ad to be rewarded.
    Callback onEarned;
    // The ad could not be shown at all.
    Callback onFailedToShow;
    // The ad went off the screen (after the end, or closed early).
    Callback onClosed;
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
