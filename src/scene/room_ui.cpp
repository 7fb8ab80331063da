/*
 * Drives the panel of one room at a time. The constructor binds the widgets and hooks the buttons,
 * then SetData attaches a room and RefreshState picks one of three faces: lock, barrier or open
 * room. The refresh methods read the room and write the widgets, and shown_ remembers what was
 * last written so that unchanged texts are not formatted again. Buttons work through action
 * objects: Query decides how a button looks, Execute carries out the click. Without a room the
 * refreshes of room data and the clicks do nothing.
 */
#include "scene/room_ui.h"

#include "actions/barrier_actions.h"
#include "actions/room_actions.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/core/dotnet_format.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_input.h"
#include "framework/object_pool.h"
#include "framework/particle_mgr.h"
#include "framework/recycle_go_proxy.h"
#include "framework/ref_records.h"
#include "framework/tool_mgr.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "screens/text_if_changed.h"
#include "services/ad_manager.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace warden {
namespace {

using engine::GameObject;

constexpr const char* kTipPool = "Room";
// 1800 seconds: with more than this left the ad button reads "-30m", otherwise "Finish".
constexpr int kSkipSeconds = 30 * 60;
// Levels from one milestone to the next; the last one lies at this number times the size of
// RoomData::boostArr.
constexpr int kMilestoneLevels = 25;
// While the boost doubles the payouts, the income is written in the boost's light blue.
constexpr engine::Color kBoostedIncome{0.66f, 0.90f, 1.f, 1.f};

// Whole seconds of a span, never below zero.
std::int64_t WholeSeconds(double seconds) {
    // Rounds down, so 59.9 gives 59. Callers rely on the result never being negative, because -1
    // is used as a separate mark for the ad button.
    return seconds > 0.0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
}

}  // namespace

