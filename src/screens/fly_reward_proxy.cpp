/*
 * Runs a bonus that crosses the screen and can be tapped. OnShowFlyReward places it at the side,
 * picks the offer and starts the flight in; StartRepeat then hops and re-arms itself through
 * coDelay until Update sees that the time is up and calls FlyAway, or a tap calls Hide. The tweens
 * move the bonus object while Dodge moves only its button child, so neither overwrites the other's
 * position. Bind must come first, then Open, which registers for the message; Close or Detach
 * undoes that.
 */
#include "screens/fly_reward_proxy.h"

#include "economy/room_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_layout.h"
#include "framework/co_delegator.h"
#include "framework/send.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "screens/fly_lanes.h"
#include "screens/fly_reward_window.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace warden {

namespace {
// ShowModel compares these with the names of the children under "Button/fly"; a child with another
// name stays hidden.
constexpr std::string_view kCoinModel = "Bonus_2";
constexpr std::string_view kBoostModel = "Bonus_1";
}  // namespace

FlyRewardProxy::FlyRewardProxy() {
    posList = {{2.f, 3.f, 100.f}, {0.f, 0.f, 100.f}, {2.f, -3.f, 100.f}};
    // The offset is added once, here, to the spawn and hover points alike, so (4, 0) becomes (4,
    // -1) and the hover point (2, 3) becomes (2, 2).
    spawnPos += offsetPos;
    repePos += offsetPos;
    for (engine::Vec3& p : posList) p += offsetPos;
}

FlyRewardProxy::~FlyRewardProxy() {
    // The pending hop points at this proxy; tweens die with their object on their own.
    if (coDelay) CoDelegator::runner().Stop(coDelay);
}

std::span<const ViewBinding> FlyRewardProxy::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&FlyRewardProxy::btnReward>("Button"),
        BindPath<&FlyRewardProxy::flyTR_>("Button/fly"),
    };
    return kBindings;
}

std::span<const ViewBinding> FlyRewardProxy::BarBindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&FlyRewardProxy::topBar_>("TopBar"),
        BindPath<&FlyRewardProxy::bottomBar_>("BottomBar"),
    };
    return kBindings;
}

void FlyRewardProxy::Bind(engine::GameObject* go) {
    go_ = go;
    rewardModelList.clear();
    if (!go) return;
    // The qualifier is needed: inside the class the plain name finds this member function, which
    // hides the free one.
    warden::Bind(this, go, "Root/FlyReward", Bindings());
    if (btnReward) {
        body_ = &btnReward->transform();
        // The resting place is kept because SetDodge sets the child's position from it anew each
        // time, so shifts do not add up.
        bodyRest_ = body_->localPosition();
    }
    group_ = go->GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = go->AddComponent<engine::CanvasGroup>();
    // The bars it flies between are its siblings on the main screen.
    if (engine::GameObject* root = go->parent()) warden::Bind(this, root, "Root", BarBindings());
    blocked_.reserve(64);
    if (flyTR_)
        for (int i = 0; i < flyTR_->childCount(); ++i) rewardModelList.push_back(flyTR_->GetChild(i));
    Util::SetExpandActive(go_, false);
}

engine::Vec3 FlyRewardProxy::ToCanvas(engine::Vec3 world) {
    // World (2, 2) becomes canvas (400, 310): 2 x 200 across and 2 x 125 + 60 up. ToWorld turns it
    // back.
    return {world.x * kCanvasPerUnitX, world.y * kCanvasPerUnitY + kCanvasOffsetY, world.z};
}

engine::Vec3 FlyRewardProxy::ToWorld(engine::Vec3 canvas) {
    return {canvas.x / kCanvasPerUnitX, (canvas.y - kCanvasOffsetY) / kCanvasPerUnitY, canvas.z};
}

engine::Vec3 FlyRewardProxy::Position() const {
    return go_ ? ToWorld(go_->transform().localPosition()) : engine::Vec3{};
}

bool FlyRewardProxy::visible() const { return go_ && go_->activeSelf(); }

void FlyRewardProxy::Open() {
    Util::SetExpandActive(go_, false);
    // An id of 0 means no listener, so a second Open does not add another and one tap stays one
    // call.
    if (btnReward && listenerId_ == 0) listenerId_ = btnReward->AddListener([this] { OnBtnRewardClick(); });
    if (!registered_) {
        Send::RegisterMsg(SendType::ShowFlyReward, BroadcastCallBack::Bind<&FlyRewardProxy::OnShowFlyReward>(this));
        registered_ = true;
    }
}

void FlyRewardProxy::Close() {
    // A bonus taken away with the screen still frees the offer timer for the next one.
    if (visible()) Send::SendMsg(SendType::HideFlyReward);
    Util::SetExpandActive(go_, false);
    if (btnReward && listenerId_ != 0) btnReward->RemoveListener(listenerId_);
    listenerId_ = 0;
    Detach();
}

