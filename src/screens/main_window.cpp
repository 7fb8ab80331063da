/*
 * Mirrors the managers' state on the screen. Clicks send a bus message, open a window or run an
 * action; the widgets change when bus messages reach the handlers, which rerun the matching
 * Refresh methods. InitCtrl has to bind the template first, since those methods write through the
 * bound pointers. InitMsg and ClearMsg add and remove the button listeners and bus registrations
 * as a pair, and OnDestroy covers a window torn down while open. Update drives what has to be
 * polled: held gold, the decorations, the next-goal line and the two proxies.
 */
#include "screens/main_window.h"

#include "actions/room_actions.h"
#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/enum_names.h"
#include "framework/send.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "framework/window_mgr.h"
#include "scene/world_mgr.h"
#include "screens/anim_text.h"
#include "screens/coin_flight_view.h"
#include "screens/next_goal.h"
#include "screens/text_if_changed.h"
#include "uprising/enemy_mgr.h"

#include <cmath>

namespace warden {

namespace {

// The messages the screen follows while it is open.
#define WARDEN_MAIN_WINDOW_MSGS(X)                    \
    X(GoldChange, OnGoldChange)                       \
    X(WorldChange, OnWorldChange)                     \
    X(UnlockNewRoom, OnUnlockNewRoom)                 \
    X(UpgradeTypeChange, OnUpgradeTypeChange)         \
    X(ShowEnemyTimeChange, OnShowEnemyTimeChange)     \
    X(EnemyFightStateChange, OnEnemyFightStateChange) \
    X(TeachTypeChange, OnTeachTypeChange)

constexpr std::string_view kFightShowState = "Show";
constexpr std::string_view kTemplate = "ui/Win_MainWindow";
constexpr std::string_view kTeachArrowPath = "Root/btnUpgradeType/Teach/Arrow";
constexpr std::string_view kFlyGlowPath = "Root/FlyReward/Button/Glow";
constexpr std::string_view kCoinTargetPath = "Root/COINS/imgCoin";
// World 1 offers uprisings from its third unlocked room on, the other worlds from the first.
constexpr int kFirstWorldFightRooms = 3;
constexpr int kOtherWorldFightRooms = 1;
// How often the next-goal line is refreshed while a barrier counts down (real seconds).
constexpr float kGoalRefreshSeconds = 0.25f;
// Widths of the next-goal text beside a price and on its own (canvas units).
constexpr float kGoalTextWidth = 400.f;
constexpr float kGoalTextWidthAlone = 600.f;

void ShowIf(engine::Component* widget, bool show) {
    if (widget) Util::SetExpandActive(&widget->gameObject(), show);
}

}  // namespace

std::string_view MainWindow::UpgradeTypeName(UPGRADE_TYPE type) { return EnumName(type); }

std::span<const ViewBinding> MainWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&MainWindow::btnUpgradeType>("Root/btnUpgradeType"),
        BindPath<&MainWindow::btnSoldier>("Root/btnSoldier"),
        BindPath<&MainWindow::btnLeft>("Root/btnLeft"),
        BindPath<&MainWindow::btnRight>("Root/btnRight"),
        BindPath<&MainWindow::btnFight>("Root/btnFight"),
        BindPath<&MainWindow::txtFightDes>("Root/btnFight/txtDes"),
        BindPath<&MainWindow::txtFightTime>("Root/btnFight/txtTime"),
        BindPath<&MainWindow::txtUpgradeType>("Root/btnUpgradeType/txtUpgrade"),
        BindPath<&MainWindow::txtGold>("Root/COINS/txtGold"),
        BindPath<&MainWindow::teachGO>("Root/btnUpgradeType/Teach"),
        BindPath<&MainWindow::txtTeach>("Root/btnUpgradeType/Teach/Bubble/txtTeach"),
        BindPath<&MainWindow::btnSetting>("Root/btnSetting"),
        BindPath<&MainWindow::nextGoalGO>("Root/NextGoal"),
        BindPath<&MainWindow::imgGoalIcon>("Root/NextGoal/Icon"),
        BindPath<&MainWindow::txtGoal>("Root/NextGoal/txtGoal"),
        BindPath<&MainWindow::imgGoalCoin>("Root/NextGoal/imgCoin"),
        BindPath<&MainWindow::txtGoalPrice>("Root/NextGoal/txtPrice"),
        BindPath<&MainWindow::animFight>("Root/btnFight"),
        BindPath<&MainWindow::timePanelGO>("Root/TimeProgress"),
        BindPath<&MainWindow::fightBadge_>("Root/btnFight/Badge"),
        BindPath<&MainWindow::flyRewardGO_>("Root/FlyReward"),
        BindPath<&MainWindow::teachArrow_>(kTeachArrowPath, kOptional),
        BindPath<&MainWindow::flyGlow_>(kFlyGlowPath, kOptional),
        BindPath<&MainWindow::coinTarget_>(kCoinTargetPath),
    };
    return kBindings;
}

