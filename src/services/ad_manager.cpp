/*
 * Turns requests for advertisements into network shows and their outcomes into callbacks,
 * analytics events and saved counters. A rewarded show travels as a shared request from
 * ShowRewardAD through the network's callbacks to the earned, failed or closed handler, and an
 * earned one reaches its reward through a delayed call. Both kinds of ad share the two playing
 * flags, so neither starts over the other. Interstitials also wait for an interval, restarted by a
 * reward and by an interstitial's start and close.
 */
#include "services/ad_manager.h"

#include "engine/core/block_pool.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "framework/co_delegator.h"
#include "framework/local_save.h"
#include "services/json_lines_analytics_sink.h"
#include "services/local_ad_network.h"
#include "services/memory_analytics_sink.h"
#include "services/sdk_bundle.h"

#include <fmt/format.h>

#include <limits>

namespace warden {

namespace {

std::unique_ptr<AnalyticsSink> MakeDefaultAnalytics(const AdServiceOptions& options) {
    if (options.analyticsPath.empty()) return std::make_unique<MemoryAnalyticsSink>();
    return std::make_unique<JsonLinesAnalyticsSink>(options.analyticsPath);
}

}  // namespace

// Reads the static options, so a Configure made before the instance exists shapes it. From here on
// network_ and analytics_ are non-null, which Update relies on; both setters keep that by
// replacing null with a default.
AdManager::AdManager() {
    SetNetwork(nullptr);
    analytics_ = MakeDefaultAnalytics(options_);
}

AdManager::~AdManager() = default;

// The options are stored first, so they also serve an instance created later. On a live one the
// local network is retimed in place, while the sink is rebuilt, even one given through
// SetAnalytics.
void AdManager::Configure(AdServiceOptions options) {
    options_ = std::move(options);
    if (!HasInstance()) return;
    AdManager& self = Instance();
    if (self.localNetwork_) self.localNetwork_->SetAdSeconds(options_.adSeconds);
    self.SetAnalytics(MakeDefaultAnalytics(options_));
}

void AdManager::OnSingletonAwake() { gameObject().setPersistent(true); }

void AdManager::OnDestroy() {
    if (analytics_) analytics_->Flush();
    SingletonBehavior<AdManager>::OnDestroy();
}

// The network ticks first, so events its callbacks raise in this frame are flushed in the same
// frame.
void AdManager::Update() {
    network_->Update(engine::Time::deltaTime());
    analytics_->Flush();
}

void AdManager::SetNetwork(std::unique_ptr<AdNetwork> network) {
    if (!network) {
        auto local = std::make_unique<LocalAdNetwork>();
        local->SetAdSeconds(options_.adSeconds);
        network = std::move(local);
    }
    // Taken while `network` still owns the object; the pointer is null for any other kind of
    // network, which keeps Configure from retiming it.
    localNetwork_ = dynamic_cast<LocalAdNetwork*>(network.get());
    network_ = std::move(network);
    current_.reset();
    rewardPlaying_ = false;
    interstitialPlaying_ = false;
    // A late close from an interstitial of the old network now carries an outdated serial and is
    // ignored.
    ++interstitialSerial_;
}

void AdManager::SetAnalytics(std::unique_ptr<AnalyticsSink> sink) {
    if (analytics_) analytics_->Flush();
    analytics_ = sink ? std::move(sink) : std::make_unique<MemoryAnalyticsSink>();
}

// The order matters: the token is tested first, so `self` is not dereferenced once the component
// is gone.
bool AdManager::Alive(const std::weak_ptr<const void>& token, const AdManager* self) {
    return !token.expired() && !self->destroyed();
}

void AdManager::ShowRewardAD(std::string_view _adName, std::function<void()> doneCallBack,
                             std::function<void()> failedCallBack) {
    const std::string_view placement = _adName;
    if (rewardPlaying_ || interstitialPlaying_) {
        engine::Log::Warning("an advertisement is already playing; ShowRewardAD " + std::string(placement) + " is ignored");
        return;
    }
    // For the placement "fly" this sends "ad_fly_Reward_BtnClick". It is sent before the load
    // check, so taps that find no ad are counted too.
    DesignAd(placement, "_Reward_BtnClick");
    if (!network_->IsRewardedLoaded()) {
        DesignAd(placement, "_Reward_Not_Load");
        Design("ad_Total_Reward_Not_Load");
        return;
    }
    auto request = std::allocate_shared<RewardRequest>(engine::PoolAllocator<RewardRequest>{});
    request->placement = placement;
    request->done = std::move(doneCallBack);
    request->failed = std::move(failedCallBack);
    current_ = request;
    DesignAd(placement, "_Reward_Showed");
    // Marked before the show: a network may report every outcome from inside the call.
    rewardPlaying_ = true;

    // Each callback holds the request itself, so it reports on its own show even after current_
    // has moved on, and the weak token lets it outlive this component.
    const std::weak_ptr<const void> token = lifeToken();
    RewardedCallbacks callbacks;
    callbacks.onEarned = [this, token, request] {
        if (Alive(token, this)) OnRewardEarned(request);
    };
    callbacks.onFailedToShow = [this, token, request] {
        if (Alive(token, this)) OnRewardFailed(request);
    };
    callbacks.onClosed = [this, token, request] {
        if (Alive(token, this)) OnRewardClosed(request);
    };
    network_->ShowRewarded(placement, std::move(callbacks));
}

// Marks the request earned at once but defers the reward. The playing flag stays set, since the ad
// is still on screen until it reports closed.
void AdManager::OnRewardEarned(const std::shared_ptr<RewardRequest>& request) {
    if (request->earned) {
        engine::Log::Info("advertisement " + std::string(request->placement) + " reported earned again; no second reward");
        return;
    }
    if (request->failedToShow) {
        engine::Log::Info("advertisement " + std::string(request->placement) +
                          " reported earned after failing to show; no reward");
        return;
    }
    request->earned = true;
    Count(kAdCountKey, "Reward");
    DesignAd(request->placement, "_Reward_Done");
    const std::weak_ptr<const void> token = lifeToken();
    // The delayed call keeps its own reference to the request, so an ad that closes within the
    // delay still pays.
    CoDelegator::Instance().Delay(kDoneDelaySeconds, [this, token, request] {
        // Both callbacks are emptied before the liveness check, so whatever they captured is
        // released even if the network holds the request longer.
        std::function<void()> done = std::move(request->done);
        request->done = nullptr;
        request->failed = nullptr;
        if (!Alive(token, this)) return;
        // Restarted before `done` runs, so an interstitial asked for from inside it is measured
        // against the fresh interval.
        RestartInterval();
        if (done) done();
    });
}

// Only the first outcome counts: a failure after an earned report, or a second failure, does
// nothing.
void AdManager::OnRewardFailed(const std::shared_ptr<RewardRequest>& request) {
    if (request->earned || request->failedToShow) return;
    request->failedToShow = true;
    // A failed ad never closes: it is no longer playing.
    if (request == current_) {
        rewardPlaying_ = false;
        current_.reset();
    }
    DesignAd(request->placement, "_Reward_FailedShow");
    // Moved to a local and run last, when the playing state is already cleared, so the callback
    // may start another ad at once.
    std::function<void()> failed = std::move(request->failed);
    request->failed = nullptr;
    request->done = nullptr;
    if (failed) failed();
}

// A late close of an older request must not clear the flag of a newer show. Closing without
// earning runs neither callback.
void AdManager::OnRewardClosed(const std::shared_ptr<RewardRequest>& request) {
    if (request != current_) return;
    rewardPlaying_ = false;
    current_.reset();
}

// With the interval started at 100 s and a length of 30 s, 129 s is too early and 130 s is due.
bool AdManager::IsInterstitialDue() const {
    return !intervalRunning_ || engine::Time::time() - intervalStart_ >= SDKBundle::GetInterIntervalTime();
}

// When nothing is loaded the interval is left as it was, so the next call may try again.
void AdManager::ShowInterstitialAD() {
    if (rewardPlaying_ || interstitialPlaying_) return;
    if (!IsInterstitialDue()) return;
    if (!network_->IsInterstitialLoaded()) {
        Design("ad_Total_Interstitial_Not_Load");
        return;
    }
    // State and serial are set before the show, because the network may report the close from
    // inside the call.
    interstitialPlaying_ = true;
    const unsigned serial = ++interstitialSerial_;
    Count(kInterstitialCountKey, "Interstitial");
    RestartInterval();
    const std::weak_ptr<const void> token = lifeToken();
    network_->ShowInterstitial([this, token, serial] {
        if (Alive(token, this)) OnInterstitialClosed(serial);
    });
}

void AdManager::OnInterstitialClosed(unsigned serial) {
    if (serial != interstitialSerial_ || !interstitialPlaying_) return;
    interstitialPlaying_ = false;
    // Restarted again here, so the wait runs from the close and not from the start of the ad.
    RestartInterval();
}

void AdManager::DesignAd(std::string_view placement, std::string_view what) {
    eventName_.assign("ad_");
    eventName_.append(placement);
    eventName_.append(what);
    analytics_->DesignEvent(eventName_);
}

void AdManager::RestartInterval() {
    intervalRunning_ = true;
    intervalStart_ = engine::Time::time();
}

void AdManager::Count(std::string_view key, std::string_view label) {
    const std::int32_t saved = LocalSave::GetInt(key, 0);
    // A negative saved value restarts at 1 and the maximum stays put instead of overflowing. A
    // saved 4 becomes 5 and, for "Reward", sends "ad_Reward_Count_5".
    const std::int32_t count = saved < 0 ? 1 : saved == std::numeric_limits<std::int32_t>::max() ? saved : saved + 1;
    LocalSave::SetInt(key, count);
    if (count == 1 || count == 5 || count == 10) Design(fmt::format("ad_{0}_Count_{1}", label, count));
}

}  // namespace warden
