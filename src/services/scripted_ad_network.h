#pragma once
// A network driven by its test: whether ads are loaded, what the next rewarded ad does when
// shown, and outcomes fired by hand. The callbacks of the last show are kept, so a test can
// also fire an outcome again or after another one (a network reporting twice).
#include "services/ad_network.h"

#include <string>

namespace warden {

class ScriptedAdNetwork : public AdNetwork {
public:
    enum class Outcome {
        Complete,    // earned, then closed, within the show call
        FailToShow,  // failed to show, within the show call
        CloseEarly,  // closed without being earned, within the show call
        Hold,        // nothing until the test fires an outcome
    };

    bool rewardedLoaded = true;
    bool interstitialLoaded = true;
    Outcome nextOutcome = Outcome::Complete;
    // An interstitial closes within its show call; otherwise FireInterstitialClosed closes it.
    bool interstitialClosesAtOnce = true;

    int rewardedShows = 0;
    int interstitialShows = 0;
    std::string lastPlacement;

    bool IsRewardedLoaded() const override { return rewardedLoaded; }
    void ShowRewarded(std::string_view placement, RewardedCallbacks callbacks) override;
    bool IsInterstitialLoaded() const override { return interstitialLoaded; }
    void ShowInterstitial(std::function<void()> onClosed) override;

    // Outcomes of the last rewarded ad and the last interstitial, by hand.
    void FireEarned() const { Call(rewarded_.onEarned); }
    void FireFailedToShow() const { Call(rewarded_.onFailedToShow); }
    void FireClosed() const { Call(rewarded_.onClosed); }
    void FireInterstitialClosed() const { Call(interstitialClosed_); }

private:
    // Calls a copy, so that a callback that starts the next ad cannot replace itself mid-call.
    template <typename Fn>
    static void Call(const Fn& fn) {
        if (auto copy = fn) copy();
    }

    RewardedCallbacks rewarded_;
    std::function<void()> interstitialClosed_;
};

}  // namespace warden
