/*
 * Owns the staff views and moves them between the in-use and spare lists. CreateView puts one in
 * use, and StaffView::ClearData brings it back through Release. Recycling never destroys a view,
 * so pointers still held by rooms remain valid. Init has to run before HideAllView can reach the
 * manager.
 */
#include "staff/staff_view_mgr.h"

#include "engine/scene/game_object.h"
#include "framework/object_pool.h"
#include "framework/send.h"
#include "staff/staff_cleaner_view.h"
#include "staff/staff_view.h"

#include <algorithm>
#include <string>

namespace warden {

StaffViewMgr::StaffViewMgr() = default;

StaffViewMgr::~StaffViewMgr() {
    // At shutdown Send may already be gone, and then there is nothing to unregister from.
    if (Send::HasInstance()) Clear();
}

void StaffViewMgr::Init() {
    if (registered_) return;
    Send::RegisterMsg(SendType::HideAllView, BroadcastCallBack::Bind<&StaffViewMgr::OnHideAllView>(this));
    registered_ = true;
}

void StaffViewMgr::Clear() {
    Send::UnregisterMsg(SendType::HideAllView, BroadcastCallBack::Bind<&StaffViewMgr::OnHideAllView>(this));
    registered_ = false;
}

void StaffViewMgr::Update() {
    // Looping over a copy keeps the iteration valid while the list changes, and the search below
    // skips staff recycled earlier in the same pass.
    stepList_.assign(UseViewList.begin(), UseViewList.end());
    for (StaffView* staff : stepList_)
        if (std::find(UseViewList.begin(), UseViewList.end(), staff) != UseViewList.end()) staff->Update();
}

StaffView* StaffViewMgr::CreateView(std::string_view staffName) {
    // Matching is by substring, so no template name may be contained in another, or the wrong kind
    // of figure could be handed out.
    auto spare = std::find_if(WaitViewList.begin(), WaitViewList.end(), [staffName](const StaffView* v) {
        return v->ItemGO->name().find(staffName) != std::string::npos;
    });
    if (spare != WaitViewList.end()) {
        StaffView* view = *spare;
        WaitViewList.erase(spare);
        UseViewList.push_back(view);
        return view;
    }
    engine::GameObject* go = ObjectPool::Instance().Get(kPoolPath, staffName, false);
    if (!go) return nullptr;
    std::unique_ptr<StaffView> made;
    if (staffName.find("cleaner") != std::string_view::npos)
        made = std::make_unique<StaffCleanerView>(go);
    else
        made = std::make_unique<StaffView>(go);
    StaffView* view = made.get();
    owned_.push_back(std::move(made));
    UseViewList.push_back(view);
    return view;
}

void StaffViewMgr::Release(StaffView* view) {
    std::erase(UseViewList, view);
    // A second entry for one view would let two rooms receive it.
    if (std::find(WaitViewList.begin(), WaitViewList.end(), view) == WaitViewList.end()) WaitViewList.push_back(view);
}

void StaffViewMgr::OnHideAllView(MsgArgs) {
    // ClearData takes each one out of the list, so walk a copy.
    hideList_.assign(UseViewList.begin(), UseViewList.end());
    // Rooms are not told; they notice the cleared ownerRoom in ForgetLostStaff.
    for (StaffView* staff : hideList_) staff->ClearData();
    UseViewList.clear();
}

}  // namespace warden
