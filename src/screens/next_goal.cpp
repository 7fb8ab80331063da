/*
 * Walks the rooms in order, stops at the first one that is not unlocked and turns its state into
 * an icon, a line of text and a price. The form that returns a value only calls the one that fills
 * a caller's object. A room that is not yet UNLOCKING gives its unlock cost; one that is gets
 * described by the state of its barrier.
 */
#include "screens/next_goal.h"

#include "economy/room_info.h"
#include "framework/ref_records.h"
#include "framework/tool_mgr.h"
#include "scene/room_ui.h"

namespace warden {

NextGoal DescribeNextGoal(const std::vector<RoomInfo*>& rooms, bool lastWorld) {
    NextGoal goal;
    DescribeNextGoal(rooms, lastWorld, goal);
    return goal;
}

void DescribeNextGoal(const std::vector<RoomInfo*>& rooms, bool lastWorld, NextGoal& goal) {
    // All fields are reset first because the cases below set only what they need. Without this, a
    // reused goal going from Build to Ready would keep the old price and coin.
    goal.kind = NextGoal::Kind::None;
    goal.icon.clear();
    goal.text.clear();
    goal.price.clear();
    goal.coin = false;
    const RoomInfo* next = nullptr;
    for (const RoomInfo* room : rooms)
        if (!room->IsUnlocked()) {
            next = room;
            break;
        }
    if (!next) {
        // With every room open in the last world, the goal stays None with empty texts.
        if (lastWorld) return;
        goal.kind = NextGoal::Kind::NextWorld;
        goal.icon = "arrow_right";
        goal.text = "Every room is open: on to the next world!";
        return;
    }
    const RoomData& data = *next->roomData;
    const std::string& name = data.refGenerator->Name;
    if (next->State() != ROOM_STATE::UNLOCKING) {
        goal.kind = NextGoal::Kind::Unlock;
        goal.icon = "lock";
        goal.text = "Next: ";
        goal.text += name;
        goal.price = ToolMgr::ACNum(data.UnlockRoomCost(), false, 3);
        goal.coin = true;
        return;
    }
    goal.icon = "hourglass";
    switch (next->BarrierState()) {
        case BARRIER_STATE::LOCK:
            goal.kind = NextGoal::Kind::Build;
            goal.text = "Build: ";
            goal.text += name;
            goal.price = ToolMgr::ACNum(data.UnlockBarrierCost(), false, 3);
            goal.coin = true;
            break;
        case BARRIER_STATE::UNLOCKING:
            goal.kind = NextGoal::Kind::Building;
            goal.text = name;
            goal.text += " opens in";
            // The price field carries a countdown here, so coin stays false.
            goal.price = RoomUI::CountdownText(next->TsStart());
            break;
        case BARRIER_STATE::WAIT_OPEN:
        case BARRIER_STATE::OPEN:
            goal.kind = NextGoal::Kind::Ready;
            goal.text = name;
            goal.text += " is ready: open it!";
            break;
    }
}

}  // namespace warden
