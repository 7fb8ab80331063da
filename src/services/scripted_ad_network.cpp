/*
 * Counts each show, keeps its callbacks and, unless the outcome is held, plays it before the show
 * call returns.
 */
#include "services/scripted_ad_network.h"

namespace warden {

void ScriptedAdNetwork::ShowRewarded(std::string_view placement, RewardedCallbacks callbacks) {
    ++rewardedShows;
    lastPlacement = placement;
    // Stored before the switch because the Fire methods read this member; the previous ad's
    // callbacks are replaced and can no longer be fired.
    rewarded_ = std::move(callbacks);
    switch (nextOutcome) {
        case Outcome::Complete:
            FireEarned();
            FireClosed();
            break;
        case Outcome::FailToShow:
            FireFailedToShow();
            break;
        case Outcome::CloseEarly:
            FireClosed();
            break;
        case Outcome::Hold:
            break;
    }
}

void ScriptedAdNetwork::ShowInterstitial(std::function<void()> onClosed) {
    ++interstitialShows;
    interstitialClosed_ = std::move(onClosed);
    if (interstitialClosesAtOnce) FireInterstitialClosed();
}

}  // namespace warden
