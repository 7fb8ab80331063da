/*
 * Builds and owns the rooms of all worlds, steps them each frame and passes bus messages on to
 * them. Init creates one RoomData and one RoomInfo per reference record and groups the rooms by
 * world; a pointer to the shown world's list then serves repricing and most queries. Production,
 * countdowns, saving and income sums cover every world. Init must run before the queries, as they
 * dereference that pointer, and Clear ends the subscriptions.
 */
#include "economy/room_mgr.h"

#include "economy/battle_mgr.h"
#include "economy/world_state.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/send.h"

#include <string>

namespace warden {

void RoomMgr::Init() {
    // Loaded first because SetSoliderUnlock below returns early when the flag is already set.
    m_isUnlockSolider = LocalSave::GetBool(IS_UNLOCK_SOLDIER, false);
    for (const auto& [id, ref] : RefGenerator::cacheMap) {
        // The data comes first because RoomInfo keeps a raw pointer to it. Both are held by
        // unique_ptr, so their addresses stay valid while the vectors grow.
        roomDatas_.push_back(std::make_unique<RoomData>(*ref));
        rooms_.push_back(std::make_unique<RoomInfo>(roomDatas_.back().get()));
        // Each list keeps the iteration order of cacheMap; position look-ups, front() and the
        // backward search in GetCanFightFloor depend on it.
        roomInfoDic[ref->WorldID].push_back(rooms_.back().get());
    }
    // The world is selected before guards are checked, since that check counts the rooms of the
    // shown list. Handlers are registered last, when everything they touch exists.
    SelectCurrentWorld();
    SetSoliderUnlock();
    InitMsg();
}

// Ends the subscriptions but keeps the rooms.
void RoomMgr::Clear() { ClearMsg(); }

void RoomMgr::InitMsg() {
    Send::RegisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&RoomMgr::OnSaveData>(this));
    Send::RegisterMsg(SendType::OpenBoost, BroadcastCallBack::Bind<&RoomMgr::OnOpenBoost>(this));
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Bind<&RoomMgr::OnGoldChange>(this));
    Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Bind<&RoomMgr::OnWorldChange>(this));
    Send::RegisterMsg(SendType::UnlockNewRoom, BroadcastCallBack::Bind<&RoomMgr::OnUnlockNewRoom>(this));
    Send::RegisterMsg(SendType::UpgradeTypeChange, BroadcastCallBack::Bind<&RoomMgr::OnUpgradeTypeChange>(this));
}

// Mirrors InitMsg: a message added there needs its counterpart here, or the bus keeps a callback
// to this object.
void RoomMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&RoomMgr::OnSaveData>(this));
    Send::UnregisterMsg(SendType::OpenBoost, BroadcastCallBack::Bind<&RoomMgr::OnOpenBoost>(this));
    Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack::Bind<&RoomMgr::OnGoldChange>(this));
    Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Bind<&RoomMgr::OnWorldChange>(this));
    Send::UnregisterMsg(SendType::UnlockNewRoom, BroadcastCallBack::Bind<&RoomMgr::OnUnlockNewRoom>(this));
    Send::UnregisterMsg(SendType::UpgradeTypeChange, BroadcastCallBack::Bind<&RoomMgr::OnUpgradeTypeChange>(this));
}

void RoomMgr::SelectCurrentWorld() {
    const int world = WorldState::Instance().WorldID();
    auto it = roomInfoDic.find(world);
    if (it == roomInfoDic.end()) {
        // The previously selected list stays in use when the world has no rooms.
        engine::Log::Error("RoomInfo not contains key: " + std::to_string(world));
        return;
    }
    currentRoomInfoList_ = &it->second;
    RepriceCurrent();
}

// Rooms of other worlds keep their old price until their world is selected, which calls this
// again.
void RoomMgr::RepriceCurrent() {
    for (RoomInfo* room : *currentRoomInfoList_) room->UpgradeTypeChange();
}

void RoomMgr::Update() {
    // Runs before the rooms are stepped, so the end of a boost is announced ahead of this frame's
    // production.
    if (boostOpen_) {
        boostTime += engine::Time::deltaTime();
        if (boostTime >= MAX_BOOST_TIME) {
            boostOpen_ = false;
            boostTime = 0.f;
            Send::SendMsg(SendType::SpeedBoostOpen, false);
        }
    }
    // Every world produces and counts down, shown or not.
    for (auto& [world, list] : roomInfoDic) {
        for (RoomInfo* room : list) {
            room->ProductStep();
            room->BarrierStep();
        }
    }
}

// Rooms still in LOCK are skipped; their state was already stored when it was set.
void RoomMgr::OnSaveData(MsgArgs) {
    for (auto& [world, list] : roomInfoDic)
        for (RoomInfo* room : list)
            if (room->State() != ROOM_STATE::LOCK) room->SaveData();
}

void RoomMgr::OnOpenBoost(MsgArgs) {
    // Opening a boost while one runs restarts the full time and does not add to it.
    boostTime = 0.f;
    boostOpen_ = true;
    Send::SendMsg(SendType::SpeedBoostOpen, true);
}

void RoomMgr::OnGoldChange(MsgArgs) {
    // Only the MAX step's price depends on the balance.
    if (BattleMgr::Instance().UpgradeType() == UPGRADE_TYPE::MAX) RepriceCurrent();
}

// Reads the new id from WorldState, which must already hold it when the message is sent.
void RoomMgr::OnWorldChange(MsgArgs) { SelectCurrentWorld(); }