// One path may feed several members: btnUpgrade and imgUpgrade are the button and the image of the
// same object. The table is static, so the returned span stays valid after the call.
std::span<const ViewBinding> RoomUI::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RoomUI::roomView>("RoomView"),
        BindPath<&RoomUI::lockView>("LockView"),
        BindPath<&RoomUI::barrierView>("BarrierView"),
        BindPath<&RoomUI::barrierUnlockGO>("BarrierView/btnUnlock"),
        BindPath<&RoomUI::barrierProgressGO>("BarrierView/Progress"),
        BindPath<&RoomUI::barrierOpenGO>("BarrierView/Open"),
        BindPath<&RoomUI::txtMul>("RoomView/progress/txtMul"),
        BindPath<&RoomUI::addGoldTR>("RoomView/AddGold"),
        BindPath<&RoomUI::addProfitTR>("RoomView/AddProfit"),
        BindPath<&RoomUI::addLevelTR>("RoomView/AddLevel"),
        BindPath<&RoomUI::effectTR>("RoomView/btnUpgrade/effect"),
        BindPath<&RoomUI::txtRoomName>("RoomView/txtName"),
        BindPath<&RoomUI::txtUpgradeProcess>("RoomView/progressUpgrade/txt"),
        BindPath<&RoomUI::txtCoinValue>("RoomView/progress/txtGold"),
        BindPath<&RoomUI::txtUpgradePrice>("RoomView/btnUpgrade/cion/txtCost"),
        BindPath<&RoomUI::txtUpgradeTime>("RoomView/btnUpgrade/txtUpgradeTime"),
        BindPath<&RoomUI::imgIcomeFill>("RoomView/progress/imgFill"),
        BindPath<&RoomUI::imgFight>("RoomView/progress/imgFight"),
        BindPath<&RoomUI::processUpgrade>("RoomView/progressUpgrade/imgFill"),
        BindPath<&RoomUI::txtMilestone>("RoomView/progressUpgrade/Milestone/txt"),
        BindPath<&RoomUI::imgMilestone>("RoomView/progressUpgrade/Milestone/imgFill"),
        BindPath<&RoomUI::btnManagerGO>("RoomView/btnManager"),
        BindPath<&RoomUI::btnManager>("RoomView/btnManager"),
        BindPath<&RoomUI::btnUpgrade>("RoomView/btnUpgrade"),
        BindPath<&RoomUI::imgUpgrade>("RoomView/btnUpgrade"),
        BindPath<&RoomUI::fillEffectGO>("RoomView/progress/FillEffect"),
        BindPath<&RoomUI::teachUpgradeGO>("RoomView/btnUpgrade/Teach"),
        BindPath<&RoomUI::txtTeachUpgrade>("RoomView/btnUpgrade/Teach/Bubble/txtTeach"),
        BindPath<&RoomUI::txtGuard>("RoomView/txtGuard"),
        BindPath<&RoomUI::imgLock>("LockView/img"),
        BindPath<&RoomUI::txtPriceUnlock>("LockView/txtGold"),
        BindPath<&RoomUI::txtLockTitle>("LockView/txtTitle"),
        BindPath<&RoomUI::teachUnlockGO>("LockView/Teach"),
        BindPath<&RoomUI::txtTeachUnlock>("LockView/Teach/Bubble/txtTeach"),
        BindPath<&RoomUI::txtBarrierName>("BarrierView/txtName"),
        BindPath<&RoomUI::txtBarrierUnlockGold>("BarrierView/btnUnlock/gold/Text"),
        BindPath<&RoomUI::txtBarrierUnlockTime>("BarrierView/btnUnlock/time/Text"),
        BindPath<&RoomUI::btnBarrierAD>("BarrierView/Progress/btnAD"),
        BindPath<&RoomUI::txtBarrierAD>("BarrierView/Progress/btnAD/txtAd"),
        BindPath<&RoomUI::txtBarrierProgressAD>("BarrierView/Progress/btnAD/txtDes"),
        BindPath<&RoomUI::txtBarrierProgressTime>("BarrierView/Progress/progress/txtTime"),
        BindPath<&RoomUI::imgBarrierProgressFill>("BarrierView/Progress/progress/imgFill"),
        BindPath<&RoomUI::btnBarrierOpen>("BarrierView/Open/button"),
        BindPath<&RoomUI::btnUnlock>("LockView"),
        BindPath<&RoomUI::btnBarrierUnlock>("BarrierView/btnUnlock"),
        // Walked by the constructor: one holder per star.
        BindPath<&RoomUI::starsGO_>("RoomView/Stars"),
    };
    return kBindings;
}

RoomUI::RoomUI(GameObject* itemGO) : ItemGO(itemGO) {
    if (!itemGO) {
        engine::Log::Error("Room panel is missing (WorldChange/RoomUI)");
        return;
    }
    // Lets the destructor find out whether the panel object still exists without touching ItemGO
    // first.
    alive_ = itemGO->lifeToken();
    Bind(this, itemGO, "WorldChange/RoomUI", Bindings());
    // The tips hang below their anchors while they show: room for the most at once, so that
    // a burst of them does not grow the anchors' child lists during play.
    ReserveTips(addLevelTR, kLevelTipsAtOnce);
    ReserveTips(addGoldTR, kGoldTipsAtOnce);
    ReserveTips(addProfitTR, kProfitTipsAtOnce);
    // The template's own colour, taken before RefreshBoost can overwrite it, so that the end of a
    // boost can restore it.
    if (txtCoinValue) incomeColor_ = txtCoinValue->color;
    // Each holder's first child is the star that gets switched. The list follows child order,
    // which RefreshRoomUpgrade relies on: entry 0 is the first star to light.
    if (starsGO_)
        for (int i = 0; i < starsGO_->childCount(); ++i)
            if (GameObject* star = starsGO_->child(i)->child(0)) starList.push_back(star);

    Listen(btnUpgrade, &RoomUI::OnBtnUpgradeClick);
    Listen(btnUnlock, &RoomUI::OnBtnUnlockClick);
    Listen(btnBarrierUnlock, &RoomUI::OnBtnBarrierUnlockClick);
    Listen(btnBarrierAD, &RoomUI::OnBtnBarrierADClick);
    Listen(btnBarrierOpen, &RoomUI::OnBtnBarrierOpenClick);
}