void MainWindow::InitCtrl() {
    Bind(this, &gameObject(), kTemplate, Bindings());
    // The proxies and the coin target depend on members that Bind has just filled, so they cannot
    // be set up earlier.
    timePanelProxy.Bind(timePanelGO);
    flyRewardProxy.Bind(flyRewardGO_);
    // Remembered before AnimateDecor moves the arrow: each frame is offset from this point, not
    // from the last position, so the arrow cannot drift.
    if (teachArrow_) teachArrowRest_ = teachArrow_->localPosition();
    if (CoinFlightView* coins = CoinFlightView::Instance()) coins->SetTarget(coinTarget_);
}

// ---- hooks ---------------------------------------------------------------------------------

void MainWindow::OnPreOpen() {
    RefreshArrows();
    RefreshSoldierBtn();
    RefreshUpgradeText();
    if (txtGold) txtGold->SetTarget(CurrencyMgr::Instance().Gold());
    RefreshFight();
}

void MainWindow::OnOpen() {
    timePanelProxy.Open();
    flyRewardProxy.Open();
    RefreshTeach();
}

void MainWindow::OnClose() {
    timePanelProxy.Close();
    flyRewardProxy.Close();
    BaseWindow::OnClose();
}

// An id of 0 marks a free slot. A slot already in use is left alone, so a repeated InitMsg does
// not make one click run its handler twice, and a button absent from the template leaves its slot
// free.
void MainWindow::Listen(Listener& slot, engine::Button* button, void (MainWindow::*handler)()) {
    if (!button || slot.id != 0) return;
    slot.button = button;
    slot.id = button->AddListener([this, handler] { (this->*handler)(); });
}

void MainWindow::Unlisten(Listener& slot) {
    if (slot.button && slot.id != 0) slot.button->RemoveListener(slot.id);
    // Frees the slot, so that Listen accepts it at the next opening and a second Unlisten does
    // nothing.
    slot = {};
}

void MainWindow::InitMsg() {
    Listen(leftListener_, btnLeft, &MainWindow::OnBtnLeftClick);
    Listen(rightListener_, btnRight, &MainWindow::OnBtnRightClick);
    Listen(fightListener_, btnFight, &MainWindow::OnBtnFightClick);
    Listen(soldierListener_, btnSoldier, &MainWindow::OnBtnSoldierClick);
    Listen(upgradeListener_, btnUpgradeType, &MainWindow::OnBtnUpgradeTypeClick);
    Listen(settingListener_, btnSetting, &MainWindow::OnBtnSettingClick);
// Expands once per entry of the list: X(GoldChange, OnGoldChange) registers
// MainWindow::OnGoldChange for SendType::GoldChange. A new message needs one entry there, and
// registering and both ways of unregistering then stay in step.
#define X(id, fn) Send::RegisterMsg(SendType::id, BroadcastCallBack::Bind<&MainWindow::fn>(this));
    WARDEN_MAIN_WINDOW_MSGS(X)
#undef X
}

void MainWindow::ClearMsg() {
    Unlisten(leftListener_);
    Unlisten(rightListener_);
    Unlisten(fightListener_);
    Unlisten(soldierListener_);
    Unlisten(upgradeListener_);
    Unlisten(settingListener_);
// Builds the same pair of method and object as InitMsg did, to name the registration that is to
// go.
#define X(id, fn) Send::UnregisterMsg(SendType::id, BroadcastCallBack::Bind<&MainWindow::fn>(this));
    WARDEN_MAIN_WINDOW_MSGS(X)
#undef X
}

