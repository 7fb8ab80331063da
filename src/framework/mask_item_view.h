#pragma once
// One dimming mask (an instance of the shared template "WindowMask"), placed directly behind
// a window while it is open and kept for reuse afterwards. Masks are never destroyed.
#include "framework/window_types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class MaskItemView {
public:
    explicit MaskItemView(engine::GameObject* itemGO) : ItemGO(itemGO) {}

    engine::GameObject* ItemGO = nullptr;
    UIMaskState State = UIMaskState::None;

    // Puts the mask on the window's layer and parent, one sibling index below the window,
    // and shows it.
    void SetData(engine::Transform& winTR);
    // Frees and hides the mask.
    void ClearData();
};

}  // namespace warden
