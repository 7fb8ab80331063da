#pragma once
// What the three staff rooms share (kitchen, infirmary, guard room): their work points,
// one per child of the room's point folder, and their staff, created at the exit point up
// to the level tier + 1 (at most five), each walking from free point to free point. A
// fight sends the staff running out and recycles them at the exit; its end staffs the
// room again.
//
// A room can have as many staff as usable points (the infirmary from tier 4). A staff member
// whose work ends with no free point then trades places with another one whose work is done
// too (both walk to each other's point), so a full room keeps moving.
#include "scene/room_view.h"
#include "staff/staff_point_view.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace warden {

class RoomStaffView : public RoomView {
public:
    static constexpr int kMaxStaff = 5;
    // The staff rooms hand out avoidance priorities counting up from here.
    static constexpr int kFirstNavIndex = 20;

    RoomStaffView(engine::GameObject* itemGO, int kind, std::string_view staffName);
    ~RoomStaffView() override;

    void SetData(engine::Vec3 pos, RoomInfo* roomInfo) override;
    void ClearData() override;
    void RefreshRoomLevel() override;
    void RoomStartFight() override;
    void RoomCompleteFight() override;
    void MoveStaffToHide(StaffView* staff, StaffState state) override;
    void InitRole() override;

    // How many more staff to create now: 0 when the room owns more than four, otherwise
    // min(tier + 1 - owned, 5).
    int GetStaffCount();
    // Sends the staff member to a random free usable point; false (and nothing changes)
    // when there is none.
    bool SetStaffTarget(StaffView* staff);

    const std::string& StaffName() const { return staffName_; }

    std::vector<std::unique_ptr<StaffPointView>> PointList;
    std::vector<StaffPointView*> waitUsePointList;
    std::vector<StaffView*> staffViewList;
    // Staff created since the view was built; never lowered.
    int staffCount = 0;

protected:
    // One point of class P per child of `folder`, in child order, all free.
    template <class P>
    void BuildPoints(std::string_view folder) {
        engine::GameObject* root = FolderObject(folder);
        if (!root) return;
        PointList.reserve(PointList.size() + static_cast<std::size_t>(ChildCount(root)));
        for (int i = 0; i < ChildCount(root); ++i) PointList.push_back(std::make_unique<P>(Child(root, i), this));
        ResetPoints();
    }
    // Creates one staff member at the exit point and sends it to work.
    void CreateStaff();
    // The next avoidance priority: 20, 21 ... 99, then 21 again.
    int TakeNavIndex();
    // The room is staffed only while NORMAL.
    bool IsRunning() const;

private:
    engine::GameObject* FolderObject(std::string_view folder);
    static int ChildCount(engine::GameObject* go);
    static engine::GameObject* Child(engine::GameObject* go, int index);
    // Every point None and free, in PointList order.
    void ResetPoints();
    void ReleasePoint(StaffPointView* point);
    // Walks the staff member to `point`, which it holds; at the end of its work there it
    // moves on (OnWorkDone).
    void SendToPoint(StaffView* staff, StaffPointView* point);
    // The work at `held` is over: on to a free point, else trade places, else stay (and try
    // again after the next work period).
    void OnWorkDone(StaffView* staff, StaffPointView* held);
    // Swaps points with a random other staff member of the room that stands at its point
    // with its work done, if there is one.
    void TradePlaces(StaffView* staff, StaffPointView* held);
    // The point the staff member holds (walking to it or working there), or nullptr.
    StaffPointView* HeldPoint(const StaffView* staff) const;
    // Drops the staff that are no longer this room's (recycled by a world change).
    void ForgetLostStaff();

    std::string staffName_;
};

}  // namespace warden
