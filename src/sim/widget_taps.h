#pragma once
// Finding the widgets a player sees by their child paths and tapping them through the
// interface input, the way a finger would.
#include <string_view>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace warden {

class RoomInfo;

namespace widget_taps {

// The scene object of an open window, or nullptr when it is not open.
engine::GameObject* OpenWindowObject(std::string_view windowName);
// The panel of a room of the shown world ("WorldChange/RoomUI" of its view), or nullptr
// when the room has no view now.
engine::GameObject* RoomPanel(const RoomInfo& room);

// Whether the object at the path below `root` (the root itself for an empty path) is shown.
bool Shown(engine::GameObject* root, std::string_view path);
// The button at the path, when it is shown; nullptr otherwise.
engine::Button* ShownButton(engine::GameObject* root, std::string_view path);
// The text of the label at the path (empty when there is none).
std::string_view TextAt(engine::GameObject* root, std::string_view path);
// Taps the shown button at the path; false when it is missing, hidden, covered, off screen
// or not interactable.
bool TapAt(engine::GameObject* root, std::string_view path);

}  // namespace widget_taps
}  // namespace warden
