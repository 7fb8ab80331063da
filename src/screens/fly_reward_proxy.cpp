/*
 * Flies a tappable bonus across the screen. A ShowFlyReward message places it at the spawn point
 * and starts the entry flight; StartRepeat then hops it from side to side, each hop scheduling the
 * next. Update sends it away once its time is up, and a tap hides it and opens the reward window.
 * Points are kept in world units and converted to canvas units just before they reach a tween.
 * StopMotion ends the tweens and the pending hop, and runs before a new phase such as entry or
 * exit begins.
 */
#include "screens/fly_reward_proxy.h"

#include "economy/room_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "framework/co_delegator.h"
#include "framework/send.h"
#include "framework/util.h"
#include "screens/fly_reward_window.h"

#include <string_view>

namespace warden {

namespace {
// Compared with the names of the children under "Button/fly", so these must match the prefab.
constexpr std::string_view kCoinModel = "Bonus_2";
constexpr std::string_view kBoostModel = "Bonus_1";
}  // namespace

FlyRewardProxy::FlyRewardProxy() {
    posList = {{2.f, 3.f, 100.f}, {0.f, 0.f, 100.f}, {2.f, -3.f, 100.f}};
    // The spawn point, the first target and the hop points are shifted by the same offset, which
    // keeps their distances to each other.
    spawnPos += offsetPos;
    repePos += offsetPos;
    for (engine::Vec3& p : posList) p += offsetPos;
}

FlyRewardProxy::~FlyRewardProxy() {
    // The pending hop points at this proxy; tweens die with their object on their own.
    if (coDelay) CoDelegator::runner().Stop(coDelay);
}

void FlyRewardProxy::Bind(engine::GameObject* go) {
    go_ = go;
    // Binding again starts from an empty list, so models of an earlier object do not linger.
    rewardModelList.clear();
    if (!go) return;
    btnReward = Util::GetChildControl<engine::Button>(go, "Button");
    if (engine::GameObject* fly = Util::GetChildControl(go, "Button/fly"))
        for (int i = 0; i < fly->transform().childCount(); ++i) rewardModelList.push_back(fly->transform().GetChild(i));
    Util::SetExpandActive(go_, false);
}

engine::Vec3 FlyRewardProxy::ToCanvas(engine::Vec3 world) {
    return {world.x * kCanvasPerUnitX, world.y * kCanvasPerUnitY + kCanvasOffsetY, world.z};
}

// The exact inverse of ToCanvas: the vertical offset is removed before dividing, as it was added
// after multiplying. The z value passes through unchanged in both.
engine::Vec3 FlyRewardProxy::ToWorld(engine::Vec3 canvas) {
    return {canvas.x / kCanvasPerUnitX, (canvas.y - kCanvasOffsetY) / kCanvasPerUnitY, canvas.z};
}

engine::Vec3 FlyRewardProxy::Position() const {
    return go_ ? ToWorld(go_->transform().localPosition()) : engine::Vec3{};
}

bool FlyRewardProxy::visible() const { return go_ && go_->activeSelf(); }

void FlyRewardProxy::Open() {
    Util::SetExpandActive(go_, false);
    // The stored id and the registered_ flag make a repeated Open harmless: one tap runs the
    // handler once.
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

// Takes the proxy out of the message system and stops its motion. Send may already be gone at
// shutdown, hence the HasInstance test.
void FlyRewardProxy::Detach() {
    StopMotion();
    if (registered_ && Send::HasInstance())
        Send::UnregisterMsg(SendType::ShowFlyReward, BroadcastCallBack::Bind<&FlyRewardProxy::OnShowFlyReward>(this));
    registered_ = false;
}

void FlyRewardProxy::OnShowFlyReward(MsgArgs) {
    if (!go_) return;
    isRecycle = false;
    StopMotion();
    NewRepePos();
    engine::Transform& tr = go_->transform();
    tr.setLocalPosition(ToCanvas(spawnPos));
    dir = 1;
    // The lifetime checked in Update starts here, so it includes the entry flight.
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
    // The upper bound of Range is exclusive for integers, so this draws 0 or 1: an even chance of
    // either bonus when a boost is allowed, and a Coin otherwise.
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
    // Looks for a point that differs from the current one; without it, the loop below would never
    // end.
    for (const engine::Vec3& p : posList) anyOther = anyOther || !(p == repePos);
    if (!anyOther) return;
    engine::Vec3 next = repePos;
    while (next == repePos) next = posList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(posList.size())))];
    repePos = next;
}

// Builds a zigzag from S to E. The x values advance by 1/PATH_POINTS of the distance, while y
// swings around 1.2 * S.y, above it at odd points and below it at even ones. With S.y = 2 the
// middle is 2.4, odd points lie around 2.45 to 2.55 and even ones around 2.25 to 2.35. The last
// computed point is replaced by E, so the path ends exactly there.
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
    // Flipping the sign mirrors the target's x, so successive hops head for opposite sides: a
    // point at x = 2 becomes -2 when dir is -1.
    dir = -dir;
    const engine::Vec3 end{repePos.x * static_cast<float>(dir), repePos.y, repePos.z};
    std::vector<engine::Vec3> path = BuildPath(Position(), end);
    for (engine::Vec3& p : path) p = ToCanvas(p);
    repeTW = engine::tween::Path(go_->transform(), std::move(path), ANIM_TIME, true);
    repeTW.SetEase(engine::Ease::InOutQuad);
    // The delay covers the flight plus a rest at its end. The handle is cleared first because this
    // delay has already fired; StartRepeat then stores the next one.
    coDelay = CoDelegator::Instance().Delay(ANIM_TIME + WAIT_TIME, [this] {
        coDelay = {};
        StartRepeat();
    });
}

void FlyRewardProxy::Update() {
    // Once the exit has begun, isRecycle keeps later frames from restarting it.
    if (!go_ || !go_->activeSelf() || isRecycle) return;
    if (static_cast<float>(engine::Time::time()) - startTime < REWARD_DISAPPEAR_TIME) return;
    FlyAway();
}

void FlyRewardProxy::FlyAway() {
    isRecycle = true;
    // Without this a pending hop could fire during the exit and start a second path on the same
    // object.
    StopMotion();
    // Leaves on the side given by the current dir, at the spawn point's distance.
    const engine::Vec3 end{spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z};
    std::vector<engine::Vec3> path = BuildPath(Position(), end);
    for (engine::Vec3& p : path) p = ToCanvas(p);
    moveTW = engine::tween::Path(go_->transform(), std::move(path), FLY_TIME, true);
    moveTW.SetEase(engine::Ease::InOutQuad).OnComplete([this] { Hide(); });
}

// Reached at the end of the exit flight and from a tap, so it also has to stop motion that is
// still running.
void FlyRewardProxy::Hide() {
    Send::SendMsg(SendType::HideFlyReward);
    StopMotion();
    Util::SetExpandActive(go_, false);
}

void FlyRewardProxy::StopMotion() {
    moveTW.Kill();
    repeTW.Kill();
    moveTW = {};
    repeTW = {};
    if (coDelay) CoDelegator::runner().Stop(coDelay);
    coDelay = {};
}

void FlyRewardProxy::OnBtnRewardClick() {
    // Hiding leaves curRewardType and reward untouched, so they can still be passed to the window.
    Hide();
    FlyRewardWindow::OpenWindow(curRewardType, reward);
}

}  // namespace warden
