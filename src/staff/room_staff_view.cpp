#include "staff/room_staff_view.h"

#include "economy/room_enums.h"
#include "economy/room_info.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "framework/util.h"
#include "staff/staff_view.h"
#include "staff/staff_view_mgr.h"

#include <algorithm>

namespace warden {

RoomStaffView::RoomStaffView(engine::GameObject* itemGO, int kind, std::string_view staffName)
    : RoomView(itemGO, kind), staffName_(staffName) {}

RoomStaffView::~RoomStaffView() = default;

engine::GameObject* RoomStaffView::FolderObject(std::string_view folder) {
    engine::GameObject* root = Util::GetChildControl(ItemGO, folder);
    if (!root) engine::Log::Warning(ItemGO->name() + ": no work points under \"" + std::string(folder) + "\"");
    return root;
}

int RoomStaffView::ChildCount(engine::GameObject* go) {
    return go->childCount();
}
engine::GameObject* RoomStaffView::Child(engine::GameObject* go, int index) {
    return go->child(index);
}

void RoomStaffView::SetData(engine::Vec3 pos, RoomInfo* info) {
    // Reset before the base call, because that call already creates staff and they take their
    // priorities from it.
    navIndex = kFirstNavIndex;
    RoomView::SetData(pos, info);  // its level refresh staffs the room once
    InitRole();
}

void RoomStaffView::ClearData() {
    // Staff it made after the world change had recycled the others would be left behind.
    ForgetLostStaff();
    for (StaffView* staff : staffViewList) staff->ClearData();
    staffViewList.clear();
    ResetPoints();
    RoomView::ClearData();
}

void RoomStaffView::RefreshRoomLevel() {
    RoomView::RefreshRoomLevel();
    for (auto& point : PointList) point->RefreshLevel();
    InitRole();
}

void RoomStaffView::RoomStartFight() {
    ForgetLostStaff();
    for (StaffView* staff : staffViewList) MoveStaffToHide(staff, StaffState::Run);
    // Runners stop counting as staff at once, so the room can be staffed anew while they are still
    // on their way out. Their points can be freed too, since MoveToTarget has replaced the
    // callbacks that would have released them.
    staffViewList.clear();
    ResetPoints();
}

void RoomStaffView::RoomCompleteFight() {
    InitRole();
}

void RoomStaffView::MoveStaffToHide(StaffView* staff, StaffState state) {
    if (!exitPoint) {
        staff->ClearData();
        return;
    }
    // Arrival calls this at once only in state Run; in another state the member would first spend
    // a work time at the exit.
    staff->MoveToTarget(state, exitPoint, [staff] { staff->ClearData(); });
}

bool RoomStaffView::IsRunning() const {
    return roomInfo && roomInfo->State() == ROOM_STATE::NORMAL;
}

void RoomStaffView::InitRole() {
    // With tier 4 and nobody owned, the counts read 5, 4, 3, 2 against index 0 to 3, so three are
    // created; the next call adds one and the one after that the fifth. If a creation fails, index
    // still rises and the loop ends.
    if (!IsRunning()) return;
    // The count is taken again before each creation, so one call may make up only part of
    // a large shortfall; later refreshes complete it.
    for (int index = 0; index < GetStaffCount(); ++index) CreateStaff();
}

int RoomStaffView::GetStaffCount() {
    if (!roomInfo) return 0;
    ForgetLostStaff();
    const int owned = static_cast<int>(staffViewList.size());
    if (owned > kMaxStaff - 1) return 0;
    // Negative when the room owns more than its tier asks for; loops over it then do nothing, and
    // the surplus stays.
    return std::min(LevelTier(*roomInfo) + 1 - owned, kMaxStaff);
}

void RoomStaffView::CreateStaff() {
    StaffView* staff = StaffViewMgr::Instance().CreateView(staffName_);
    if (!staff) return;
    staff->ownerRoom = this;
    staff->SetData(StaffState::Idle, exitPoint, TakeNavIndex(), true);
    staffViewList.push_back(staff);
    ++staffCount;
    SetStaffTarget(staff);
}

int RoomStaffView::TakeNavIndex() {
    const int value = navIndex;
    navIndex = value > 98 ? 21 : value + 1;
    return value;
}

bool RoomStaffView::SetStaffTarget(StaffView* staff) {
    int usable = 0;
    for (const StaffPointView* p : waitUsePointList) usable += p->IsUsable() ? 1 : 0;
    if (usable == 0) return false;
    int pick = engine::Random::Range(0, usable);
    auto it = std::find_if(waitUsePointList.begin(), waitUsePointList.end(),
                           [&pick](const StaffPointView* p) { return p->IsUsable() && pick-- == 0; });
    StaffPointView* point = *it;
    waitUsePointList.erase(it);
    point->RefreshLevel();
    point->State = ItemState::Use;
    SendToPoint(staff, point);
    return true;
}

StaffPointView* RoomStaffView::HeldPoint(const StaffView* staff) const {
    if (!staff || !staff->targetTR) return nullptr;
    for (const auto& point : PointList)
        if (point->Point == staff->targetTR && point->State == ItemState::Use) return point.get();
    return nullptr;
}

void RoomStaffView::SendToPoint(StaffView* staff, StaffPointView* point) {
    staff->MoveToTarget(StaffState::Walk, point->Point, [this, staff, point] { OnWorkDone(staff, point); });
}

void RoomStaffView::OnWorkDone(StaffView* staff, StaffPointView* held) {
    // The next point is chosen before this one is let go, so the staff member never picks
    // the point it stands at while another is free.
    if (SetStaffTarget(staff)) {
        ReleasePoint(held);
        return;
    }
    TradePlaces(staff, held);
}

void RoomStaffView::TradePlaces(StaffView* staff, StaffPointView* held) {
    // Trades are between the room's own staff only.
    if (staff->ownerRoom != this) return;
    ForgetLostStaff();
    // The partner stands at its point with its own work done too, so no work is cut short.
    auto partner = [this, staff](const StaffView* other) {
        return other != staff && other->State == StaffState::Work && other->workDone && HeldPoint(other);
    };
    const auto count = std::count_if(staffViewList.begin(), staffViewList.end(), partner);
    if (count == 0) return;
    int pick = engine::Random::Range(0, static_cast<int>(count));
    auto other = std::find_if(staffViewList.begin(), staffViewList.end(),
                              [&](const StaffView* s) { return partner(s) && pick-- == 0; });
    // Both points stay taken: each walks to the other's.
    StaffPointView* theirs = HeldPoint(*other);
    SendToPoint(*other, held);
    SendToPoint(staff, theirs);
}

void RoomStaffView::ReleasePoint(StaffPointView* point) {
    point->State = ItemState::None;
    // A point listed twice could be given to two staff members.
    if (std::find(waitUsePointList.begin(), waitUsePointList.end(), point) == waitUsePointList.end())
        waitUsePointList.push_back(point);
}

void RoomStaffView::ResetPoints() {
    waitUsePointList.clear();
    for (auto& point : PointList) {
        point->State = ItemState::None;
        waitUsePointList.push_back(point.get());
    }
}

void RoomStaffView::ForgetLostStaff() {
    // Recycled views are not deleted, so their ownerRoom can still be read here.
    std::erase_if(staffViewList, [this](const StaffView* s) { return s->ownerRoom != this; });
}

}  // namespace warden
