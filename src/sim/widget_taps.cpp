/*
 * Looks up scene objects by path and reads or taps what is there. A root from OpenWindowObject or
 * RoomPanel can be passed straight to the other functions: they resolve it through At, where a
 * null root simply means nothing was found. No state is kept, so each call searches again.
 */
#include "sim/widget_taps.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_input.h"
#include "framework/base_window.h"
#include "framework/util.h"
#include "framework/window_mgr.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"

namespace warden::widget_taps {
namespace {

engine::GameObject* At(engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    return path.empty() ? root : Util::GetChildControl(root, path);
}

}  // namespace

engine::GameObject* OpenWindowObject(std::string_view windowName) {
    if (!WindowMgr::HasInstance()) return nullptr;
    WindowMgr& wm = WindowMgr::Instance();
    if (!wm.IsOpen(windowName)) return nullptr;
    // The name must be open and also have a non-null entry in allList; failing either gives
    // nullptr.
    const auto it = wm.allList.find(windowName);
    return it != wm.allList.end() && it->second ? &it->second->gameObject() : nullptr;
}

engine::GameObject* RoomPanel(const RoomInfo& room) {
    if (!RoomViewMgr::HasInstance()) return nullptr;
    const RoomView* view = RoomViewMgr::Instance().GetUseRoomViewFromInfo(&room);
    return view && view->ItemGO ? Util::GetChildControl(view->ItemGO, "WorldChange/RoomUI") : nullptr;
}

bool Shown(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = At(root, path);
    return go && go->activeInHierarchy();
}

engine::Button* ShownButton(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = At(root, path);
    if (!go || !go->activeInHierarchy()) return nullptr;
    return go->GetComponent<engine::Button>();
}

// Reads hidden labels too, unlike ShownButton. The view does not own its characters, so copy them
// if they must outlive the label or its next change.
std::string_view TextAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = At(root, path);
    const auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? std::string_view{text->text} : std::string_view{};
}

bool TapAt(engine::GameObject* root, std::string_view path) {
    engine::Button* button = ShownButton(root, path);
    return button && engine::UiInput::Instance().Tap(*button);
}

}  // namespace warden::widget_taps
