/*
 * Runs a window with two pages, settings and help, of which ShowHelp displays one at a time.
 * InitCtrl binds the widgets and collects the parts of the three switch rows in switches_, which
 * InitMsg later reads to attach the clicks. A tap on a switch flips the value in SettingsMgr, then
 * RefreshSwitches redraws all rows from the stored values. The window keeps no copy of a setting,
 * so the picture follows what was stored.
 */
#include "screens/setting_window.h"

#include "economy/room_mgr.h"
#include "engine/core/dotnet_format.h"
#include "engine/platform/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/settings_mgr.h"
#include "framework/tool_mgr.h"
#include "framework/util.h"
#include "framework/view_bindings.h"

#include <string>

namespace warden {
namespace {

// Colours of the switch track, converted by ToolMgr::HexToColor on each redraw.
constexpr std::string_view kSwitchOn = "#2FA84FFF";
constexpr std::string_view kSwitchOff = "#5A6478FF";
// Where the knob and the state text sit on the switch (canvas units from its centre).
constexpr float kKnobX = 52.f;
constexpr float kStateX = 34.f;
// The settings panel is shorter when it has no Quit button.
constexpr float kPanelHeight = 1060.f;
// The difference, 1060 - 900 = 160, is the height given up when the Quit button is hidden.
constexpr float kPanelHeightWithoutQuit = 900.f;
// The help page's topic on guards names the room that brings them.
constexpr std::string_view kGuardsTopicBody = "Root/Help/Guards/txtBody";

// Changes x alone and keeps the y and z authored in the template. A null object is ignored, so a
// switch without a knob can still be drawn.
void SetX(engine::GameObject* go, float x) {
    if (!go) return;
    engine::Vec3 p = go->transform().localPosition();
    p.x = x;
    go->transform().setLocalPosition(p);
}

}  // namespace

std::span<const ViewBinding> SettingWindow::Bindings() {
    // The CheckPath entries name no member to fill. BindSwitch finds the same objects from a row
    // path plus a suffix, so a path renamed in the template has to change both here and there.
    static constexpr ViewBinding kBindings[] = {
        BindPath<&SettingWindow::settingsPage>(kSettingsPage),
        BindPath<&SettingWindow::helpPage>(kHelpPage),
        BindPath<&SettingWindow::btnClose>("Root/BG/btnClose"),
        BindPath<&SettingWindow::btnHelp>("Root/BG/btnHelp"),
        BindPath<&SettingWindow::btnQuit>("Root/BG/btnQuit"),
        BindPath<&SettingWindow::btnBack>("Root/Help/btnBack"),
        // The switch rows (bound by BindSwitch) and the guards topic's text.
        CheckPath<engine::Button>("Root/BG/Music"),
        CheckPath<engine::GameObject>("Root/BG/Music/Icon/Off"),
        CheckPath<engine::Image>("Root/BG/Music/Switch"),
        CheckPath<engine::GameObject>("Root/BG/Music/Switch/Knob"),
        CheckPath<engine::Text>("Root/BG/Music/Switch/txtState"),
        CheckPath<engine::Button>("Root/BG/Sound"),
        CheckPath<engine::GameObject>("Root/BG/Sound/Icon/Off"),
        CheckPath<engine::Image>("Root/BG/Sound/Switch"),
        CheckPath<engine::GameObject>("Root/BG/Sound/Switch/Knob"),
        CheckPath<engine::Text>("Root/BG/Sound/Switch/txtState"),
        CheckPath<engine::Button>("Root/BG/Vibration"),
        CheckPath<engine::GameObject>("Root/BG/Vibration/Icon/Off"),
        CheckPath<engine::Image>("Root/BG/Vibration/Switch"),
        CheckPath<engine::GameObject>("Root/BG/Vibration/Switch/Knob"),
        CheckPath<engine::Text>("Root/BG/Vibration/Switch/txtState"),
        CheckPath<engine::Text>(kGuardsTopicBody),
    };
    return kBindings;
}

void SettingWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    Bind(this, root, "ui/Win_SettingWindow", Bindings());
    // The rows are bound here because InitMsg takes their buttons from switches_.
    BindSwitch(SwitchKind::Music, "Root/BG/Music");
    BindSwitch(SwitchKind::Sound, "Root/BG/Sound");
    BindSwitch(SwitchKind::Vibration, "Root/BG/Vibration");
    // The text authored in the template is itself the format string, and the result overwrites it.
    // The step therefore belongs in this one-time setup: a second pass would find the placeholder
    // already replaced.
    if (auto* body = Util::GetChildControl<engine::Text>(root, kGuardsTopicBody))
        body->setText(engine::Format(body->text, RoomMgr::rewardRoomLevel));
}

