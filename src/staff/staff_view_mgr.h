#pragma once
// The pool of staff figures. Staff rooms take one with CreateView(template name) and recycle
// it with StaffView::ClearData; a spare figure of the same kind is reused before a new one
// is taken from the object pool ("Env/<name>"). A world change (HideAllView) recycles every
// staff member in use.
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <memory>
#include <string_view>
#include <vector>

namespace warden {

class StaffView;

class StaffViewMgr : public Singleton<StaffViewMgr> {
public:
    static constexpr const char* kPoolPath = "Env";

    StaffViewMgr();
    ~StaffViewMgr() override;

    // Registers HideAllView.
    void Init();
    void Clear();
    // Per frame, after the prisoners: steps every staff member in use.
    void Update();

    // A staff member in use made from template `staffName` ("cook", "doctor", "cleaner"):
    // the first spare one whose object name contains it, else a new figure from the pool
    // (a cleaner's view when the name contains "cleaner"). nullptr when the template cannot
    // be loaded (logged by the asset loader).
    StaffView* CreateView(std::string_view staffName);
    // Called by StaffView::ClearData: from the in-use list to the spare list (once).
    void Release(StaffView* view);

    void OnHideAllView(MsgArgs);

    std::vector<StaffView*> UseViewList;
    std::vector<StaffView*> WaitViewList;

private:
    std::vector<std::unique_ptr<StaffView>> owned_;
    // The in-use list as it was when the frame's step began (a step may recycle).
    std::vector<StaffView*> stepList_;
    std::vector<StaffView*> hideList_;
    bool registered_ = false;
};

}  // namespace warden
