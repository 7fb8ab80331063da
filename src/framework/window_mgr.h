#pragma once
// Creates the windows on first use (from "ui/Win_" + class name), opens and closes them,
// closes whole groups, and hands out the dimming masks behind modal windows. Windows are
// hidden, never destroyed, when closed.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/singleton.h"

namespace engine {
class Transform;
}  // namespace engine

namespace warden {

class BaseWindow;
class MaskItemView;

class WindowMgr : public Singleton<WindowMgr> {
public:
    // Every window created since start; a name whose template failed maps to nullptr and is
    // never loaded again.
    std::map<std::string, BaseWindow*, std::less<>> allList;
    // The open windows, in the order they were opened.
    std::vector<std::string> openList;
    // Every mask created so far, free or in use.
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;

    template <typename T>
    void OpenWindow() {
        OpenWindow(engine::TypeName<T>());
    }
    void OpenWindow(std::string_view name);
    template <typename T>
    void CloseWindow() {
        CloseWindow(engine::TypeName<T>());
    }
    void CloseWindow(std::string_view winName);
    // Closes every open window of that group (0 included).
    void CloseGroupWindow(int group);
    // The window of that name, created hidden on first request; nullptr when it cannot be.
    BaseWindow* GetWindow(std::string_view name);
    // A free mask (created when none is free) placed directly behind `winTR`; nullptr when
    // the mask template is missing.
    MaskItemView* GetMaskView(engine::Transform& winTR);

    // The back key: the top open window other than `except` (the highest layer, then the
    // latest opened; tips, which close by themselves, are passed over) runs its back action
    // (BaseWindow::OnBackKey, which closes it unless the window says otherwise). False when
    // no such window is open.
    bool CloseTopWindow(std::string_view except);

    // Whether the window of that name exists and is open (opening counts); creates nothing.
    bool IsOpen(std::string_view name) const;
    // Every name in the order it was opened (repeats included).
    std::vector<std::string> OpenedHistory() const;

    // One observer told when a window opens (true) and when it starts to close (false): the
    // sound director's window sounds. nullptr for none.
    using ShowObserver = void (*)(BaseWindow& window, bool opened);
    static inline ShowObserver showObserver = nullptr;

    // A window object is going away: drop every reference to it.
    void Forget(const BaseWindow* window);

    ~WindowMgr() override;

private:
    friend class Singleton<WindowMgr>;
    WindowMgr();
    BaseWindow* CreateWindow(const std::string& name);
    // The one kept copy of a window name (names are never dropped).
    const std::string& Intern(std::string_view name);
    // Takes every entry of `name` off openList, keeping the strings for reuse.
    void EraseOpen(std::string_view name);

    // Windows open and close all through play; nothing below makes a string per open.
    std::set<std::string, std::less<>> names_;
    std::vector<const std::string*> history_;
    // Strings taken off openList, reused (with their room) by the next opens.
    std::vector<std::string> spareNames_;
    // The open windows a group close goes through (its own copy: closing edits openList).
    std::vector<const std::string*> groupScratch_;
    bool closingGroup_ = false;
};

}  // namespace warden
