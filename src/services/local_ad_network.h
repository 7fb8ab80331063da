#pragma once
// The game's own advertisement network: always loaded, it plays an in-game advertisement
// for a number of seconds of game time. A rewarded ad is earned when its countdown ends and
// then closes; closing it before the end earns nothing. An interstitial shows for a short
// moment and closes. The state is public so that the overlay can draw the countdown and
// the close button.
#include "services/ad_network.h"

#include <string>

namespace warden {

class LocalAdNetwork : public AdNetwork {
public:
    enum class Kind { None, Rewarded, Interstitial };

    static constexpr float kDefaultAdSeconds = 3.f;
    static constexpr float kDefaultInterstitialSeconds = 1.f;

    // Length of a rewarded ad; a negative length counts as 0, a non-finite one as the default.
    void SetAdSeconds(float seconds);
    float adSeconds() const { return adSeconds_; }
    void SetInterstitialSeconds(float seconds);
    float interstitialSeconds() const { return interstitialSeconds_; }

    bool showing() const { return kind_ != Kind::None; }
    Kind kind() const { return kind_; }
    // Seconds until the showing ad ends (0 when none shows).
    float secondsLeft() const { return secondsLeft_; }
    // Placement of the showing rewarded ad (empty otherwise).
    const std::string& placement() const { return placement_; }

    // The player closes the showing ad before its end: a rewarded ad earns nothing.
    void CloseEarly();

    bool IsRewardedLoaded() const override { return true; }
    // While another ad shows, the new one fails to show.
    void ShowRewarded(std::string_view placement, RewardedCallbacks callbacks) override;
    bool IsInterstitialLoaded() const override { return true; }
    void ShowInterstitial(std::function<void()> onClosed) override;
    void Update(float dt) override;

private:
    // Ends the showing ad; the callbacks run after the state is cleared, so that they may
    // start the next ad.
    void Finish(bool earned);

    float adSeconds_ = kDefaultAdSeconds;
    float interstitialSeconds_ = kDefaultInterstitialSeconds;
    Kind kind_ = Kind::None;
    float secondsLeft_ = 0.f;
    std::string placement_;
    RewardedCallbacks rewarded_;
    std::function<void()> interstitialClosed_;
};

}  // namespace warden
