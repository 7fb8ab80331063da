#pragma once
// The boost countdown panel under the gold counter ("Root/TimeProgress"): one row per timed
// effect (for now the income boost), shown while it runs, counting down once per second.
// The panel's height follows the number of visible rows.
#include "framework/msg_args.h"
#include "framework/view_bindings.h"
#include "screens/fly_reward_type.h"

#include <span>
#include <vector>

namespace engine {
class GameObject;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace warden {

// One countdown row: child "Icon" (image) and "Text" (the remaining time). Hidden when made.
class TimeProgressView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    TimeProgressView(engine::GameObject* itemGO, FlyRewardType type);

    // Writes the remaining time ("mm:ss"; an expired effect reads 00:00).
    void Refresh();
    void SetShow(bool show);

    engine::GameObject* ItemGO = nullptr;
    FlyRewardType FLyType = FlyRewardType::Boost;
    bool IsShow = false;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtTime = nullptr;

private:
    int shownSeconds_ = -1;
};

class TimePanelProxy {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    // Binds the panel object and builds its rows; a missing panel leaves the proxy inert.
    void Bind(engine::GameObject* panel);

    void Open();
    void Close();
    // The panel is going away with its window: only the bus registration is undone.
    void Detach();
    // Per frame while the main screen is active.
    void Update();

    void OnSpeedBoostOpen(MsgArgs args);

    engine::GameObject* gameObject() const { return go_; }

    engine::RectTransform* rectTr = nullptr;
    engine::GridLayoutGroup* gridLayout = nullptr;
    float curTime = 0.f;
    float refreshTime = 1.f;
    std::vector<TimeProgressView> viewList;
    int activeCount = -1;

private:
    void SizePanel();
    TimeProgressView* RowOf(FlyRewardType type);

    engine::GameObject* go_ = nullptr;
    engine::GameObject* boostGO_ = nullptr;
    bool registered_ = false;
};

}  // namespace warden
