/*
 * Answers chest commands from the counts SoldierMgr holds and carries them out by sending a
 * message. Nothing here changes those counts, so a true result means the request was sent.
 */
#include "actions/chest_actions.h"

#include "framework/send.h"
#include "guards/soldier_mgr.h"

namespace warden {

bool NewChestSetAction::Execute() const {
    Send::SendMsg(SendType::SetChestData);
    return true;
}

Verdict RefillKeysAction::Query() const {
    const SoldierMgr& roster = SoldierMgr::Instance();
    // Tested before the keys: with every chest open and one key left, the refusal is ChestsOpened,
    // not KeysLeft.
    if (roster.OpenCount >= SoldierMgr::CHEST_COUNT) return Verdict::Refuse(Refusal::ChestsOpened);
    if (roster.KeyCount > 0) return Verdict::Refuse(Refusal::KeysLeft);
    return Verdict::Allow();
}

bool RefillKeysAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    Send::SendMsg(SendType::TryRewardKey);
    return true;
}

Verdict OpenChestAction::Query() const {
    const SoldierMgr& roster = SoldierMgr::Instance();
    // Keys come first here, so no key and no closed chest gives NoKeys.
    if (roster.KeyCount <= 0) return Verdict::Refuse(Refusal::NoKeys);
    if (roster.OpenCount >= SoldierMgr::CHEST_COUNT) return Verdict::Refuse(Refusal::ChestsOpened);
    return Verdict::Allow();
}

bool OpenChestAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    Send::SendMsg(SendType::TryOpenChest, index_, button_);
    return true;
}

}  // namespace warden
