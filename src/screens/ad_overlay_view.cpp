/*
 * Draws the screen for an advertisement run by LocalAdNetwork and passes the player's wish to
 * close it back to that network. The network owns the timing: Update polls it each frame, compares
 * its answer with shown_, and shows or hides the panel only when the two differ. Show writes the
 * texts that stay fixed for one ad, then Refresh keeps the bar, the close button and the countdown
 * current. The close button and the back key both end in OnBtnCloseClick.
 */
#include "screens/ad_overlay_view.h"

#include "engine/core/dotnet_format.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/local_asset_mgr.h"
#include "framework/ui_root_two_d.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "screens/text_if_changed.h"
#include "services/ad_manager.h"
#include "services/local_ad_network.h"

#include <algorithm>
#include <cmath>

namespace warden {

namespace {

// Rewarded ads and interstitials have separate lengths, so the kind must be looked at before any
// progress is worked out.
float AdLength(const LocalAdNetwork& network) {
    return network.kind() == LocalAdNetwork::Kind::Rewarded ? network.adSeconds() : network.interstitialSeconds();
}

// Time already watched, derived from what is left: a 5 second ad with 3.5 left gives 1.5. The
// floor at zero covers a remaining time longer than the ad's length.
float Elapsed(const LocalAdNetwork& network) { return std::max(0.f, AdLength(network) - network.secondsLeft()); }

struct PlacementName {
    std::string_view placement;
    std::string_view title;
};

// Every placement the game asks for, and what the player gets for watching.
constexpr PlacementName kPlacementTitles[] = {
    {"fly", "Claim the flying bonus"},
    {"add_soldier", "A new set of chests"},
    {"add_key", "Three more keys"},
    {"fight_double", "Double your prize"},
    {"offline", "Triple your earnings"},
    {"remove_barrier", "Build 30 min faster"},
};

}  // namespace

// Looks for an exact match. The returned view points at a string literal, so it stays valid after
// the caller's own placement string is gone.
std::string_view AdOverlayView::PlacementTitle(std::string_view placement) {
    for (const PlacementName& p : kPlacementTitles)
        if (p.placement == placement) return p.title;
    return "Bonus reward";
}

AdOverlayView* AdOverlayView::EnsureCreated() {
    // Awake fills instance_, so the return at the end relies on Awake having run by the time
    // Instantiate comes back.
    if (instance_) return instance_;
    UIRootTwoD* root = UIRootTwoD::EnsureCreated();
    if (!root || !root->systemCanvas) {
        engine::Log::Error("the advertisement overlay has no System layer to sit on");
        return nullptr;
    }
    TemplatePtr tpl = LocalAssetMgr::Instance().Load_UIPrefab(kTemplateName);
    if (!tpl) {
        engine::Log::Error("advertisement overlay template ui/Prefab/AdOverlay is missing");
        return nullptr;
    }
    engine::GameObject* go = engine::Prefab::Instantiate(tpl, LocalAssetMgr::UiPrefabPath(kTemplateName),
                                                        &root->systemCanvas->transform());
    if (!go || !go->GetComponent<AdOverlayView>()) {
        engine::Log::Error("advertisement overlay template carries no AdOverlayView");
        return nullptr;
    }
    go->setName(std::string(kTemplateName));
    return instance_;
}

std::span<const ViewBinding> AdOverlayView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&AdOverlayView::panel>("Panel"),
        BindPath<&AdOverlayView::txtTitle>("Panel/Card/txtTitle"),
        BindPath<&AdOverlayView::txtPlacement>("Panel/Card/txtPlacement"),
        BindPath<&AdOverlayView::txtCountdown>("Panel/Card/txtCountdown"),
        BindPath<&AdOverlayView::imgProgress>("Panel/Card/Progress/Fill"),
        BindPath<&AdOverlayView::btnClose>("Panel/Card/btnClose"),
    };
    return kBindings;
}

