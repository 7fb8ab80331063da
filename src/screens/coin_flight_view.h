#pragma once
// Coins that fly into the gold counter when gold lands (the flying bonus's cash, the offline
// earnings, a victory's prize): a handful of coins burst from where the gold was shown, arc
// over to the counter's coin one after another and vanish into it, and the counter's coin
// gives a little bump at each arrival. They sit on the Tips layer, so they fly over any
// window still open; the main screen holds its counting number until the first coin lands.
//
// Template "ui/Prefab/CoinFlight": children "Coins/Coin0".."Coins/Coin{N-1}" (images), the
// pool of coins; nothing is created while the game runs.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/view_bindings.h"

#include <array>
#include <span>
#include <string_view>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace warden {

class CoinFlightView : public engine::Component {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    static constexpr std::string_view kTemplateName = "CoinFlight";
    static constexpr int kMaxCoins = 12;
    // Coins per landing, the burst out of the source, the flight to the counter, the gap
    // between two coins' starts (seconds).
    static constexpr int kCoinsPerFlight = 10;
    static constexpr float kBurstTime = 0.18f;
    static constexpr float kFlightTime = 0.55f;
    static constexpr float kStagger = 0.045f;

    // Puts the coins on the Tips layer once; nullptr (logged) when they cannot be made.
    static CoinFlightView* EnsureCreated();
    static CoinFlightView* Instance() { return instance_; }

    // Where the coins go (the counter's coin); nullptr: nowhere, and launches do nothing.
    void SetTarget(engine::RectTransform* target);
    // The target is going away with its window: let go of it without touching it.
    void ForgetTarget() { target_ = nullptr; }
    // Sends coins from a point on the screen (pixels) to the target. False when nothing flies.
    bool Launch(engine::Vec2 fromScreenPx, int count = kCoinsPerFlight);
    // Sends coins from the middle of a widget.
    bool LaunchFrom(const engine::GameObject* widget, int count = kCoinsPerFlight);

    // Coins on their way, and whether a flight's first coin is still to land.
    int flying() const;
    bool awaitingFirst() const { return awaitingFirst_; }
    // Coins that have landed since the start.
    int arrivals() const { return arrivals_; }
    // A coin's object (for tests and looks), by pool index.
    engine::GameObject* coin(int i) const { return coins_[static_cast<size_t>(i)].go; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    ~CoinFlightView() override;

private:
    struct Coin {
        engine::GameObject* go = nullptr;
        engine::RectTransform* rect = nullptr;
        bool busy = false;
        float t = 0.f;  // seconds since its start (negative: waiting for its turn)
        engine::Vec2 from{}, burst{};
        float bend = 0.f;  // sideways pull of its arc, canvas units
        bool first = false;
    };
    void Place(Coin& c, engine::Vec2 at, float scale);
    engine::Vec2 TargetCanvas() const;

    static inline CoinFlightView* instance_ = nullptr;
    engine::GameObject* pool_ = nullptr;
    std::array<Coin, kMaxCoins> coins_{};
    int coinCount_ = 0;
    engine::RectTransform* target_ = nullptr;
    engine::Vec3 targetRest_{1.f, 1.f, 1.f};
    float bump_ = 0.f;
    bool awaitingFirst_ = false;
    int arrivals_ = 0;
    int launches_ = 0;
};

}  // namespace warden
