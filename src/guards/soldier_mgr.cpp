// The roster: building the guards, the owned list and its order, handing out guards, and the
// messages of uprisings, offline time and world changes. The chest set is in soldier_chest.cpp.
#include "guards/soldier_mgr.h"

#include "economy/room_data.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/co_delegator.h"
#include "framework/local_save.h"
#include "framework/save_keys.h"
#include "framework/send.h"
#include "framework/tool_mgr.h"
#include "framework/window_mgr.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>
#include <limits>

namespace warden {

// Reads the saved settings, builds one SoldierInfo per table row, announces the roster and only
// then registers the handlers. Clear undoes just that last step: the guards and the lists stay as
// they are.
void SoldierMgr::Init() {
    chestRandom_.Seed(engine::Random::StreamSeed(kChestStreamOffset));
    sortTypeIndex_ = LocalSave::GetInt(save_keys::SOLDIER_SORTY_TYPE_KEY, 0);
    isFirstUnlockSoldier_ = LocalSave::GetBool(save_keys::IS_FIRST_UNLOCK_SOLDIER_KEY, true);
    soldierSortTypeList_ = {SoldierSortType::Rarity, SoldierSortType::Status, SoldierSortType::Level};
    // A saved index can lie outside the three sort types, for example 3 or -1. It is reset here in
    // memory only; the stored value changes with the next OnTryChangeSortType.
    if (sortTypeIndex_ < 0 || sortTypeIndex_ >= static_cast<int>(soldierSortTypeList_.size())) {
        engine::Log::Warning("SOLDIER_SORTY_TYPE " + std::to_string(sortTypeIndex_) + " out of range, reads as 0");
        sortTypeIndex_ = 0;
    }

    // Guards in table order (the map is keyed by id; the row number keeps the file's order).
    std::vector<const RefSoldier*> rows;
    rows.reserve(RefSoldier::cacheMap.size());
    for (const auto& [id, ref] : RefSoldier::cacheMap) rows.push_back(ref.get());
    std::stable_sort(rows.begin(), rows.end(), [](const RefSoldier* a, const RefSoldier* b) { return a->line < b->line; });
    for (const RefSoldier* ref : rows) {
        // storage_ owns the guards, while the map and the lists hold raw pointers. Each guard is a
        // separate heap object, so those pointers stay valid when storage_ grows.
        storage_.push_back(std::make_unique<SoldierInfo>(*ref));
        SoldierInfo* soldier = storage_.back().get();
        soldierInfoDic_[ref->SoldierID] = soldier;
        soldierInfoList_.push_back(soldier);
    }
    Send::SendMsg(SendType::AddSoldierInfoSuccess, IsWaitUseSoldier());
    InitMsg();
}

void SoldierMgr::Clear() { ClearMsg(); }

#define WARDEN_SOLDIER_MSGS(X)                          \
    X(SetChestData, OnSetChestData)                     \
    X(TryOpenChest, OnTryOpenChest)                     \
    X(TryRewardKey, OnTryRewardKey)                     \
    X(UnlockNewRoom, OnUnlockNewRoom)                   \
    X(EnemyHit, OnEnemyHit)                             \
    X(SoldierWin, OnSoldierWin)                         \
    X(AddFightSoldierReward, OnAddFightSoldierReward)   \
    X(AddSoldierOfflineExp, OnAddSoldierOfflineExp)     \
    X(WorldChange, OnWorldChange)                       \
    X(CreateNewWorldSoldier, OnCreateNewWorldSoldier)   \
    X(TryChangeSortType, OnTryChangeSortType)

void SoldierMgr::InitMsg() {
// Registering and unregistering expand the same list, so a handler added there gets both. The
// bound method and object must match in the two places.
#define X(id, fn) Send::RegisterMsg(SendType::id, BroadcastCallBack::Bind<&SoldierMgr::fn>(this));
    WARDEN_SOLDIER_MSGS(X)
#undef X
}

void SoldierMgr::ClearMsg() {
#define X(id, fn) Send::UnregisterMsg(SendType::id, BroadcastCallBack::Bind<&SoldierMgr::fn>(this));
    WARDEN_SOLDIER_MSGS(X)
#undef X
}
#undef WARDEN_SOLDIER_MSGS

void SoldierMgr::Update() {
    for (SoldierInfo* soldier : soldierInfoList_) soldier->Update();
}

void SoldierMgr::SetIsFirstUnlockSoldier(bool v) {
    isFirstUnlockSoldier_ = v;
    LocalSave::SetBool(save_keys::IS_FIRST_UNLOCK_SOLDIER_KEY, v);
}

// --- owned list -----------------------------------------------------------------------------

void SoldierMgr::AddToUseList(SoldierInfo* soldier) {
    // A guard already in the list is skipped, so repeated calls for the same guard are harmless
    // and it gets experience once per reward.
    if (std::find(soldierUseInfoList_.begin(), soldierUseInfoList_.end(), soldier) == soldierUseInfoList_.end())
        soldierUseInfoList_.push_back(soldier);
}

SoldierInfo* SoldierMgr::Find(int soldierID) const {
    auto it = soldierInfoDic_.find(soldierID);
    return it == soldierInfoDic_.end() ? nullptr : it->second;
}

// Sorts the live list in place on every call and returns a reference to it, not a copy. A later
// Sort or a new guard changes what the caller holds, so don't call this while walking the list.
std::vector<SoldierInfo*>& SoldierMgr::GetSoldierUseList() {
    Sort(GetCurSortType());
    return soldierUseInfoList_;
}

SoldierSortType SoldierMgr::GetCurSortType() const {
    // Before Init the type list is empty, so even index 0 is out of range and Rarity is the
    // answer.
    if (sortTypeIndex_ < 0 || sortTypeIndex_ >= static_cast<int>(soldierSortTypeList_.size()))
        return SoldierSortType::Rarity;
    return soldierSortTypeList_[static_cast<size_t>(sortTypeIndex_)];
}

// True while at least one owned guard is in the Unlock state. AddSoldierInfoSuccess carries this
// value to its listeners.
bool SoldierMgr::IsWaitUseSoldier() const {
    return std::any_of(soldierUseInfoList_.begin(), soldierUseInfoList_.end(),
                       [](const SoldierInfo* s) { return s->soldierState == SoldierState::Unlock; });
}

void SoldierMgr::Sort(SoldierSortType type) {
    // The tie-break for Rarity and Status puts the higher id first. With stars and ids (3, 5), (3,
    // 9) and (4, 2), Rarity gives ids 2, 9, 5.
    auto byId = [](const SoldierInfo* a, const SoldierInfo* b) { return a->SoldierID() > b->SoldierID(); };
    switch (type) {
        case SoldierSortType::Rarity:
            std::sort(soldierUseInfoList_.begin(), soldierUseInfoList_.end(), [&](const SoldierInfo* a, const SoldierInfo* b) {
                const int sa = a->CurRefSoldier->StarLevel;
                const int sb = b->CurRefSoldier->StarLevel;
                return sa != sb ? sa > sb : byId(a, b);
            });
            break;
        case SoldierSortType::Status:
            std::sort(soldierUseInfoList_.begin(), soldierUseInfoList_.end(), [&](const SoldierInfo* a, const SoldierInfo* b) {
                const bool ua = a->soldierState == SoldierState::Use;
                const bool ub = b->soldierState == SoldierState::Use;
                // When just one of the two is in use, that one goes first; otherwise the ids
                // decide.
                return ua != ub ? ua : byId(a, b);
            });
            break;
        case SoldierSortType::Level:
            std::sort(soldierUseInfoList_.begin(), soldierUseInfoList_.end(), [](const SoldierInfo* a, const SoldierInfo* b) {
                // Experience is compared only within the same level, so level 5 with 0 experience
                // stands before level 4 with 900.
                if (a->SoldierLevel() != b->SoldierLevel()) return a->SoldierLevel() > b->SoldierLevel();
                return a->SoldierExp() > b->SoldierExp();
            });
            break;
    }
}

// --- handing out guards -------------------------------------------------------------------

void SoldierMgr::AddNewSoldierInfo(SoldierInfo* soldier) {
    if (soldier == nullptr) return;
    if (soldier->IsSoldierUnlock()) {
        soldier->AddExp(1);
    } else {
        soldier->SetIsSoldierUnlock(true);
        soldier->RefreshState();
        // Filled in before OpenWindow, because the window reads the request while it is being
        // built.
        lastDetailRequest = SoldierDetailRequest{soldier, nullptr, true, "New Guard!"};
        WindowMgr::Instance().OpenWindow("SoldierDataWindow");
    }
    Send::SendMsg(SendType::AddSoldierInfoSuccess, IsWaitUseSoldier());
}

// The first reward ever is fixed: the guard of the first table row, whatever isBoss says. Each
// later one is drawn by GetRandomSoldier.
SoldierInfo* SoldierMgr::GetRewardSoldierInfo(bool isBoss) {
    if (isFirstUnlockSoldier_) {
        // Cleared and saved before the message goes out, so listeners already see the first guard
        // as handed out. GetRandomSoldier returns null as long as this flag is set.
        SetIsFirstUnlockSoldier(false);
        Send::SendMsg(SendType::FirstSoldierReward);
        return soldierInfoList_.empty() ? nullptr : soldierInfoList_.front();
    }
    return GetRandomSoldier(isBoss);
}

SoldierInfo* SoldierMgr::GetRandomSoldier(bool isBoss) {
    if (isFirstUnlockSoldier_) return nullptr;
    const int n = RoomMgr::Instance().GetUnlockRoomCount();
    // The same uprising level always yields the same draw sequence.
    engine::Random::Seed(static_cast<std::uint64_t>(EnemyMgr::Instance().EnemyAttackLevel()));
    // A boss brings a new guard while fewer guards are owned than rooms are unlocked: with 3
    // guards and 5 rooms it does, with 5 and 5 the draw falls to the owned guards below.
    if (isBoss && static_cast<int>(soldierUseInfoList_.size()) < n) return GetNewSoldier();
    std::vector<SoldierInfo*>& candidates = drawCandidates_;
    candidates.clear();
    std::vector<int>& weights = drawWeights_;
    weights.clear();
    for (SoldierInfo* s : soldierUseInfoList_) {
        // Guards at their top level are left out of the draw, and the others are weighted by their
        // table Weight.
        if (s->SoldierLevel() >= s->CurRefSoldier->MaxLevel) continue;
        candidates.push_back(s);
        weights.push_back(s->CurRefSoldier->Weight);
    }
    // With every owned guard at the top level, the first of the list in its current order is
    // returned; with none owned, null.
    if (candidates.empty()) return soldierUseInfoList_.empty() ? nullptr : soldierUseInfoList_.front();
    return ToolMgr::RandomWithWeight(candidates, weights);
}

// Draws by weight among the guards not yet unlocked. It fills the same scratch vectors as
// GetRandomSoldier, which is why that method calls it before touching them.
SoldierInfo* SoldierMgr::GetNewSoldier() {
    std::vector<SoldierInfo*>& candidates = drawCandidates_;
    candidates.clear();
    std::vector<int>& weights = drawWeights_;
    weights.clear();
    for (SoldierInfo* s : soldierInfoList_) {
        if (s->IsSoldierUnlock()) continue;
        candidates.push_back(s);
        weights.push_back(s->CurRefSoldier->Weight);
    }
    // Passing false skips the boss branch that leads here, so the two methods cannot call each
    // other without end.
    if (candidates.empty()) return GetRandomSoldier(false);
    return ToolMgr::RandomWithWeight(candidates, weights);
}

// --- messages -----------------------------------------------------------------------------

void SoldierMgr::OnUnlockNewRoom(MsgArgs args) {
    auto* room = Arg<RoomInfo*>(args, 0);
    if (!isFirstUnlockSoldier_ || room == nullptr || room->roomData == nullptr || room->roomData->refGenerator == nullptr)
        return;
    // Index 4 is the first that counts, since the test is Index > 3. Handing out the guard clears
    // the first-unlock flag, so later rooms leave at the check above.
    if (room->roomData->refGenerator->Index > FLOOR_UNLOCK_ID - 1) AddNewSoldierInfo(GetRewardSoldierInfo(false));
}

void SoldierMgr::OnEnemyHit(MsgArgs args) {
    auto* enemy = Arg<EnemyInfo*>(args, 0);
    auto* soldier = Arg<SoldierInfo*>(args, 1);
    if (enemy != nullptr && soldier != nullptr) soldier->BeATK(enemy->GetDamage());
}

void SoldierMgr::OnSoldierWin(MsgArgs) {
    // Forgets the guard of an earlier win; OnAddFightSoldierReward sets it again if this win
    // brings a card.
    newSoldierInfo = nullptr;
    for (SoldierInfo* s : soldierUseInfoList_) {
        // Only running and attacking guards go back to Idle. Death is kept, because the refill
        // below depends on it.
        if (s->fightState == FightState::Run || s->fightState == FightState::Attack) s->fightState = FightState::Idle;
    }
    // The refill and the win window come one second later, and fightState is read at that moment,
    // not now.
    CoDelegator::Instance().Delay(1.f, [this] {
        for (SoldierInfo* s : soldierUseInfoList_) {
            if (s->fightState != FightState::Death) s->RefillBlood();
        }
        WindowMgr::Instance().OpenWindow("FightWinWindow");
    });
}

void SoldierMgr::OnAddFightSoldierReward(MsgArgs args) {
    const int exp = Arg<std::int32_t>(args, 0);
    const bool card = Arg<bool>(args, 1);
    if (card) {
        // The card is handled before the experience, so a guard unlocked by it is in the owned
        // list in time to get its share.
        newSoldierInfo = GetRewardSoldierInfo(true);
        if (newSoldierInfo != nullptr) AddNewSoldierInfo(newSoldierInfo);
    }
    Sort(GetCurSortType());
    // Every owned guard gets the full amount; it is not divided among them. Walking by index stays
    // valid even if the list grows during a call, which would break iterators.
    for (size_t i = 0; i < soldierUseInfoList_.size(); ++i) soldierUseInfoList_[i]->AddExp(exp);
}

void SoldierMgr::OnAddSoldierOfflineExp(MsgArgs args) {
    const std::int64_t raw = Arg<std::int64_t>(args, 0);
    // Limited before the cast to int, so a long absence cannot wrap to a negative time: 3000000000
    // seconds become 2147483647, and -5 becomes 0.
    const int seconds = static_cast<int>(std::clamp<std::int64_t>(raw, 0, std::numeric_limits<std::int32_t>::max()));
    for (size_t i = 0; i < soldierUseInfoList_.size(); ++i) soldierUseInfoList_[i]->GainExpOffline(seconds);
}

// Refills all owned guards whatever their fightState, unlike the refill after a win, which leaves
// out the dead.
void SoldierMgr::OnWorldChange(MsgArgs) {
    for (SoldierInfo* s : soldierUseInfoList_) s->RefillBlood();
}

void SoldierMgr::OnCreateNewWorldSoldier(MsgArgs) {
    for (size_t i = 0; i < soldierUseInfoList_.size(); ++i) soldierUseInfoList_[i]->WorldChangeCheck();
}

void SoldierMgr::OnTryChangeSortType(MsgArgs) {
    // Steps 0, 1, 2 and back to 0. The new index is in place and saved before SortTypeChange is
    // sent, so a listener that calls GetSoldierUseList gets the new order.
    ++sortTypeIndex_;
    if (sortTypeIndex_ >= static_cast<int>(soldierSortTypeList_.size())) sortTypeIndex_ = 0;
    LocalSave::SetInt(save_keys::SOLDIER_SORTY_TYPE_KEY, sortTypeIndex_);
    Send::SendMsg(SendType::SortTypeChange);
}

}  // namespace warden