// Counts the children already there as well: an anchor with 2 children and a count of 4 reserves
// room for 6.
void RoomUI::ReserveTips(engine::Transform* anchor, std::size_t count) {
    if (!anchor) return;
    GameObject& go = anchor->gameObject();
    go.ReserveChildren(static_cast<std::size_t>(go.childCount()) + count);
}

// The listeners capture this, so they must be removed while the buttons live on. The token is
// tested first because ItemGO may point to an object that is gone; in that case there is no button
// left to detach from.
RoomUI::~RoomUI() {
    if (alive_.expired() || ItemGO->destroyed()) return;
    for (const Listener& l : listeners_) l.button->RemoveListener(l.id);
}

// Keeps the button together with the listener id, which the destructor needs for removal. A button
// missing from the template is skipped.
void RoomUI::Listen(engine::Button* button, void (RoomUI::*handler)()) {
    if (!button) return;
    listeners_.push_back({button, button->AddListener([this, handler] { (this->*handler)(); })});
}

// ---- texts ------------------------------------------------------------------------------

std::string RoomUI::BarrierDurationText(int seconds) {
    // 5400 gives "1h30m" and 3600 gives "1h". Leftover seconds are dropped, so a span under a
    // minute gives an empty text.
    std::string text;
    if (seconds >= 3600) text = std::to_string(seconds / 3600) + "h";
    const int minutes = (seconds % 3600) / 60;
    if (minutes > 0) text += std::to_string(minutes) + "m";
    return text;
}

std::string RoomUI::CountdownText(double seconds) {
    // 3725.8 seconds gives "1:02:05"; a negative span gives "0:00:00".
    const std::int64_t s = WholeSeconds(seconds);
    // Whole hours: barriers and cool-downs stay below a day, where this equals the hours part.
    return engine::Format("{0}:{1:D2}:{2:D2}", s / 3600, (s % 3600) / 60, s % 60);
}

// Counts the levels since the last milestone: level 30 gives "5/25" and level 25 starts again at
// "0/25". From the last milestone on it is "MAX".
std::string RoomUI::MilestoneText(int level) {
    if (level >= kMilestoneLevels * static_cast<int>(RoomData::boostArr.size())) return "MAX";
    return engine::Format("{0}/{1}", std::max(0, level) % kMilestoneLevels, kMilestoneLevels);
}

// Uses the same limits as MilestoneText so that bar and text agree: level 30 fills 0.2.
float RoomUI::MilestoneFill(int level) {
    if (level >= kMilestoneLevels * static_cast<int>(RoomData::boostArr.size())) return 1.f;
    return static_cast<float>(std::max(0, level) % kMilestoneLevels) / kMilestoneLevels;
}

// ---- data and faces ---------------------------------------------------------------------

void RoomUI::SetData(RoomInfo* info) {
    // Null is accepted and detaches the panel: the faces stay as they are, while the fight image
    // and the boost look are still refreshed.
    roomInfo = info;
    // A reused panel shows a new room: every text is written afresh.
    shown_ = Shown{};
    // Differs from a rate of zero, so the first RefreshRoomProgress writes the income text even
    // for a room that earns nothing.
    goldPerSecond = -1.0;
    // That tip belongs to the previous room; forgetting it keeps a held purchase in the new room
    // from recycling it.
    lastLevelTip_ = nullptr;
    // The director starts after the room views; before that no uprising runs.
    Util::SetExpandActive(imgFight, EnemyMgr::HasInstance() && EnemyMgr::Instance().FightState() == EnemyFightState::Attack);
    if (info) {
        const std::string& name = info->roomData->refGenerator->Name;
        if (txtLockTitle) txtLockTitle->setText("Unlock " + name);
        if (txtBarrierName) txtBarrierName->setText(name);
    }
    RefreshState();
    RefreshBoost();
}