// Fills the slot of switches_ whose index is the value of kind, so each SwitchKind value must be a
// valid index of that array. The lookups below are relative to the row, which lets one function
// serve all three rows as long as they share the same child layout.
void SettingWindow::BindSwitch(SwitchKind kind, std::string_view rowPath) {
    engine::GameObject* row = Util::GetChildControl(&gameObject(), rowPath);
    Switch& s = switches_[static_cast<int>(kind)];
    s.button = row ? row->GetComponent<engine::Button>() : nullptr;
    s.iconOff = Util::GetChildControl(row, "Icon/Off");
    s.track = Util::GetChildControl<engine::Image>(row, "Switch");
    s.knob = Util::GetChildControl(row, "Switch/Knob");
    s.txtState = Util::GetChildControl<engine::Text>(row, "Switch/txtState");
}

void SettingWindow::OnPreOpen() {
    // The window opens on the settings page, even if it was last closed from the help page.
    ShowHelp(false);
    // One flag decides both the Quit button and the panel height, so the two cannot disagree.
    const bool quit = engine::Application::quitAvailable;
    Util::SetExpandActive(btnQuit ? &btnQuit->gameObject() : nullptr, quit);
    if (auto* rect = settingsPage ? settingsPage->GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta.y = quit ? kPanelHeight : kPanelHeightWithoutQuit;
    // The values are read again at each opening, which picks up changes made while the window was
    // closed.
    RefreshSwitches();
}

void SettingWindow::InitMsg() {
    // The clicks are attached through bindings_, so ClearMsg can remove them together.
    bindings_.OnClick(switchOf(SwitchKind::Music).button, [this] { OnBtnMusicClick(); });
    bindings_.OnClick(switchOf(SwitchKind::Sound).button, [this] { OnBtnSoundClick(); });
    bindings_.OnClick(switchOf(SwitchKind::Vibration).button, [this] { OnBtnVibrationClick(); });
    bindings_.OnClick(btnHelp, [this] { OnBtnHelpClick(); });
    bindings_.OnClick(btnBack, [this] { OnBtnBackClick(); });
    bindings_.OnClick(btnQuit, [this] { OnBtnQuitClick(); });
    bindings_.OnClick(btnClose, [this] { OnBtnCloseClick(); });
}

void SettingWindow::ClearMsg() { bindings_.Clear(); }

// The back key goes up one level: from help to the settings page, and from there out of the
// window.
void SettingWindow::OnBackKey() {
    if (HelpShown())
        ShowHelp(false);
    else
        CloseWindow();
}

void SettingWindow::OnBtnMusicClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    // The new value is the opposite of the stored one, not of what the switch shows. The redraw
    // reads the store again, so the switch shows the value actually kept. The sound and vibration
    // handlers work the same way.
    settings.SetOpenMusic(!settings.OpenMusic());
    RefreshSwitches();
}

void SettingWindow::OnBtnSoundClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenSound(!settings.OpenSound());
    RefreshSwitches();
}

void SettingWindow::OnBtnVibrationClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenVirate(!settings.OpenVirate());
    RefreshSwitches();
}

void SettingWindow::OnBtnHelpClick() { ShowHelp(true); }

void SettingWindow::OnBtnBackClick() { ShowHelp(false); }

// The flag is tested again at the tap, so a quit is requested only where quitting is available,
// even if the button was left visible.
void SettingWindow::OnBtnQuitClick() {
    // The host ends the run after this frame and saves as on any quit.
    if (engine::Application::quitAvailable) engine::Application::RequestQuit();
}

void SettingWindow::OnBtnCloseClick() { CloseWindow(); }

// Both pages are set in one place to opposite states; toggling one elsewhere could show both or
// neither.
void SettingWindow::ShowHelp(bool show) {
    Util::SetExpandActive(helpPage, show);
    Util::SetExpandActive(settingsPage, !show);
}

// The help page's own active flag is the only record of which page is shown. A missing help page
// counts as not shown, so the back key then closes the window.
bool SettingWindow::HelpShown() const { return helpPage && helpPage->activeSelf(); }

// Redraws all three rows even when one changed, which spares the click handlers from naming their
// row.
void SettingWindow::RefreshSwitches() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    ShowSwitch(switchOf(SwitchKind::Music), settings.OpenMusic());
    ShowSwitch(switchOf(SwitchKind::Sound), settings.OpenSound());
    ShowSwitch(switchOf(SwitchKind::Vibration), settings.OpenVirate());
}

// Each part is optional except the two passed on to helpers: the track and the text are tested
// here, the knob inside SetX.
void SettingWindow::ShowSwitch(const Switch& s, bool on) {
    Util::SetExpandActive(s.iconOff, !on);
    if (s.track) s.track->color = ToolMgr::HexToColor(on ? kSwitchOn : kSwitchOff);
    // Knob and text sit on opposite sides. On puts the knob at 52 and the text at -34; off puts
    // the knob at -52 and the text at 34, so the knob does not cover the text.
    SetX(s.knob, on ? kKnobX : -kKnobX);
    if (s.txtState) {
        s.txtState->setText(on ? "ON" : "OFF");
        SetX(&s.txtState->gameObject(), on ? -kStateX : kStateX);
    }
}

}  // namespace warden
