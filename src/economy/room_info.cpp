/*
 * Runs the life of one room: it loads the saved state, produces gold each frame, counts the
 * barrier down against the wall clock, and takes payment for barrier, unlock and upgrades. Prices
 * come from RoomData and gold goes through CurrencyMgr. A room with a barrier time moves from LOCK
 * through UNLOCKING to CLOSE once its barrier is opened, and buying it makes it NORMAL; without a
 * barrier time it is bought straight from LOCK. State changes made through the setters are posted
 * and saved, while the fight methods write m_state directly and leave the save alone.
 */
#include "economy/room_info.h"

#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "economy/world_state.h"
#include "engine/core/dotnet_format.h"
#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/player_notices.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "framework/tool_mgr.h"
#include "services/ad_manager.h"
#include "services/sdk_bundle.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <string>

namespace warden {
namespace {

// Clock values are integer microseconds, so adding or subtracting whole seconds stays exact.
constexpr engine::UtcMicros kMicrosPerSecond = 1'000'000;
// One skip takes 1800 seconds off the barrier countdown.
constexpr int kSkipSeconds = 30 * 60;

engine::UtcMicros Now() { return engine::Clock::NowUtc(); }
// Positive while `to` is still ahead and zero or negative once it has passed, which is how callers
// detect an expired countdown.
double SecondsBetween(engine::UtcMicros from, engine::UtcMicros to) {
    return static_cast<double>(to - from) / static_cast<double>(kMicrosPerSecond);
}
engine::UtcMicros Seconds(std::int64_t s) { return s * kMicrosPerSecond; }

// A price the balance can pay: finite, not negative (-1 marks a broken range) and covered.
bool IsAffordable(double price, double gold) { return std::isfinite(price) && price >= 0.0 && price <= gold; }

}  // namespace

// Needs a non-null data whose refGenerator is set. State is assigned to the members directly
// instead of through the setters, so loading posts no messages and does not write the states back.
RoomInfo::RoomInfo(RoomData* data) : roomData(data) {
    const RefGenerator& ref = *roomData->refGenerator;
    adsTimeRemain = RoomData::GetTimeReset();
    // Zero-based, and part of every save key, so it must be set before the first GetSaveKey call
    // below.
    index = ref.Index - 1;

    const int state = LocalSave::GetInt(GetSaveKey(ROOM_STATE_KEY), static_cast<int>(ROOM_STATE::LOCK));
    if (state >= static_cast<int>(ROOM_STATE::LOCK) && state <= static_cast<int>(ROOM_STATE::NORMAL)) {
        m_state = static_cast<ROOM_STATE>(state);
    } else {
        // Only the four states up to NORMAL are ever stored; any other unlocked state still
        // means the player owns the room.
        const bool unlocked = state > static_cast<int>(ROOM_STATE::NORMAL) && state <= static_cast<int>(ROOM_STATE::MAX);
        // A stored 7 (FIGHT) becomes NORMAL, while 11 or -1 becomes LOCK.
        m_state = unlocked ? ROOM_STATE::NORMAL : ROOM_STATE::LOCK;
        engine::Log::Warning(GetSaveKey(ROOM_STATE_KEY) + " holds " + std::to_string(state) + ", not a room state; reading it as " +
                             (unlocked ? "NORMAL" : "LOCK"));
    }
    const int barrier = LocalSave::GetInt(GetSaveKey(BARRIER_STATE_KEY), static_cast<int>(BARRIER_STATE::LOCK));
    if (barrier >= static_cast<int>(BARRIER_STATE::LOCK) && barrier <= static_cast<int>(BARRIER_STATE::OPEN)) {
        m_barrierState = static_cast<BARRIER_STATE>(barrier);
    } else {
        // m_barrierState keeps its initial LOCK here.
        engine::Log::Warning(GetSaveKey(BARRIER_STATE_KEY) + " holds " + std::to_string(barrier) +
                             ", not a barrier state; reading it as LOCK");
    }
    m_adsTime = LocalSave::GetString(GetSaveKey(ADS_TIME));
    m_adsCount = LocalSave::GetInt(GetSaveKey(ADS_COUNT), 0);
    // Needs both the count and the end text loaded above; with fewer than four skips used it does
    // nothing.
    CheckAdsCoolDown();

    timeUnlock = roomData->GetUnlockTime();
    if (m_state == ROOM_STATE::UNLOCKING) {
        const engine::UtcMicros now = Now();
        // The full countdown is the fallback when no end was stored. A stored end replaces it, so
        // time spent with the game closed counts towards the barrier.
        timeStart = now + Seconds(timeUnlock);
        if (auto text = LocalSave::GetString(GetSaveKey(BARRIER_TIME_START))) {
            if (!engine::ParseLocalDateTime(*text, timeStart)) {
                engine::Log::Warning(GetSaveKey(BARRIER_TIME_START) + " holds \"" + *text +
                                     "\", not a date-time; the barrier counts down from the start");
            }
        }
    }
}

std::string RoomInfo::GetSaveKey(const char* key) const { return LocalSave::Key(key, index); }

// Listeners run before the value is stored, so they must read State() and not the save. Setting
// the same state again still posts, and makes lastState equal to the current state.
void RoomInfo::SetState(ROOM_STATE state) {
    lastState = m_state;
    m_state = state;
    Send::SendMsg(SendType::RoomStateChange, this);
    LocalSave::SetInt(GetSaveKey(ROOM_STATE_KEY), static_cast<int>(state));
}

void RoomInfo::SetBarrierState(BARRIER_STATE state) {
    m_barrierState = state;
    Send::SendMsg(SendType::BarrierStateChange, this);
    LocalSave::SetInt(GetSaveKey(BARRIER_STATE_KEY), static_cast<int>(state));
}

// Saved at once, so a restart does not give used skips back.
void RoomInfo::SetAdsCount(int count) {
    m_adsCount = count;
    LocalSave::SetInt(GetSaveKey(ADS_COUNT), count);
}

// ---- per frame -------------------------------------------------------------------------

void RoomInfo::Update() {
    ProductStep();
    BarrierStep();
}

void RoomInfo::ProductStep() {
    // A room in FIGHT or FAIL pauses here with its productTime kept, and goes on from there once
    // it is NORMAL again.
    if (m_state != ROOM_STATE::NORMAL) return;
    const float c = roomData->coinTime;
    productTime += engine::Time::deltaTime();
    Send::SendMsg(SendType::RoomProductTimeChange, this);
    if (productTime < c) return;
    // Cycles longer than one second pay coinValue per cycle; at one second or less the payout is
    // goldPerSecond. With the boost open, a coinValue of 50 pays 100.
    double payout = c > 1.f ? roomData->coinValue : roomData->goldPerSecond;
    if (RoomMgr::Instance().BoostOpen()) payout *= 2.0;
    CurrencyMgr::Instance().AddCoin(payout);
    // Rooms of worlds not shown also produce, so the tip is limited to the shown world. Short
    // cycles get none, as they would raise one every second or faster.
    if (c > 1.f && roomData->refGenerator->WorldID == WorldState::Instance().WorldID())
        Send::SendMsg(SendType::CreateAddGoldTip, this, ToolMgr::ACNum(payout, false, 3));
    // The next cycle starts from zero: a 4 second cycle that ends at 4.02 does not carry the 0.02
    // over. At most one payout is made per call.
    productTime = 0.f;
}

// Delta time only paces the refresh to about once per second. The time left is measured from the
// clock, so slow frames add no drift to the countdown.
void RoomInfo::BarrierStep() {
    if (m_barrierState != BARRIER_STATE::UNLOCKING) return;
    curBarrierTime += engine::Time::deltaTime();
    if (curBarrierTime < 1.f) return;
    curBarrierTime = 0.f;
    tsStart = SecondsBetween(Now(), timeStart);
    UpdateBarrierProgress();
    Send::SendMsg(SendType::RoomBarrierTimeChange, this);
}

void RoomInfo::UpdateBarrierProgress() {
    // The share still to wait, so it falls from 1 to 0: with timeUnlock 3600 and tsStart 900 it is
    // 0.25. The test avoids a division by zero for rooms without a barrier time.
    fillBarrierTime = timeUnlock > 0 ? static_cast<float>(tsStart / timeUnlock) : 0.f;
    // Leaving UNLOCKING also stops BarrierStep, so WAIT_OPEN is not posted again every second.
    if (tsStart <= 0.0) SetBarrierState(BARRIER_STATE::WAIT_OPEN);
    tsAD = SecondsBetween(Now(), timeVideo);
    // Both tests are needed: before the fourth skip timeVideo may still be 0, which makes tsAD
    // strongly negative although no cool-down has run.
    if (m_adsCount >= RoomData::GetLimitedAdsUse() && tsAD <= 0.0) SetAdsCount(0);
}

// ---- barrier ---------------------------------------------------------------------------

engine::UtcMicros RoomInfo::GetTimeAds() const {
    // With adsTimeRemain at 10800 the cool-down can end at most three hours from now; a stored end
    // five hours ahead is cut to three.
    const engine::UtcMicros latest = Now() + Seconds(adsTimeRemain);
    if (!m_adsTime) return latest;
    engine::UtcMicros end = latest;
    if (!engine::ParseLocalDateTime(*m_adsTime, end)) {
        engine::Log::Warning(GetSaveKey(ADS_TIME) + " holds \"" + *m_adsTime +
                             "\", not a date-time; the cool-down runs its full length");
        return latest;
    }
    // A clock set back must not stretch the cool-down beyond its length.
    return std::min(end, latest);
}

void RoomInfo::CheckAdsCoolDown() {
    if (m_adsCount < RoomData::GetLimitedAdsUse()) return;
    timeVideo = GetTimeAds();
    // The text is rebuilt from the limited end, so m_adsTime, timeVideo and the save agree.
    m_adsTime = engine::FormatLocalDateTime(timeVideo);
    StoreAdsTime();
}

// Both moments are written as soon as they change: a game killed before its next save-all
// must neither restart a paid countdown nor forget a cool-down.
void RoomInfo::StoreBarrierEnd() {
    LocalSave::SetString(GetSaveKey(BARRIER_TIME_START), engine::FormatLocalDateTime(timeStart));
}

void RoomInfo::StoreAdsTime() {
    if (m_adsTime) LocalSave::SetString(GetSaveKey(ADS_TIME), *m_adsTime);
}

bool RoomInfo::IsCanUnlockBarrier() const {
    return m_barrierState == BARRIER_STATE::LOCK && IsAffordable(roomData->UnlockBarrierCost(), CurrencyMgr::Instance().Gold());
}

// Does nothing, and shows no tip, when the barrier is not LOCK or the gold falls short.
void RoomInfo::TryUnlockBarrier() {
    if (!IsCanUnlockBarrier()) return;
    const double cost = roomData->UnlockBarrierCost();
    CurrencyMgr::Instance().MinusCoin(cost);
    const engine::UtcMicros now = Now();
    // The end, time left and fill are set before SetBarrierState, so listeners of its message
    // already find the new countdown.
    timeStart = now + Seconds(timeUnlock);
    tsStart = SecondsBetween(now, timeStart);
    fillBarrierTime = timeUnlock > 0 ? static_cast<float>(tsStart / timeUnlock) : 0.f;
    StoreBarrierEnd();
    SetBarrierState(BARRIER_STATE::UNLOCKING);
}

// The argument is not read. Counts 0 to 3 pass the test, which gives four skips before the
// cool-down.
void RoomInfo::TrySkipBarrier(bool) {
    if (m_adsCount > RoomData::GetLimitedAdsUse() - 1) return;
    timeStart -= Seconds(kSkipSeconds);
    StoreBarrierEnd();
    SetAdsCount(m_adsCount + 1);
    // True right after the fourth skip. The new end text must be in place before CheckAdsCoolDown,
    // which derives timeVideo from it and would otherwise reuse the end of an earlier cool-down.
    if (m_adsCount > RoomData::GetLimitedAdsUse() - 1)
        m_adsTime = engine::FormatLocalDateTime(Now() + Seconds(adsTimeRemain));
    CheckAdsCoolDown();
    UpdateBarrierProgress();
    Send::SendMsg(SendType::RoomBarrierTimeChange, this);
}

void RoomInfo::TryOpenBarrier() {
    if (m_barrierState != BARRIER_STATE::WAIT_OPEN) return;
    SetBarrierState(BARRIER_STATE::OPEN);
    // Without this step the room could not be bought, since IsCanUnlock accepts LOCK and CLOSE but
    // not UNLOCKING.
    if (m_state == ROOM_STATE::UNLOCKING) SetState(ROOM_STATE::CLOSE);
}

// ---- unlocking -------------------------------------------------------------------------

bool RoomInfo::IsCanUnlock() const {
    return (m_state == ROOM_STATE::LOCK || m_state == ROOM_STATE::CLOSE) &&
           IsAffordable(roomData->UnlockRoomCost(), CurrencyMgr::Instance().Gold());
}

// Tests state and price separately, so that a wrong state is logged while missing gold is shown to
// the player.
void RoomInfo::TryUnlockRoom() {
    if (m_state != ROOM_STATE::LOCK && m_state != ROOM_STATE::CLOSE) {
        engine::Log::Warning("Room " + std::to_string(roomData->roomIndex) + " is already unlocked");
        return;
    }
    const double cost = roomData->UnlockRoomCost();
    if (!IsAffordable(cost, CurrencyMgr::Instance().Gold())) {
        PlayerNotices::ShowTip(NOT_ENOUGH_CASH);
        return;
    }
    CurrencyMgr::Instance().MinusCoin(cost);
    Unlock();
}

void RoomInfo::Unlock() {
    const RefGenerator& ref = *roomData->refGenerator;
    const TeachType teach = TeachMgr::Instance().CurTeachType();
    if ((teach == TeachType::Unlock1 || teach == TeachType::Unlock2) && IsTeachRoom(ref.GeneratorID))
        Send::SendMsg(SendType::NextTeach);
    if (ref.Index > 2) AdManager::Instance().ShowInterstitialAD();
    // UpgradeTypeChange skips rooms that are not unlocked, so the first upgrade price is set here,
    // before listeners of the state change can ask for it.
    upgradePrice = roomData->CalculateUpgradePrice();
    SetState(ROOM_STATE::NORMAL);
    // Must follow SetState: the guard unlock counts unlocked rooms, and this one counts only from
    // NORMAL on.
    RoomMgr::Instance().SetSoliderUnlock();
    // RoomMgr answers this message by preparing the next room of the same world.
    Send::SendMsg(SendType::UnlockNewRoom, this);
    SDKBundle::GameProductionEvent(WorldState::Instance().WorldID(), ref.NameIndex);
    if (ref.Index == 2) Send::SendMsg(SendType::ShowRate);
}

void RoomInfo::OnUnlockRoomOther(int roomID) {
    if (m_state > ROOM_STATE::CLOSE) return;
    // With no barrier time the room stays LOCK and can be bought directly. A room already in
    // UNLOCKING or CLOSE keeps its progress.
    if (m_state == ROOM_STATE::LOCK && timeUnlock > 0) SetState(ROOM_STATE::UNLOCKING);
    CheckShowRoom(roomID);
    Send::SendMsg(SendType::TryCreateNewRoom, this);
}

bool RoomInfo::IsShowRoom(int roomID) const {
    const auto& starts = RoomMgr::START_ROOM;
    // Starting rooms show regardless of roomID; a room with index 4 shows once roomID is 3 or
    // more.
    return std::find(starts.begin(), starts.end(), index) != starts.end() || roomID >= index - 1;
}

void RoomInfo::CheckShowRoom(int roomID) {
    if (IsShowRoom(roomID)) Send::SendMsg(SendType::ShowRoomUI, this);
}

// ---- upgrading -------------------------------------------------------------------------

bool RoomInfo::IsCanUpgradeRoom() const { return IsAffordable(upgradePrice, CurrencyMgr::Instance().Gold()); }

bool RoomInfo::UpgradeRoom() {
    // Read before paying, because the balance change can reprice the room under the MAX step and
    // alter maxUpgrade. If 12 levels were priced, 12 are added even when the remaining gold would
    // cover just one.
    const int levels = roomData->maxUpgrade;
    if (!IsAffordable(upgradePrice, CurrencyMgr::Instance().Gold())) {
        if (!std::isfinite(upgradePrice) || upgradePrice < 0.0)
            engine::Log::Warning("Room " + std::to_string(roomData->roomIndex) +
                                 " has no payable upgrade price: " + engine::FormatDefault(upgradePrice));
        PlayerNotices::ShowTip(NOT_ENOUGH_CASH);
        return false;
    }
    CurrencyMgr::Instance().MinusCoin(upgradePrice);
    roomData->Upgrade(levels);

    // Checked after Upgrade, so the purchase that reaches the goal advances the tutorial itself. A
    // goal of 0 or less never does.
    const int goal = TeachMgr::UpgradeGoal(TeachMgr::Instance().CurTeachType());
    const bool firstRoom = roomData->refGenerator->GeneratorID == kFirstTeachRoom;
    if (firstRoom && goal > 0 && roomData->GetUpgradeTime() >= goal) Send::SendMsg(SendType::NextTeach);

    // Re-priced at the new level whatever the step: the balance change of the payment came
    // before the levels were added, so a MAX price taken then would still be the old one.
    upgradePrice = roomData->CalculateUpgradePrice();
    Send::SendMsg(SendType::UpgradeRoomLevel, this);
    return true;
}

void RoomInfo::UpgradeTypeChange() {
    // Locked rooms are left out; Unlock prices them when they are bought.
    if (m_state <= ROOM_STATE::CLOSE) return;
    upgradePrice = roomData->CalculateUpgradePrice();
    Send::SendMsg(SendType::UpgradePriceChange, this);
}

// ---- queries ---------------------------------------------------------------------------

float RoomInfo::GetProductFill() const { return productTime / roomData->coinTime; }

std::string RoomInfo::GetPos() const {
    std::string pos;
    AppendPos(pos);
    return pos;
}

void RoomInfo::AppendPos(std::string& out) const {
    const RefGenerator& ref = *roomData->refGenerator;
    fmt::format_to(std::back_inserter(out), "{}-{}", ref.UpgradeValue, ref.Name);
}

// ---- fights ----------------------------------------------------------------------------

void RoomInfo::Defensed() {
    if (m_state == ROOM_STATE::FIGHT) return;
    // Not saved, so a game closed during a fight loads the state stored before it.
    m_state = ROOM_STATE::FIGHT;
    Send::SendMsg(SendType::RoomStartFight, this);
}

void RoomInfo::BeOccupied() {
    // Posts nothing; production stays stopped because ProductStep requires NORMAL.
    if (m_state != ROOM_STATE::FAIL) m_state = ROOM_STATE::FAIL;
}

void RoomInfo::ResetFight() {
    // Rooms outside a fight are left alone, so this can be called on a whole list and only those
    // in FIGHT or FAIL post the message.
    if (m_state != ROOM_STATE::FIGHT && m_state != ROOM_STATE::FAIL) return;
    m_state = ROOM_STATE::NORMAL;
    Send::SendMsg(SendType::RoomCompleteFight, this);
}

void RoomInfo::DropFight() {
    if (m_state == ROOM_STATE::FIGHT || m_state == ROOM_STATE::FAIL) m_state = ROOM_STATE::NORMAL;
}

// ---- saving ----------------------------------------------------------------------------

void RoomInfo::SaveData() {
    // States and the skip count are already saved when they change, which leaves the economy
    // numbers and the two moments.
    roomData->Save();
    StoreBarrierEnd();
    StoreAdsTime();
}

void RoomInfo::Reset() {
    roomData->Reset();
    // LOCK and UNLOCKING fall back to LOCK. A room that had reached CLOSE or beyond, such as a
    // NORMAL one, returns to CLOSE and can be bought again without waiting for a barrier.
    SetState(m_state < ROOM_STATE::CLOSE ? ROOM_STATE::LOCK : ROOM_STATE::CLOSE);
    SetBarrierState(BARRIER_STATE::LOCK);
}

}  // namespace warden