void RoomUI::RefreshState() {
    if (!roomInfo) return;
    const ROOM_STATE state = roomInfo->State();
    // Compares by the order of the enum, so a new state placed before or after CLOSE also chooses
    // which face it gets.
    if (state <= ROOM_STATE::CLOSE) {
        RefreshBarrierState();
        return;
    }
    Util::SetExpandActive(barrierView, false);
    Util::SetExpandActive(lockView, false);
    Util::SetExpandActive(roomView, true);
    RefreshRoom();
}

// Independent of the room: the boost comes from RoomMgr, so this also works on a panel without
// data.
void RoomUI::RefreshBoost() {
    const bool boosted = RoomMgr::Instance().BoostOpen();
    if (txtMul) Util::SetExpandActive(&txtMul->gameObject(), boosted);
    if (txtCoinValue) txtCoinValue->color = boosted ? kBoostedIncome : incomeColor_;
}

void RoomUI::RefreshRoom() {
    if (!roomInfo) return;
    if (txtRoomName) txtRoomName->setText(roomInfo->roomData->refGenerator->Name);
    RefreshRoomProgress();
    RefreshRoomUpgrade();
}

void RoomUI::OnUpgradeRoomLevel() {
    RefreshRoomUpgrade();
    RefreshRoomProgress();
}

void RoomUI::RefreshBarrierState() {
    if (!roomInfo) return;
    // A room with no unlock time has no barrier and goes straight to the lock face, as does one
    // whose state has reached CLOSE.
    if (roomInfo->timeUnlock <= 0 || roomInfo->State() >= ROOM_STATE::CLOSE) {
        Util::SetExpandActive(barrierView, false);
        Util::SetExpandActive(lockView, true);
        RefreshLockView();
        const double cost = roomInfo->roomData->UnlockRoomCost();
        // The raw cost is compared, not the text, which saves the formatting when nothing changed.
        if (txtPriceUnlock && cost != shown_.unlockPrice) {
            shown_.unlockPrice = cost;
            txtPriceUnlock->setText(ToolMgr::ACNum(cost, false, 3));
        }
    } else {
        // The lock face is hidden too, so that only the barrier stands before the room.
        Util::SetExpandActive(lockView, false);
        Util::SetExpandActive(barrierView, true);
        RefreshBarrierLock();
        RefreshBarrierUnlocking();
        // Together with the two calls above this shows at most one part of the barrier, since each
        // part is tied to a different BarrierState value.
        Util::SetExpandActive(barrierOpenGO, roomInfo->BarrierState() == BARRIER_STATE::WAIT_OPEN);
    }
    Util::SetExpandActive(roomView, false);
}

void RoomUI::RefreshBarrierLock() {
    if (!roomInfo) return;
    const bool show = roomInfo->BarrierState() == BARRIER_STATE::LOCK;
    Util::SetExpandActive(barrierUnlockGO, show);
    // Price and duration are written only while the part is visible; they are brought up to date
    // when it appears.
    if (!show) return;
    const double cost = roomInfo->roomData->UnlockBarrierCost();
    if (txtBarrierUnlockGold && cost != shown_.barrierPrice) {
        shown_.barrierPrice = cost;
        txtBarrierUnlockGold->setText(ToolMgr::ACNum(cost, false, 3));
    }
    if (txtBarrierUnlockTime && roomInfo->timeUnlock != shown_.barrierTime) {
        shown_.barrierTime = roomInfo->timeUnlock;
        txtBarrierUnlockTime->setText(BarrierDurationText(roomInfo->timeUnlock));
    }
}

