#pragma once
// One chest of the chest window. A tap (while keys remain) asks the roster to open it; the
// roster answers with the prize, which the chest then reveals. The chest's pictures follow
// its state: closed until opened, then open with the prize on it.
#include "engine/routines/routine_runner.h"
#include "framework/view_bindings.h"

#include <string_view>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace warden {

class RewardSoliderView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    // Seconds after opening until a gold prize bursts into coins.
    static constexpr float kCoinDelay = 0.65f;

    // Binds the chest's widgets and adds its tap listener (once, for the chest's life).
    explicit RewardSoliderView(engine::GameObject& chest);
    RewardSoliderView(const RewardSoliderView&) = delete;
    RewardSoliderView& operator=(const RewardSoliderView&) = delete;
    ~RewardSoliderView();

    // A closed chest at position `index`.
    void SetData(int index);
    // Frees the chest: pending coin burst stopped, closed again, hidden.
    void ClearData();
    // Reveals the prize: its icon (atlas "UI") and the text under it.
    void OpenChest(std::string_view iconName, std::string_view count);
    void OnBtnChestClick();

    engine::GameObject* ItemGO = nullptr;
    int Index = -1;
    engine::Button* btnChest = nullptr;
    engine::Animator* animatorChest = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtCount = nullptr;
    bool isOpen = false;
    engine::RoutineHandle CoDelay;

private:
    // The closed or the open picture, and the prize only when open.
    void ShowOpen(bool open);
    void StopDelay();

    engine::GameObject* closedGO_ = nullptr;
    engine::GameObject* openedGO_ = nullptr;
    engine::GameObject* rewardGO_ = nullptr;
    // "experience" under a guard's prize.
    engine::GameObject* txtKind_ = nullptr;
};

}  // namespace warden