void AdOverlayView::Awake() {
    // The first overlay to wake keeps the slot; a later one does not replace it.
    if (!instance_) instance_ = this;
    Bind(this, &gameObject(), "ui/Prefab/AdOverlay", Bindings());
    if (btnClose) btnClose->AddListener([this] { OnBtnCloseClick(); });
    // Only the panel is hidden, not the component's own object, because Update has to go on
    // polling to bring the panel back.
    Util::SetExpandActive(panel, false);
}

void AdOverlayView::OnDestroy() {
    // The comparison keeps a second overlay from clearing the pointer to the first. The destructor
    // repeats it for an object that goes away without OnDestroy.
    if (instance_ == this) instance_ = nullptr;
}

AdOverlayView::~AdOverlayView() {
    if (instance_ == this) instance_ = nullptr;
}

// Null when there is no manager yet or it holds no local network, so callers check the result
// before using it.
LocalAdNetwork* AdOverlayView::Network() {
    return AdManager::HasInstance() ? AdManager::Instance().localNetwork() : nullptr;
}

void AdOverlayView::Update() {
    const LocalAdNetwork* network = Network();
    const bool showingNow = network && network->showing();
    // Acts on the change and not on the state, so the texts and the sibling order are set once per
    // ad instead of every frame.
    if (showingNow != shown_) {
        shown_ = showingNow;
        if (showingNow)
            Show(*network);
        else
            Util::SetExpandActive(panel, false);
    }
    // Runs after Show in the same frame, so the panel first appears with its bar and countdown
    // already filled in.
    if (showingNow) Refresh(*network);
}

void AdOverlayView::Show(const LocalAdNetwork& network) {
    // Above anything put on the System layer since.
    transform().SetAsLastSibling();
    // Refresh computes whole seconds of zero or more, so -1 matches none of them and forces the
    // first countdown text to be written, even if the last ad ended on the same number.
    shownSeconds_ = -1;
    const bool rewarded = network.kind() == LocalAdNetwork::Kind::Rewarded;
    SetTextIfChanged(txtTitle, rewarded ? PlacementTitle(network.placement()) : std::string_view("Advertisement"));
    SetTextIfChanged(txtPlacement, rewarded ? std::string_view("Watch to the end to earn it") : std::string_view("Sponsored break"));
    Util::SetExpandActive(panel, true);
}

void AdOverlayView::Refresh(const LocalAdNetwork& network) {
    const float length = AdLength(network);
    const float elapsed = Elapsed(network);
    // The share watched: 1.8 of 5 seconds fills 0.36. A length of zero counts as full and avoids
    // the division.
    if (imgProgress) imgProgress->fillAmount = length > 0.f ? std::clamp(elapsed / length, 0.f, 1.f) : 1.f;
    if (btnClose) Util::SetExpandActive(&btnClose->gameObject(), elapsed >= kCloseButtonDelay);
    // Rounded up, so 3.2 seconds left reads 4 and zero appears only when no time remains.
    const int seconds = static_cast<int>(std::ceil(std::max(0.f, network.secondsLeft())));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    const bool rewarded = network.kind() == LocalAdNetwork::Kind::Rewarded;
    SetTextIfChanged(txtCountdown, engine::Format(rewarded ? "Reward in {0}" : "Back in {0}", seconds));
}

// Needs shown_ as well as the network's word, so an ad that Update has not yet put on the screen
// cannot be closed.
bool AdOverlayView::closeAvailable() const {
    const LocalAdNetwork* network = Network();
    return shown_ && network && network->showing() && Elapsed(*network) >= kCloseButtonDelay;
}

void AdOverlayView::OnBtnCloseClick() {
    LocalAdNetwork* network = Network();
    if (network && network->showing()) network->CloseEarly();
    // Cleared at once instead of at the next Update, so showing() and the back key already see the
    // overlay as gone in this frame.
    shown_ = false;
    Util::SetExpandActive(panel, false);
}

bool AdOverlayView::OnBack() {
    if (!shown_) return false;
    // With 0.4 seconds watched nothing closes here, yet the key still counts as taken.
    if (closeAvailable()) OnBtnCloseClick();
    return true;
}

}  // namespace warden