void RoomUI::RefreshBarrierUnlocking() {
    if (!roomInfo) return;
    const bool show = roomInfo->BarrierState() == BARRIER_STATE::UNLOCKING;
    Util::SetExpandActive(barrierProgressGO, show);
    if (!show) return;
    const double left = roomInfo->TsStart();
    // The text is keyed on whole seconds: 12.9 and 12.1 both count as 12, so frequent calls
    // rewrite it only when the displayed second changes.
    const std::int64_t leftSeconds = WholeSeconds(left);
    if (txtBarrierProgressTime && leftSeconds != shown_.timeLeft) {
        shown_.timeLeft = leftSeconds;
        txtBarrierProgressTime->setText(CountdownText(left));
    }
    // 1801 seconds left gives "-30m", while exactly 1800 gives "Finish", as one skip then covers
    // the rest.
    const int des = left > kSkipSeconds ? 1 : 0;
    if (txtBarrierProgressAD && des != shown_.adDes) {
        shown_.adDes = des;
        txtBarrierProgressAD->setText(des ? "-30m" : "Finish");
    }
    const bool adsLeft = SkipBarrierAction(*roomInfo).Query().ok();
    // -1 stands for "Watch ads". A countdown value is never negative, so the change between the
    // two texts is always noticed, even at zero seconds.
    const std::int64_t wait = adsLeft ? -1 : WholeSeconds(roomInfo->TsAD());
    if (txtBarrierAD && wait != shown_.adWait) {
        shown_.adWait = wait;
        txtBarrierAD->setText(adsLeft ? std::string("Watch ads") : CountdownText(roomInfo->TsAD()));
    }
    // Written on each call without a cache, so the bar can move between two changes of the text.
    if (imgBarrierProgressFill) imgBarrierProgressFill->fillAmount = roomInfo->fillBarrierTime;
}

// The caller passes its own slot of shown_, so the lock and the upgrade button keep separate
// marks. With no image the slot is left untouched.
void RoomUI::SetCostLook(engine::Image* image, bool affordable, int& shown) {
    const int look = affordable ? 1 : 0;
    if (!image || look == shown) return;
    shown = look;
    Util::SetSprite(image, affordable ? "btnCost" : "btnNone", "UI", false);
}

void RoomUI::RefreshUpgradeButton() {
    if (!roomInfo) return;
    // One query sets both the clickable state and the sprite, so the two cannot disagree.
    const bool can = UpgradeRoomAction(*roomInfo).Query().ok();
    if (btnUpgrade) btnUpgrade->interactable = can;
    SetCostLook(imgUpgrade, can, shown_.upgradeLook);
}

void RoomUI::RefreshLockView() {
    if (!roomInfo) return;
    // Only the look follows the query; the button itself is not disabled here, and a click is left
    // to UnlockRoomAction.
    SetCostLook(imgLock, UnlockRoomAction(*roomInfo).Query().ok(), shown_.lockLook);
    RefreshTeach();
}

void RoomUI::RefreshTeach() {
    if (!roomInfo) return;
    const TeachType teach = TeachMgr::Instance().CurTeachType();
    const int id = roomInfo->roomData->refGenerator->GeneratorID;
    const int level = roomInfo->roomData->GetUpgradeTime();
    bool upgradeHint = false;
    // The upgrade hint belongs to the first teaching room and needs an upgrade that is possible
    // now. A goal of zero or less gives no hint; with a goal of 10, level 9 still shows it and
    // level 10 hides it.
    if (id == RoomInfo::kFirstTeachRoom && UpgradeRoomAction(*roomInfo).Query()) {
        const int goal = TeachMgr::UpgradeGoal(teach);
        upgradeHint = goal > 0 && level < goal;
    }
    if (upgradeHint) SetTextIfChanged(txtTeachUpgrade, TeachMgr::HintText(teach));
    Util::SetExpandActive(teachUpgradeGO, upgradeHint);
    // All conditions must hold: an unlock step of the tutorial, a teaching room, the LOCK state
    // and an unlock that can be carried out at this moment.
    const bool unlockHint = (teach == TeachType::Unlock1 || teach == TeachType::Unlock2) && RoomInfo::IsTeachRoom(id) &&
                            roomInfo->State() == ROOM_STATE::LOCK && UnlockRoomAction(*roomInfo).Query().ok();
    if (unlockHint) SetTextIfChanged(txtTeachUnlock, TeachMgr::HintText(teach));
    Util::SetExpandActive(teachUnlockGO, unlockHint);
}