void RoomMgr::OnUnlockNewRoom(MsgArgs args) {
    RoomInfo* unlocked = Arg<RoomInfo*>(args, 0);
    if (!unlocked) return;
    // Looks in the unlocked room's own world, which need not be the shown one.
    auto it = roomInfoDic.find(unlocked->roomData->refGenerator->WorldID);
    if (it == roomInfoDic.end()) return;
    const int roomID = unlocked->roomData->roomIndex;
    // Unlocking room 3 reaches room 4 alone; after the last room of a world nothing matches.
    for (RoomInfo* room : it->second)
        if (room->roomData->roomIndex == roomID + 1) room->OnUnlockRoomOther(roomID);
}

void RoomMgr::OnUpgradeTypeChange(MsgArgs) { RepriceCurrent(); }

// ---- queries over the shown world ------------------------------------------------------

bool RoomMgr::IsCurrentRoomUnlock() const {
    // The empty test must come first, as front() on an empty vector is undefined.
    return !currentRoomInfoList_->empty() && currentRoomInfoList_->front()->IsUnlocked();
}

// Stops at the first locked room; an empty list yields true.
bool RoomMgr::IsCurrentRoomAllUnlock() const {
    for (const RoomInfo* room : *currentRoomInfoList_)
        if (!room->IsUnlocked()) return false;
    return true;
}

int RoomMgr::GetUnlockRoomCount() const {
    int count = 0;
    for (const RoomInfo* room : *currentRoomInfoList_)
        if (room->IsUnlocked()) ++count;
    return count;
}

bool RoomMgr::IsRewardSoldier() const { return GetUnlockRoomCount() >= rewardRoomLevel; }

void RoomMgr::SetSoliderUnlock() {
    // Once set, the flag stays: moving to a world with fewer unlocked rooms does not take guards
    // away again.
    if (m_isUnlockSolider) return;
    SetIsUnlcokSolider(GetUnlockRoomCount() >= rewardRoomLevel);
}

void RoomMgr::SetIsUnlcokSolider(bool value) {
    m_isUnlockSolider = value;
    LocalSave::SetBool(IS_UNLOCK_SOLDIER, value);
}

std::vector<SoldierInfo*> RoomMgr::GetCurrentRoomSoldiers() const {
    std::vector<SoldierInfo*> soldiers;
    // Rooms without a guard add no entry, so positions in the result do not match room positions.
    for (const RoomInfo* room : *currentRoomInfoList_)
        if (room->UseSoldierInfo()) soldiers.push_back(room->UseSoldierInfo());
    return soldiers;
}

// Compares addresses, not contents, and returns null for data belonging to a world that is not
// shown.
RoomInfo* RoomMgr::GetRoomInfoFormData(const RoomData* data) const {
    for (RoomInfo* room : *currentRoomInfoList_)
        if (room->roomData == data) return room;
    return nullptr;
}

RoomInfo* RoomMgr::GetRoomInfoFormID(int worldID, int position) const {
    auto it = roomInfoDic.find(worldID);
    // Positions count from 1: in a list of 10, both 0 and 11 give null. The range is checked
    // before the cast to an unsigned index.
    if (it == roomInfoDic.end() || position < 1 || position > static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<size_t>(position - 1)];
}

RoomInfo* RoomMgr::GetCanFightFloor(const RoomInfo* fightInfo) const {
    // Only reads: the search changes no room, so it walks the list itself.
    const std::vector<RoomInfo*>& rooms = *currentRoomInfoList_;
    // Goes from the last room back, so the furthest suitable room is taken.
    for (auto it = rooms.rbegin(); it != rooms.rend(); ++it) {
        RoomInfo* room = *it;
        const ROOM_STATE s = room->State();
        if (s <= ROOM_STATE::CLOSE || s == ROOM_STATE::FIGHT || s == ROOM_STATE::FAIL) continue;
        // With a room of Index 5 given, rooms from 6 on are passed over and the search continues
        // downwards; null lifts this limit.
        if (fightInfo && room->roomData->refGenerator->Index > fightInfo->roomData->refGenerator->Index) continue;
        return room;
    }
    return nullptr;
}

// Whole seconds left, cut and not rounded: 59.7 gives 59. After a boost has run out boostTime is
// 0, so this returns the full length.
int RoomMgr::GetBoostTime() const { return static_cast<int>(MAX_BOOST_TIME - boostTime); }

// ---- income over every world (unlocked rooms only, boost not included) -----------------

double RoomMgr::GetPerSecond() const {
    double sum = 0.0;
    for (const auto& [world, list] : roomInfoDic)
        for (const RoomInfo* room : list)
            if (room->IsUnlocked()) sum += room->roomData->GetPerSecond();
    return sum;
}

// RoomData halves each room's income, so rooms earning 100 and 60 per second add up to 80.
double RoomMgr::GetPerSecondOffline() const {
    double sum = 0.0;
    for (const auto& [world, list] : roomInfoDic)
        for (const RoomInfo* room : list)
            if (room->IsUnlocked()) sum += room->roomData->GetPerSecondOffline();
    return sum;
}

// `mul` acts as a number of seconds: 40 gold per second with 30 gives 1200.
double RoomMgr::GetSecondRewardGold(float mul) const { return GetPerSecond() * static_cast<double>(mul); }

// Covers the shown world and posts a message for each room that was fighting, unlike DropFights.
void RoomMgr::ResetRoom() {
    for (RoomInfo* room : *currentRoomInfoList_) room->ResetFight();
}

// Takes the world by id because it may no longer be the shown one; an unknown id does nothing.
void RoomMgr::DropFights(int worldID) {
    const auto it = roomInfoDic.find(worldID);
    if (it == roomInfoDic.end()) return;
    for (RoomInfo* room : it->second) room->DropFight();
}

}  // namespace warden
