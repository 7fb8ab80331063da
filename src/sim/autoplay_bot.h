#pragma once
// A bot that plays the running game through its widgets, as a player with a finger would:
// a few times per second it looks at the screen, deals with the window on top (collects the
// offline earnings and fight prizes, says "not now" to the rating, takes the flying bonus,
// starts or declines an uprising, assigns and levels guards, opens chests, looks through the
// settings and their how-to-play page once, leaving every switch as it was), and otherwise
// taps the best purchase on a room panel, dragging the camera until that panel is on the
// screen. Its choices come from the models (play_rules); its actions are taps and drags only.
#include "engine/scene/component.h"
#include "sim/scripted_pointer.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace warden {

class RoomInfo;
class SoldierInfo;

class AutoplayBot : public engine::Component {
public:
    struct Options {
        // Real seconds between two looks at the screen.
        float decideSeconds = 0.25f;
        // Real seconds to let the camera come to rest after a drag.
        float settleSeconds = 0.5f;
        // Watch rewarded advertisements (the flying bonus, barrier skips, doubled fight
        // prizes, chest sets).
        bool watchAds = true;
        // Taps on attackers per second during an uprising, through the scene's pointer
        // picking (0: none); the rule that accepts an uprising counts on them. The first tap
        // comes a reaction time after the attackers appear.
        float tapsPerSecond = 3.f;
        float tapReactionSeconds = 0.6f;
        // Game seconds between two advertisements for a chest set.
        float chestEverySeconds = 240.f;
        // Upgrade taps on one panel per look.
        int maxUpgradeTaps = 40;
        // Game seconds into the run at which the bot looks through the settings (once).
        double settingsVisitAt = 90.0;
    };
    // What the bot has done so far.
    struct Counters {
        int taps = 0;
        int drags = 0;
        int purchases = 0;
        // Taps made in each window, by window name.
        std::map<std::string, int, std::less<>> windowTaps;
    };

    // Puts a bot on a scene object of its own, kept across scene loads.
    static AutoplayBot* Create(Options options);
    static AutoplayBot* Create();

    void SetOptions(const Options& options) { options_ = options; }
    const Counters& counters() const { return counters_; }

    void Update() override;

    // How far a room panel moves per pixel of drag, learned from the last drag: `movedPx` the
    // panel's move after a drag of `dragPx`. Only a move with the drag counts.
    static float LearnDragGain(float current, float movedPx, float dragPx);

private:
    enum class Reach { Tapped, Scrolling, Unreachable };
    // A purchase the camera is being dragged toward; kept until it is bought or out of reach,
    // so that the bot does not turn back halfway when another room's offer edges ahead.
    struct Goal {
        RoomInfo* room = nullptr;
        bool unlock = false;
        int levels = 0;
    };
    struct PendingAssign {
        SoldierInfo* guard = nullptr;
        RoomInfo* room = nullptr;
        double since = 0.0;
    };

    void Decide();
    bool Busy() const;

    // Windows (autoplay_windows.cpp). True when the window took this look.
    bool HandleWindow(const std::string& name, engine::GameObject* win);
    bool HandleGuardChoice(engine::GameObject* win);
    bool HandleGuardDetails(engine::GameObject* win);
    bool HandleGuardRoster(engine::GameObject* win);
    bool HandleChests(engine::GameObject* win);
    bool HandleFightPrize(engine::GameObject* win);
    bool HandleFlyReward(engine::GameObject* win);
    bool HandleSettings(engine::GameObject* win);
    bool HandleUnknown(const std::string& name, engine::GameObject* win);
    // Taps the guard card showing `guard` in a card list, scrolling the list when needed.
    Reach TapGuardCard(engine::GameObject* win, std::string_view listPath, const SoldierInfo& guard);

    // The main screen (autoplay_bot.cpp), in order of priority.
    bool FollowStepButton(engine::GameObject* main);
    bool TakeFlyingBonus(engine::GameObject* main);
    bool HandleUprising(engine::GameObject* main);
    bool VisitSettings(engine::GameObject* main);
    // During an uprising (autoplay_fight_taps.cpp): the tap rhythm, a tap on an attacker on
    // the screen, and whether one is there to be tapped (the bot then leaves its purchases).
    void StepFightTaps(float dt);
    bool TapDue() const;
    bool TapAttacker();
    bool AttackerOnScreen() const;
    bool PostIdleGuards();
    bool VisitGuardRoster(engine::GameObject* main);
    bool HandleBarriers();
    bool FollowTutorialHint();
    bool BuyBest(engine::GameObject* main);
    bool AssignGuard(SoldierInfo* guard, RoomInfo* room);
    bool BuyOnPanel(RoomInfo* room, bool unlock, int levels);

    // Taps a button of the scene's panels, dragging the camera toward it when it is not
    // reachable yet (autoplay_scroll.cpp).
    Reach TapInScene(engine::Button* button);
    // TapInScene without forgetting the drag target.
    Reach ReachButton(engine::Button* button);
    // Taps a shown button by path and counts it.
    bool Tap(engine::GameObject* root, std::string_view path, std::string_view windowName = {});
    bool DragScene(float dragPx);
    void CountWindowTap(std::string_view windowName);

    Options options_;
    Counters counters_;
    ScriptedPointer pointer_;
    float untilDecide_ = 0.f;
    float untilSettled_ = 0.f;
    // The gesture under way is a tap on the scene: no camera drag to settle after it.
    bool sceneTap_ = false;
    // The uprising under way and the time until the next tap on an attacker.
    bool inFight_ = false;
    float untilFightTap_ = 0.f;

    // The camera drag toward a panel button (compared, never followed): how far the button
    // moved per pixel of the last drag, measured, and where it was before it.
    const engine::Button* scrollTarget_ = nullptr;
    float scrollStartY_ = 0.f;
    float lastDragPx_ = 0.f;
    static constexpr float kDefaultDragGain = 0.9f;  // the stack follows the finger, a little slower
    float dragGain_ = kDefaultDragGain;
    int scrollStalls_ = 0;
    // Rooms whose buttons could not be reached, until the game time given.
    std::map<const RoomInfo*, double> unreachableUntil_;
    Goal goal_;

    // Flows that run across windows.
    PendingAssign pendingAssign_;
    bool wantFight_ = false;
    bool wantChestSet_ = false;
    bool wantLevelUp_ = false;
    double lastRosterVisit_ = -1e9;
    double lastChestSet_ = 0.0;
    // The one look through the settings: opened yet, the help page read, looks spent on it.
    bool settingsVisited_ = false;
    bool helpRead_ = false;
    int helpLooks_ = 0;
    int listScrolls_ = 0;
    // The window on top at this look, kept so that its name reuses the room of the last one.
    std::string topWindow_;
    // The window on top and how many looks it has resisted.
    std::string stuckWindow_;
    int stuckLooks_ = 0;
    // Windows whose advertisement button was tried while they stayed open (named by
    // literals; a flat list keeps its room as the windows open and close).
    struct AdTries {
        std::string_view window;
        int tries = 0;
    };
    std::vector<AdTries> adTries_;
    int& AdTriesOf(std::string_view window);
};

}  // namespace warden
