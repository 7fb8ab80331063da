#pragma once
// Windows for the window tests: they record every hook they run, as "<window>:<hook>", in
// one shared log, so the order across windows can be checked.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/base_window.h"
#include "framework/window_mgr.h"
#include "game/game_test_fixture.h"

namespace warden::testing {

inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

inline long HookCount(const std::string& entry) {
    return std::count(HookLog().begin(), HookLog().end(), entry);
}

template <typename Self>
class RecordingWindow : public BaseWindowWrapper<Self> {
public:
    void InitCtrl() override { Record("InitCtrl"); }
    void OnPreOpen() override { Record("OnPreOpen"); }
    void OnOpen() override { Record("OnOpen"); }
    void OnPreClose() override { Record("OnPreClose"); }
    void OnClose() override {
        Record("OnClose");
        BaseWindow::OnClose();
    }
    void InitMsg() override { Record("InitMsg"); }
    void ClearMsg() override { Record("ClearMsg"); }

private:
    // The manager names a window before it wakes, so even InitCtrl knows its name.
    void Record(const char* hook) { HookLog().push_back(this->windowName() + ":" + hook); }
};

// The window behind the test templates "ui/Win_Probe*" (opened by template name).
class ProbeWindow : public RecordingWindow<ProbeWindow> {};
// A window opened by its class name, template "ui/Win_WrapperProbe".
class WrapperProbe : public RecordingWindow<WrapperProbe> {};

class WindowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterWindow<ProbeWindow>();
        RegisterWindow<WrapperProbe>();
        HookLog().clear();
    }

    static WindowMgr& Mgr() { return WindowMgr::Instance(); }
    static BaseWindow* Window(const std::string& name) { return Mgr().GetWindow(name); }
    // The hooks one window ran, without its name.
    static std::vector<std::string> HooksOf(const std::string& name) {
        std::vector<std::string> hooks;
        const std::string prefix = name + ":";
        for (const auto& e : HookLog())
            if (e.rfind(prefix, 0) == 0) hooks.push_back(e.substr(prefix.size()));
        return hooks;
    }
};

}  // namespace warden::testing
