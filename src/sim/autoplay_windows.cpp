// The bot in front of a window: which of its buttons a sensible player taps.
#include "sim/autoplay_bot.h"

#include "actions/chest_actions.h"
#include "actions/uprising_actions.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "framework/ref_records.h"
#include "framework/util.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "sim/widget_taps.h"

#include <array>

namespace warden {
namespace {

using widget_taps::Shown;
using widget_taps::ShownButton;
using widget_taps::TextAt;

// Scroll drags through a guard list before the bot gives up looking for a card.
constexpr int kMaxListScrolls = 6;
// Advertisements tried in one window before the bot takes the plain way out.
constexpr int kMaxAdTries = 2;
// Looks spent reading the how-to-play page before going back.
constexpr int kHelpLooks = 8;

}  // namespace

bool AutoplayBot::HandleWindow(const std::string& name, engine::GameObject* win) {
    if (!win) return false;
    auto tap = [&](std::string_view path) { return Tap(win, path, name); };
    if (name == "OfflineWindow") return tap("Root/btnCollect");
    if (name == "RateWindow") return tap("Root/BG/btnNo");
    if (name == "MsgTipWindow") return tap("Root/btnClose");
    if (name == "FightRewardWindow") return tap("btnClose");
    if (name == "FightFailedWindow") return tap("Root/BG/btnClose");
    if (name == "FightWinWindow") return HandleFightPrize(win);
    if (name == "FlyRewardWindow") return HandleFlyReward(win);
    if (name == "FightStartWindow") {
        const bool fight = wantFight_ && StartUprisingAction::Query();
        wantFight_ = false;
        return (fight && tap("Root/BG/btnRoot/btnFight")) || tap("Root/BG/btnRoot/btnClose");
    }
    if (name == "ChooseSoldiersWindow") return HandleGuardChoice(win);
    if (name == "SoldierDataWindow") return HandleGuardDetails(win);
    if (name == "SoldiersWindow") return HandleGuardRoster(win);
    if (name == "RewardSoldierWindow") return HandleChests(win);
    if (name == "SettingWindow") return HandleSettings(win);
    return HandleUnknown(name, win);
}

int& AutoplayBot::AdTriesOf(std::string_view window) {
    for (AdTries& t : adTries_)
        if (t.window == window) return t.tries;
    return adTries_.emplace_back(AdTries{window, 0}).tries;
}

bool AutoplayBot::HandleFightPrize(engine::GameObject* win) {
    // Doubling the prize costs one advertisement; when it does not pay out, collect plainly.
    int& tries = AdTriesOf("FightWinWindow");
    if (options_.watchAds && tries < kMaxAdTries && Tap(win, "Root/btnAD", "FightWinWindow")) {
        ++tries;
        return true;
    }
    return Tap(win, "Root/btnOpen", "FightWinWindow");
}

bool AutoplayBot::HandleFlyReward(engine::GameObject* win) {
    int& tries = AdTriesOf("FlyRewardWindow");
    if (options_.watchAds && tries < kMaxAdTries &&
        (Tap(win, "Root/BG/btnCollect", "FlyRewardWindow") || Tap(win, "Root/BG/btnBoost", "FlyRewardWindow"))) {
        ++tries;
        return true;
    }
    return Tap(win, "Root/BG/btnClose", "FlyRewardWindow");
}

bool AutoplayBot::HandleSettings(engine::GameObject* win) {
    // A player's first look: the how-to-play page, read for a moment, back, then close. The
    // switches are left as they are, and Quit is never pressed.
    constexpr std::string_view kWin = "SettingWindow";
    if (Shown(win, "Root/Help")) {
        helpRead_ = true;
        if (++helpLooks_ < kHelpLooks) return true;
        return Tap(win, "Root/Help/btnBack", kWin);
    }
    if (!helpRead_ && Tap(win, "Root/BG/btnHelp", kWin)) return true;
    return Tap(win, "Root/BG/btnClose", kWin);
}

bool AutoplayBot::HandleGuardChoice(engine::GameObject* win) {
    // Opened from a room's guard button: pick the guard the bot came for, then go back.
    if (pendingAssign_.guard && pendingAssign_.guard->CurRoomInfo != pendingAssign_.room) {
        const Reach reach = TapGuardCard(win, "Top/SoldierRoot", *pendingAssign_.guard);
        // Scrolling counts as handled too: the window stays open and the next call looks for the
        // card again. pendingAssign_ is kept after a successful tap because HandleGuardDetails
        // needs it to confirm the assignment.
        if (reach != Reach::Unreachable) return true;
        // The guard cannot be reached, so the errand is dropped; otherwise later visits would go
        // on looking for the same card.
        pendingAssign_ = {};
    }
    return Tap(win, "Back", "ChooseSoldiersWindow");
}

// Finishes the errand begun in HandleGuardChoice if there is one, then prefers a promotion, and
// closes the window only when neither could be tapped.
bool AutoplayBot::HandleGuardDetails(engine::GameObject* win) {
    constexpr std::string_view kWin = "SoldierDataWindow";
    if (pendingAssign_.guard && Shown(win, "Root/BG/btnRoot/btnSure")) {
        // The same button serves more than one purpose, so its label decides. Any text other than
        // "Assign" ends the errand without a press, while a failed press on "Assign" leaves the
        // errand pending.
        const bool assign = TextAt(win, "Root/BG/btnRoot/btnSure/txtSure") == "Assign";
        if (assign && Tap(win, "Root/BG/btnRoot/btnSure", kWin)) {
            pendingAssign_ = {};
            return true;
        }
        if (!assign) pendingAssign_ = {};  // the guard is there already
    }
    if (Tap(win, "Root/BG/card/SoldierItem/btnUpgrade", kWin)) return true;
    return Tap(win, "Root/BG/btnRoot/btnClose", kWin);
}

// Serves two separate wishes, the chest set first and then promotions, and closes the roster when
// neither leads to a tap.
bool AutoplayBot::HandleGuardRoster(engine::GameObject* win) {
    constexpr std::string_view kWin = "SoldiersWindow";
    if (wantChestSet_) {
        // A chest set for one advertisement; the roster closes and the chests open.
        wantChestSet_ = false;
        // The wish was cleared before this tap, so a button that cannot be pressed is not tried
        // again on the next visit.
        if (Tap(win, "Root/btnGet", kWin)) return true;
    }
    if (wantLevelUp_) {
        engine::GameObject* content = Util::GetChildControl(win, "Root/SoldierBG/SoldierRoot/Content");
        for (int i = 0; content && i < content->childCount(); ++i) {
            engine::GameObject* card = content->child(i);
            if (!card->activeInHierarchy() || !Shown(card, "UpgradeTip")) continue;
            // Returning here leaves wantLevelUp_ set, so the next visit goes on with the next card
            // that shows the tip. The flag is cleared only after a pass in which no such card
            // could be tapped, or when the list is missing.
            if (Tap(card, "", kWin)) return true;
        }
        wantLevelUp_ = false;
    }
    return Tap(win, "Root/BG/btnClose", kWin);
}

bool AutoplayBot::HandleChests(engine::GameObject* win) {
    constexpr std::string_view kWin = "RewardSoldierWindow";
    // Which chest makes no difference to whether one may be opened.
    if (OpenChestAction(0).Query()) {
        engine::GameObject* chests = Util::GetChildControl(win, "BG/Reward");
        for (int i = 0; chests && i < chests->childCount(); ++i) {
            engine::GameObject* chest = chests->child(i);
            engine::Button* button = chest->activeInHierarchy() ? chest->GetComponent<engine::Button>() : nullptr;
            if (button && button->IsInteractable() && Tap(chest, "", kWin)) return true;
        }
    }
    return Tap(win, "BG/btnCollect", kWin);
}

bool AutoplayBot::HandleUnknown(const std::string& name, engine::GameObject* win) {
    // Tried in this order, and the first path that can be tapped ends the search. A window with
    // none of them yields false, which tells the caller that the bot is stuck in front of it.
    static constexpr std::array<std::string_view, 5> kClosePaths = {"Root/BG/btnClose", "Root/btnClose", "BG/btnClose",
                                                                    "btnClose", "Back"};
    for (std::string_view path : kClosePaths)
        if (Tap(win, path, name)) return true;
    return false;
}

// Finds the card by the guard's displayed name, taps it if it can be tapped where it is, and
// otherwise scrolls once and reports Scrolling so that the caller comes back. A missing list,
// guard record or card gives Unreachable without any scrolling.
AutoplayBot::Reach AutoplayBot::TapGuardCard(engine::GameObject* win, std::string_view listPath,
                                            const SoldierInfo& guard) {
    engine::GameObject* list = Util::GetChildControl(win, listPath);
    engine::GameObject* content = list ? Util::GetChildControl(list, "Content") : nullptr;
    if (!content || !guard.CurRefSoldier) return Reach::Unreachable;
    engine::GameObject* card = nullptr;
    for (int i = 0; i < content->childCount() && !card; ++i) {
        engine::GameObject* c = content->child(i);
        if (c->activeInHierarchy() && TextAt(c, "txtName") == guard.CurRefSoldier->Name) card = c;
    }
    if (!card) return Reach::Unreachable;
    if (Tap(card, "", win->name())) {
        listScrolls_ = 0;
        return Reach::Tapped;
    }
    // The card is outside the list's view: drag the list by half its height toward it.
    engine::UiInput& in = engine::UiInput::Instance();
    const auto* listRect = list->GetComponent<engine::RectTransform>();
    const auto* cardRect = card->GetComponent<engine::RectTransform>();
    engine::Rect lr, cr;
    // listScrolls_ counts drags across calls. After six drags without a tap the search ends, and
    // the count returns to zero so that a later search has its full allowance.
    if (listScrolls_ >= kMaxListScrolls || !listRect || !cardRect || !in.ScreenRect(*listRect, lr) ||
        !in.ScreenRect(*cardRect, cr)) {
        listScrolls_ = 0;
        return Reach::Unreachable;
    }
    ++listScrolls_;
    const engine::Vec2 from = lr.center();
    // The drag covers 0.4 of the list's height from its centre, so it ends inside the list: at 500
    // units high it runs 200 of the 250 to the edge. A card with a larger y than the centre gets a
    // negative drag, which pulls it back toward the middle.
    const float step = lr.height * 0.4f;
    pointer_.Drag(from, {from.x, from.y + (cr.center().y > from.y ? -step : step)}, 10);
    ++counters_.drags;
    return Reach::Scrolling;
}

}  // namespace warden