void RoomUI::RefreshRoomProgress() {
    if (!roomInfo) return;
    const RoomData& data = *roomInfo->roomData;
    const float cycle = data.GetCoinTime();
    // With a cycle of one second or less the bar stays full instead of flickering. This branch
    // also takes a cycle of zero, which keeps it out of the division below.
    const bool fast = cycle <= 1.f;
    if (fast) {
        if (imgIcomeFill && imgIcomeFill->fillAmount != 1.f) {
            imgIcomeFill->fillAmount = 1.f;
            Util::SetExpandActive(fillEffectGO, true);
        }
    } else {
        Util::SetExpandActive(fillEffectGO, false);
        // The share of the cycle that has passed: 1.5 s into a cycle of 6 s fills 0.25.
        if (imgIcomeFill) imgIcomeFill->fillAmount = roomInfo->productTime / cycle;
    }
    // Fast rooms show the rate with "/s", slower ones coinValue. Either text is formatted only
    // when the rate differs from the last one seen.
    if (data.goldPerSecond != goldPerSecond) {
        goldPerSecond = data.goldPerSecond;
        if (txtCoinValue)
            txtCoinValue->setText(fast ? ToolMgr::ACNum(goldPerSecond, false, 3) + "/s"
                                       : ToolMgr::ACNum(data.coinValue, false, 3));
    }
}

void RoomUI::RefreshRoomUpgrade() {
    if (!roomInfo) return;
    const RoomData& data = *roomInfo->roomData;
    if (txtUpgradePrice && roomInfo->upgradePrice != shown_.price) {
        shown_.price = roomInfo->upgradePrice;
        txtUpgradePrice->setText(ToolMgr::ACNum(roomInfo->upgradePrice, false, 3));
    }
    if (txtUpgradeTime && data.maxUpgrade != shown_.step) {
        shown_.step = data.maxUpgrade;
        txtUpgradeTime->setText(engine::Format("Upgrade x{0}", data.maxUpgrade));
    }
    const int level = data.GetUpgradeTime();
    if (txtUpgradeProcess && level != shown_.level) {
        shown_.level = level;
        txtUpgradeProcess->setText(std::to_string(level));
    }
    // Asked afresh on each call and not tied to the price or level marks around it.
    RefreshUpgradeButton();
    // Starts over every 100 levels: level 130 fills 0.3.
    if (processUpgrade) processUpgrade->fillAmount = static_cast<float>(level % 100) / 100.f;
    // Has its own mark because shown_.level moves only when txtUpgradeProcess exists; the
    // milestone must not depend on that label.
    if (level != shown_.milestoneLevel) {
        shown_.milestoneLevel = level;
        if (txtMilestone) txtMilestone->setText(MilestoneText(level));
        if (imgMilestone) imgMilestone->fillAmount = MilestoneFill(level);
    }
    // UpgradeLevel 2 lights entries 0 and 1 and hides the rest.
    for (size_t i = 0; i < starList.size(); ++i)
        Util::SetExpandActive(starList[i], static_cast<int>(i) < data.UpgradeLevel());
    RefreshTeach();
}

// Switches the fight image as a whole, no colour is changed. SetData sets the same image for a
// panel filled during an attack.
void RoomUI::SetFightFillColor(bool isFight) { Util::SetExpandActive(imgFight, isFight); }

// ---- tips -------------------------------------------------------------------------------