void FlyRewardProxy::Detach() {
    StopMotion();
    if (registered_ && Send::HasInstance())
        Send::UnregisterMsg(SendType::ShowFlyReward, BroadcastCallBack::Bind<&FlyRewardProxy::OnShowFlyReward>(this));
    registered_ = false;
}

void FlyRewardProxy::OnShowFlyReward(MsgArgs) {
    if (!go_) return;
    isRecycle = false;
    // Ends any flight or pending hop of an earlier bonus, whose callbacks would otherwise steer
    // the new one.
    StopMotion();
    NewRepePos();
    engine::Transform& tr = go_->transform();
    tr.setLocalPosition(ToCanvas(spawnPos));
    SetDodge(0.f);
    SetYield(false);
    dir = 1;
    startTime = static_cast<float>(engine::Time::time());
    moveTW = engine::tween::LocalMove(tr, ToCanvas(repePos), FLY_TIME);
    moveTW.SetEase(engine::Ease::InOutQuad).OnComplete([this] { StartRepeat(); });

    const double perSecond = RoomMgr::Instance().GetPerSecond();
    if (perSecond <= 0) {
        // Nothing to offer: the bonus stays hidden, and nothing flies unseen.
        StopMotion();
        return;
    }
    // A running boost cannot be offered again.
    const bool boostAllowed = !RoomMgr::Instance().BoostOpen();
    // Range leaves out its upper end, so a permitted boost comes up in about one of two draws.
    curRewardType = boostAllowed && engine::Random::Range(0, 2) == 1 ? FlyRewardType::Boost : FlyRewardType::Coin;
    if (curRewardType == FlyRewardType::Coin) reward = perSecond * COIN_SECONDS;
    ShowModel(curRewardType);
    Util::SetExpandActive(go_, true);
}

void FlyRewardProxy::ShowModel(FlyRewardType type) {
    const std::string_view shown = type == FlyRewardType::Coin ? kCoinModel : kBoostModel;
    for (engine::Transform* model : rewardModelList)
        Util::SetExpandActive(&model->gameObject(), model->gameObject().name() == shown);
}

void FlyRewardProxy::NewRepePos() {
    if (posList.empty()) return;
    // With a single distinct point there is nothing else to pick.
    bool anyOther = false;
    for (const engine::Vec3& p : posList) anyOther = anyOther || !(p == repePos);
    if (!anyOther) return;
    engine::Vec3 next = repePos;
    while (next == repePos) next = posList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(posList.size())))];
    repePos = next;
}

// From x = 2 to x = -2 each step is -0.8, giving 2, 1.2, 0.4 and -0.4 before the last point is
// replaced by E. Points 1 and 3 lie 0.05 to 0.15 above 1.2 x S.y and point 2 as far below it,
// which makes the wave.
std::vector<engine::Vec3> FlyRewardProxy::BuildPath(engine::Vec3 S, engine::Vec3 E) {
    std::vector<engine::Vec3> points(PATH_POINTS);
    points[0] = {S.x, 1.2f * S.y, S.z};
    for (int i = 1; i < PATH_POINTS; ++i) {
        const float offset = i % 2 == 1 ? engine::Random::Range(0.05f, 0.15f) : engine::Random::Range(-0.15f, -0.05f);
        points[static_cast<size_t>(i)] = {points[static_cast<size_t>(i - 1)].x + (E.x - S.x) / PATH_POINTS,
                                          1.2f * S.y + offset, ZPOS};
    }
    points.back() = E;
    return points;
}

void FlyRewardProxy::StartRepeat() {
    if (!go_) return;
    NewRepePos();
    // Flipping the side mirrors the target, so hover points off the centre alternate sides: after
    // the flight in with dir 1, a point at x = 2 becomes -2.
    dir = -dir;
    const engine::Vec3 end{repePos.x * static_cast<float>(dir), repePos.y, repePos.z};
    std::vector<engine::Vec3> path = BuildPath(Position(), end);
    for (engine::Vec3& p : path) p = ToCanvas(p);
    repeTW = engine::tween::Path(go_->transform(), std::move(path), ANIM_TIME, true);
    repeTW.SetEase(engine::Ease::InOutQuad);
    // The delay starts together with the flight, so a new hop begins every 4 + 3 = 7 seconds, with
    // 3 of them spent resting.
    coDelay = CoDelegator::Instance().Delay(ANIM_TIME + WAIT_TIME, [this] {
        coDelay = {};
        StartRepeat();
    });
}

void FlyRewardProxy::LateUpdate() {
    // After the tweens: the dodge and the yield follow where the flight is this frame.
    if (go_ && go_->activeInHierarchy()) Dodge();
}