void MainWindow::OnDestroy() {
    // Only the bus outlives the window's own objects; its buttons go with it.
    if (hasOpen && Send::HasInstance()) {
#define X(id, fn) Send::UnregisterMsg(SendType::id, BroadcastCallBack::Bind<&MainWindow::fn>(this));
        WARDEN_MAIN_WINDOW_MSGS(X)
#undef X
    }
    timePanelProxy.Detach();
    flyRewardProxy.Detach();
    // The flight view was given coinTarget_ in InitCtrl; it must not keep that pointer once this
    // window's objects are gone.
    if (CoinFlightView* coins = CoinFlightView::Instance()) coins->ForgetTarget();
    BaseWindowWrapper<MainWindow>::OnDestroy();
}

void MainWindow::Update() {
    // None of the messages followed here reports a landing coin, so a held counter asks again each
    // frame.
    if (goldHeld_) RefreshGold();
    timePanelProxy.Update();
    flyRewardProxy.Update();
    AnimateDecor();
    // Starts at zero, so the first Update already fills the line. RefreshNextGoal sets the wait
    // back to 0.25 seconds, about 15 frames at 60 per second, and a refresh caused by a message
    // restarts it as well.
    untilGoalRefresh_ -= engine::Time::unscaledDeltaTime();
    if (untilGoalRefresh_ <= 0.f) RefreshNextGoal();
}

void MainWindow::LateUpdate() { flyRewardProxy.LateUpdate(); }

// ---- buttons -------------------------------------------------------------------------------

void MainWindow::OnBtnLeftClick() { Send::SendMsg(SendType::PreWorld); }

void MainWindow::OnBtnRightClick() { Send::SendMsg(SendType::NextWorld); }

void MainWindow::OnBtnFightClick() { WindowMgr::Instance().OpenWindow("FightStartWindow"); }

void MainWindow::OnBtnSoldierClick() { WindowMgr::Instance().OpenWindow("SoldiersWindow"); }

void MainWindow::OnBtnSettingClick() { WindowMgr::Instance().OpenWindow("SettingWindow"); }

void MainWindow::OnBtnUpgradeTypeClick() { ChangeUpgradeStepAction().Execute(); }

// ---- messages ------------------------------------------------------------------------------

void MainWindow::OnGoldChange(MsgArgs) { RefreshGold(); }

// Keeps the counter's old target while the first coin of a flight is still travelling; without a
// flight view it moves on at once. The balance is read when the hold ends, not when it began: if
// 100 gold grows by 50 and then by 20 during the flight, the counter gets the single target 170.
void MainWindow::RefreshGold() {
    const CoinFlightView* coins = CoinFlightView::Instance();
    goldHeld_ = coins && coins->awaitingFirst();
    if (!goldHeld_ && txtGold) txtGold->SetTarget(CurrencyMgr::Instance().Gold());
}

void MainWindow::OnWorldChange(MsgArgs) {
    RefreshFight();
    RefreshArrows();
    RefreshNextGoal();
}

void MainWindow::OnUnlockNewRoom(MsgArgs) {
    RefreshArrows();
    RefreshSoldierBtn();
    RefreshFight();
    RefreshNextGoal();
}

void MainWindow::OnUpgradeTypeChange(MsgArgs) { RefreshUpgradeText(); }

void MainWindow::OnShowEnemyTimeChange(MsgArgs) { RefreshCountdown(); }

void MainWindow::OnEnemyFightStateChange(MsgArgs) {
    RefreshArrows();
    RefreshFight();
}

void MainWindow::OnTeachTypeChange(MsgArgs) { RefreshTeach(); }

// ---- refreshing ----------------------------------------------------------------------------

void MainWindow::RefreshArrows() {
    if (EnemyMgr::Instance().FightState() == EnemyFightState::Attack) {
        ShowIf(btnLeft, false);
        ShowIf(btnRight, false);
        return;
    }
    const WorldMgr& worlds = WorldMgr::Instance();
    // Going right takes every room of the current world unlocked and a further world to go to;
    // going left just needs an earlier world. In a middle world with a room still locked, the left
    // arrow shows alone.
    ShowIf(btnRight, RoomMgr::Instance().IsCurrentRoomAllUnlock() && !worlds.IsMaxWorld());
    ShowIf(btnLeft, !worlds.IsMiniWorld());
}

void MainWindow::RefreshSoldierBtn() { ShowIf(btnSoldier, RoomMgr::Instance().IsUnlcokSolider()); }

