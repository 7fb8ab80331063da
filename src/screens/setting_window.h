#pragma once
// The settings, opened with the gear on the main screen: three switches (music, sound,
// vibration) that take effect and are stored the moment they are tapped, the "How to play"
// page, and Quit where the platform lets a game end itself. The window keeps no setting of
// its own: it reads and writes SettingsMgr and redraws its switches from it.
//
// Pages: "Root/BG" (the settings) and "Root/Help" (how to play), one shown at a time. The
// back key on the help page returns to the settings; on the settings it closes the window.
#include "framework/base_window.h"
#include "framework/view_bindings.h"
#include "screens/window_bindings.h"

#include <span>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace warden {

class SettingWindow : public BaseWindowWrapper<SettingWindow> {
public:
    enum class SwitchKind { Music, Sound, Vibration };
    // One row of the settings: the row is the button; its icon is crossed out and its switch
    // slides to OFF while the setting is off.
    struct Switch {
        engine::Button* button = nullptr;
        engine::GameObject* iconOff = nullptr;
        engine::Image* track = nullptr;
        engine::GameObject* knob = nullptr;
        engine::Text* txtState = nullptr;
    };

    static constexpr std::string_view kSettingsPage = "Root/BG";
    static constexpr std::string_view kHelpPage = "Root/Help";

    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_SettingWindow").
    static std::span<const ViewBinding> Bindings();
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnBackKey() override;

    void OnBtnMusicClick();
    void OnBtnSoundClick();
    void OnBtnVibrationClick();
    void OnBtnHelpClick();
    void OnBtnBackClick();
    void OnBtnQuitClick();
    void OnBtnCloseClick();

    // Shows the settings page or the help page.
    void ShowHelp(bool show);
    bool HelpShown() const;
    void RefreshSwitches();
    const Switch& switchOf(SwitchKind kind) const { return switches_[static_cast<int>(kind)]; }

    engine::GameObject* settingsPage = nullptr;
    engine::GameObject* helpPage = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnHelp = nullptr;
    engine::Button* btnQuit = nullptr;
    engine::Button* btnBack = nullptr;

private:
    void BindSwitch(SwitchKind kind, std::string_view rowPath);
    static void ShowSwitch(const Switch& s, bool on);

    Switch switches_[3];
    WindowBindings bindings_;
};

}  // namespace warden