void FlyRewardProxy::Update() {
    // isRecycle keeps an expired bonus from starting FlyAway again on every frame of its way out.
    if (!go_ || !go_->activeSelf() || isRecycle) return;
    if (static_cast<float>(engine::Time::time()) - startTime < REWARD_DISAPPEAR_TIME) return;
    FlyAway();
}

bool FlyRewardProxy::BodyRect(engine::Rect& out) const {
    if (!btnReward || !go_ || !go_->activeInHierarchy()) return false;
    const auto* rect = btnReward->gameObject().GetComponent<engine::RectTransform>();
    return rect && engine::UiInput::Instance().ScreenRect(*rect, out);
}

void FlyRewardProxy::Dodge() {
    if (!body_) return;
    engine::UiInput& in = engine::UiInput::Instance();
    const auto* trackRect = go_->GetComponent<engine::RectTransform>();
    engine::Rect track;
    if (!trackRect || !in.ScreenRect(*trackRect, track) || trackRect->sizeDelta.y <= 0.f) return;
    // Screen pixels per canvas unit, from the bonus's own size.
    const float ppu = track.height / trackRect->sizeDelta.y;
    const auto* canvas = engine::UiLayout::CanvasOf(*go_);
    in.CollectTappable(blocked_, canvas ? canvas->sortingOrder : 0, go_);
    float minY = 0.f, maxY = in.screenSize().y;
    engine::Rect bar;
    if (topBar_ && in.ScreenRect(*topBar_, bar)) minY = bar.y + bar.height;
    if (bottomBar_ && in.ScreenRect(*bottomBar_, bar)) maxY = bar.y;

    // Screen y runs down, the dodge (canvas units) up.
    const float trackY = track.y + track.height * 0.5f;
    const float currentY = trackY - dodge_ * ppu;
    float clearY = currentY;
    const float half = track.height * 0.5f + kClearance * ppu;
    // With the flight at 400 and the free height at 340, 60 pixels at 1.5 per unit ask for a dodge
    // of 40. When no height is free the dodge stays as it is.
    const float wanted = fly_lanes::ClearY(currentY, trackY, half, blocked_, minY, maxY, clearY) ? (trackY - clearY) / ppu
                                                                                                 : dodge_;
    // The cap makes the body glide: at 1.5 heights per second, with a screen 1200 pixels high, 1.5
    // pixels per unit and a frame of 0.02 s, the step is 24 units, so a dodge of 40 takes two
    // frames.
    const float step = dodgeSpeed * in.screenSize().y / ppu * engine::Time::deltaTime();
    SetDodge(dodge_ + std::clamp(wanted - dodge_, -step, step));

    // Still over a button (a fast scroll, a lane that closed): the taps go to the button.
    const engine::Rect body{track.x, track.y - dodge_ * ppu, track.width, track.height};
    SetYield(fly_lanes::Overlaps(body, blocked_));
}

void FlyRewardProxy::SetDodge(float canvasUnits) {
    dodge_ = canvasUnits;
    if (body_) body_->setLocalPosition(bodyRest_ + engine::Vec3{0.f, dodge_, 0.f});
}

void FlyRewardProxy::SetYield(bool yield) {
    yielding_ = yield;
    if (!group_) return;
    group_->blocksRaycasts = !yield;
    group_->alpha = yield ? kYieldAlpha : 1.f;
}

void FlyRewardProxy::FlyAway() {
    isRecycle = true;
    StopMotion();
    // The way out ends on the side dir points to: with dir -1 the spawn point (4, -1) becomes (-4,
    // -1).
    const engine::Vec3 end{spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z};
    std::vector<engine::Vec3> path = BuildPath(Position(), end);
    for (engine::Vec3& p : path) p = ToCanvas(p);
    moveTW = engine::tween::Path(go_->transform(), std::move(path), FLY_TIME, true);
    moveTW.SetEase(engine::Ease::InOutQuad).OnComplete([this] { Hide(); });
}

void FlyRewardProxy::Hide() {
    Send::SendMsg(SendType::HideFlyReward);
    StopMotion();
    Util::SetExpandActive(go_, false);
    SetDodge(0.f);
    SetYield(false);
}

// The pending hop must stop along with the tweens, or StartRepeat would set a hidden or leaving
// bonus moving again.
void FlyRewardProxy::StopMotion() {
    moveTW.Kill();
    repeTW.Kill();
    moveTW = {};
    repeTW = {};
    if (coDelay) CoDelegator::runner().Stop(coDelay);
    coDelay = {};
}

void FlyRewardProxy::OnBtnRewardClick() {
    // Hide leaves the offer's type and amount untouched, so they can still be handed to the window
    // on the next line.
    Hide();
    FlyRewardWindow::OpenWindow(curRewardType, reward);
}

}  // namespace warden
