#pragma once
// The game's door to advertisements: rewarded ads by placement and gated interstitials.
// A scene-attached single instance that survives scene loads; it owns the advertisement
// network and the analytics sink and ticks the network every frame.
//
// A reward runs only after its ad was earned, 0.1 s of game time later, at most once per
// request, whatever the network reports (earned twice, earned after a failure).
#include "engine/core/block_pool.h"
#include "framework/singleton.h"
#include "services/ad_network.h"
#include "services/analytics_sink.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace warden {

class LocalAdNetwork;

// How the game's default network and sink are made (the command line's --ad-seconds and
// the folder of the save).
struct AdServiceOptions {
    float adSeconds = 3.f;
    // File the analytics events are appended to; empty: they are kept in memory.
    std::string analyticsPath;
};

class AdManager : public SingletonBehavior<AdManager> {
public:
    static constexpr float kDoneDelaySeconds = 0.1f;
    static constexpr std::string_view kAdCountKey = "PLAYER_AD_COUNT";
    static constexpr std::string_view kInterstitialCountKey = "PLAYER_INTERSTITIAL_AD_COUNT";

    // The instance, created with the configured defaults when there is none.
    static AdManager& EnsureCreated() { return Instance(); }
    // Options for the default network and sink, applied to the live instance too (its
    // network only while it is the local one).
    static void Configure(AdServiceOptions options);
    static const AdServiceOptions& options() { return options_; }

    // Shows a rewarded ad for the placement; `doneCallBack` runs once the ad was earned,
    // `failedCallBack` when it could not be shown. While an ad is playing the call is
    // ignored (with a warning) and the playing request keeps its callbacks.
    void ShowRewardAD(std::string_view _adName, std::function<void()> doneCallBack,
                      std::function<void()> failedCallBack = nullptr);
    // Shows an interstitial when the interval has passed and one is loaded.
    void ShowInterstitialAD();

    // Replaces the network (null: a new local one). A request still playing on the old
    // network is dropped without callbacks.
    void SetNetwork(std::unique_ptr<AdNetwork> network);
    // Replaces the analytics sink (null: a memory sink); the old one is flushed.
    void SetAnalytics(std::unique_ptr<AnalyticsSink> sink);
    AdNetwork& network() { return *network_; }
    AnalyticsSink& analytics() { return *analytics_; }
    // The network while it is the game's local one (the overlay draws its state), or nullptr.
    LocalAdNetwork* localNetwork() const { return localNetwork_; }

    bool isRewardPlaying() const { return rewardPlaying_; }
    bool isInterstitialPlaying() const { return interstitialPlaying_; }
    // Whether the interval allows an interstitial now.
    bool IsInterstitialDue() const;

    AdManager();
    ~AdManager() override;

    void Update() override;
    void OnDestroy() override;

protected:
    void OnSingletonAwake() override;

private:
    // One rewarded show; the network's callbacks hold it, so late reports of an old request
    // never touch a newer one.
    struct RewardRequest {
        // Pooled like the request itself: one is made for every rewarded show.
        std::basic_string<char, std::char_traits<char>, engine::PoolAllocator<char>> placement;
        std::function<void()> done;
        std::function<void()> failed;
        bool earned = false;
        bool failedToShow = false;
    };

    void OnRewardEarned(const std::shared_ptr<RewardRequest>& request);
    void OnRewardFailed(const std::shared_ptr<RewardRequest>& request);
    void OnRewardClosed(const std::shared_ptr<RewardRequest>& request);
    void OnInterstitialClosed(unsigned serial);
    void RestartInterval();
    // Adds one to the saved counter and reports its counts 1, 5 and 10.
    void Count(std::string_view key, std::string_view label);
    void Design(std::string_view name) { analytics_->DesignEvent(name); }
    // "ad_" + placement + what, built in one buffer kept from event to event.
    void DesignAd(std::string_view placement, std::string_view what);
    // A deferred call may outlive this component: true when it is still alive.
    static bool Alive(const std::weak_ptr<const void>& token, const AdManager* self);

    static inline AdServiceOptions options_{};

    std::unique_ptr<AdNetwork> network_;
    LocalAdNetwork* localNetwork_ = nullptr;
    std::unique_ptr<AnalyticsSink> analytics_;
    std::shared_ptr<RewardRequest> current_;
    bool rewardPlaying_ = false;
    bool interstitialPlaying_ = false;
    unsigned interstitialSerial_ = 0;
    // Game time of the last restart of the interstitial interval; none yet: due at once.
    bool intervalRunning_ = false;
    double intervalStart_ = 0.0;
    std::string eventName_;
};

}  // namespace warden
