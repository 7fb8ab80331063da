#pragma once
// The in-game advertisement of the game's own network: while LocalAdNetwork shows an ad, a
// dimmed full screen on the System layer swallows every tap and shows a card titled with
// what the advertisement earns (a rewarded one: "Double your prize"; an interstitial:
// "Advertisement"), a countdown ("Reward in 3") and, after the first second, a close button. Closing before the end ends the ad early and earns nothing; at the end the
// network pays and the overlay goes away by itself.
//
// Template "ui/Prefab/AdOverlay": children "Panel" (the whole overlay), "Panel/Card/txtTitle",
// "Panel/Card/txtPlacement", "Panel/Card/txtCountdown", "Panel/Card/Progress/Fill" (filled
// image) and "Panel/Card/btnClose".
#include "engine/scene/component.h"
#include "framework/view_bindings.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace warden {

class LocalAdNetwork;

class AdOverlayView : public engine::Component {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    static constexpr std::string_view kTemplateName = "AdOverlay";
    // Seconds of an ad before it can be closed.
    static constexpr float kCloseButtonDelay = 1.f;

    // The title of a rewarded advertisement: what watching it earns, in the player's words.
    // Never the placement's own name; a placement the overlay does not know reads "Bonus reward".
    static std::string_view PlacementTitle(std::string_view placement);

    // Puts the overlay on the System layer once; nullptr (logged) when it cannot be made.
    static AdOverlayView* EnsureCreated();
    static AdOverlayView* Instance() { return instance_; }

    // Whether an advertisement is on the screen.
    bool showing() const { return shown_; }
    bool closeAvailable() const;
    // The back key while an ad shows: closes it early when it may be closed, and is always
    // taken (nothing below the ad reacts). False when no ad shows.
    bool OnBack();
    void OnBtnCloseClick();

    engine::GameObject* panel = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtPlacement = nullptr;
    engine::Text* txtCountdown = nullptr;
    engine::Image* imgProgress = nullptr;
    engine::Button* btnClose = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    ~AdOverlayView() override;

private:
    static LocalAdNetwork* Network();
    void Show(const LocalAdNetwork& network);
    void Refresh(const LocalAdNetwork& network);

    static inline AdOverlayView* instance_ = nullptr;
    bool shown_ = false;
    int shownSeconds_ = -1;
};

}  // namespace warden