void MainWindow::RefreshFight() {
    const EnemyFightState state = EnemyMgr::Instance().FightState();
    // With two rooms unlocked, the first world still hides the button (2 < 3) while another world
    // shows it (2 >= 1).
    const int needed = WorldMgr::Instance().IsMiniWorld() ? kFirstWorldFightRooms : kOtherWorldFightRooms;
    ShowIf(btnFight, RoomMgr::Instance().GetUnlockRoomCount() >= needed && state != EnemyFightState::Attack);
    // Attack also lands here, although the button was just hidden for it; the other states besides
    // None show the uprising text on a visible button. With None, the label goes back to the
    // countdown.
    if (state != EnemyFightState::None) {
        SetTextIfChanged(txtFightDes, "Prisoner");
        SetTextIfChanged(txtFightTime, "Uprising!");
        if (animFight) animFight->SetBool("Show", true);
    } else {
        if (animFight) animFight->SetBool("Show", false);
        RefreshCountdown();
    }
}

void MainWindow::RefreshCountdown() {
    SetTextIfChanged(txtFightDes, "Wait");
    SetTextIfChanged(txtFightTime, EnemyMgr::Instance().GetShowEnemyTimeDes());
}

void MainWindow::RefreshUpgradeText() { SetTextIfChanged(txtUpgradeType, UpgradeTypeName(BattleMgr::Instance().UpgradeType())); }

void MainWindow::RefreshTeach() {
    const bool show = TeachMgr::Instance().CurTeachType() == TeachType::Mul;
    if (show) SetTextIfChanged(txtTeach, TeachMgr::HintText(TeachType::Mul));
    Util::SetExpandActive(teachGO, show);
}

void MainWindow::RefreshNextGoal() {
    // Set before the early returns: with no panel or no goal the wait would otherwise stay at or
    // below zero and Update would call this every frame.
    untilGoalRefresh_ = kGoalRefreshSeconds;
    if (!nextGoalGO) return;
    NextGoal& goal = nextGoal_;
    DescribeNextGoal(RoomMgr::Instance().CurrentRoomInfoList(), WorldMgr::Instance().IsMaxWorld(), goal);
    Util::SetExpandActive(nextGoalGO, goal.kind != NextGoal::Kind::None);
    if (goal.kind == NextGoal::Kind::None) return;
    // This runs about four times a second, so the sprite is set again only when the icon's name
    // has changed.
    if (goal.icon != shownGoalIcon_) {
        shownGoalIcon_ = goal.icon;
        Util::SetSprite(imgGoalIcon, goal.icon, "UI", false);
    }
    SetTextIfChanged(txtGoal, goal.text);
    // Without a price the text takes the whole line.
    if (auto* rect = txtGoal ? txtGoal->gameObject().GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta.x = goal.price.empty() ? kGoalTextWidthAlone : kGoalTextWidth;
    Util::SetExpandActive(imgGoalCoin, goal.coin);
    SetTextIfChanged(txtGoalPrice, goal.price);
}

// ---- decoration ----------------------------------------------------------------------------

void MainWindow::AnimateDecor() {
    decorTime_ += engine::Time::unscaledDeltaTime();
    // One swing takes 2π / 6, about 1.05 seconds. It moves between -1 and 1, so the badge below
    // scales between 0.88 and 1.12.
    const float wave = std::sin(decorTime_ * 6.f);
    if (fightBadge_) {
        // Follows the state the animator has reached, not the fight state, so the badge waits for
        // the button's own animation.
        const bool show = animFight && animFight->currentState() == kFightShowState;
        Util::SetExpandActive(fightBadge_, show);
        if (show) fightBadge_->transform().setLocalScale(engine::Vec3::One() * (1.f + 0.12f * wave));
    }
    // Adding 1 keeps the offset from going negative: the arrow moves between its rest position and
    // 28 units above it.
    if (teachArrow_ && teachGO && teachGO->activeSelf())
        teachArrow_->setLocalPosition(teachArrowRest_ + engine::Vec3{0.f, 14.f * (wave + 1.f), 0.f});
    // Runs at half the speed of the wave above, about 2.1 seconds a swing, with a scale between
    // 0.92 and 1.08.
    if (flyGlow_ && flyGlow_->gameObject().activeInHierarchy())
        flyGlow_->setLocalScale(engine::Vec3::One() * (1.f + 0.08f * std::sin(decorTime_ * 3.f)));
}

}  // namespace warden