GameObject* RoomUI::ShowTip(const char* name, engine::Transform* anchor, std::string_view text) {
    // Returns nullptr when the anchor is missing or the pool hands out nothing. A RecycleGOProxy
    // on the tip takes the text in preference to a plain Text component.
    if (!anchor) return nullptr;
    GameObject* go = ObjectPool::Instance().Get(kTipPool, name, anchor, true);
    if (!go) return nullptr;
    if (auto* proxy = go->GetComponent<RecycleGOProxy>())
        proxy->SetData(std::string(text));
    else if (auto* label = go->GetComponent<engine::Text>())
        label->setText(std::string(text));
    return go;
}

void RoomUI::ShowAddGoldTip(std::string_view des) {
    std::string text = "+";
    text += des;
    ShowTip("txtAddGold", addGoldTR, text);
}

void RoomUI::ShowUpgradeTip(int addLevel, float boostMul) {
    // The ratio of two milestone multipliers is at most a few thousand; the percentage is
    // capped so that no ratio can make the conversion undefined.
    if (boostMul > 0.f)
        ShowTip("txtProfit", addProfitTR,
                engine::Format("+{0}% revenue", static_cast<int>(std::min(boostMul * 100.f, 1e9f))));
    ObjectPool& pool = ObjectPool::Instance();
    // While the button is held, each new level tip replaces the last one instead of piling up. The
    // pool may already have taken the old tip back or lent it to another panel, so it is recycled
    // only if it is still in use and still under this anchor.
    if (holdPurchase_ && lastLevelTip_ && !pool.IsFree(lastLevelTip_) && lastLevelTip_->transform().parent() == addLevelTR)
        pool.Recycle(lastLevelTip_, true);
    lastLevelTip_ = ShowTip("txtAddLevel", addLevelTR, engine::Format("Level +{0}", addLevel));
}

// ---- clicks -----------------------------------------------------------------------------

void RoomUI::OnBtnUpgradeClick() {
    if (!roomInfo) return;
    // True only while Execute runs, so just the tips shown from inside that call replace their
    // predecessor; a single click leaves earlier tips running.
    holdPurchase_ = btnUpgrade && btnUpgrade->repeats() > 0;
    const bool bought = UpgradeRoomAction(*roomInfo).Execute();
    holdPurchase_ = false;
    // A refused purchase plays no burst.
    if (!bought || !effectTR) return;
    // The click burst plays in the scene at the button's effect anchor.
    engine::Camera* cam = engine::Camera::main();
    auto* rect = effectTR->gameObject().GetComponent<engine::RectTransform>();
    engine::Rect px;
    // ScreenRect fills px, so its result must be checked before the centre is used.
    if (!cam || !rect || !engine::UiInput::Instance().ScreenRect(*rect, px)) return;
    const engine::Vec3 at = cam->ScreenToWorld(px.center(), engine::UiInput::Instance().screenSize());
    ParticleMgr::Instance().CreateParticle(ParticleType::Click, at);
}

void RoomUI::OnBtnUnlockClick() {
    // The result is ignored: whether the unlock goes through is decided by the action, not here.
    if (roomInfo) UnlockRoomAction(*roomInfo).Execute();
}

void RoomUI::OnBtnBarrierUnlockClick() {
    if (roomInfo) BuyBarrierAction(*roomInfo).Execute();
}

void RoomUI::OnBtnBarrierADClick() {
    if (!roomInfo) return;
    // The callback holds the room, not the panel, so the reward goes to the room the ad was
    // started for even if SetData has attached another one since. The RoomInfo must therefore
    // outlive the ad.
    RoomInfo* room = roomInfo;
    AdManager::Instance().ShowRewardAD(SkipBarrierAction::kPlacement, [room] { SkipBarrierAction(*room).Execute(); });
}

void RoomUI::OnBtnBarrierOpenClick() {
    if (roomInfo) OpenBarrierAction(*roomInfo).Execute();
}

}  // namespace warden
