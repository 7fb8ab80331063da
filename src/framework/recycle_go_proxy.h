#pragma once
// On floating-text templates: shows a text and returns the object to the pool 1.25 s of
// game time after it was enabled.
#include <string>

#include "engine/routines/routine_runner.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace warden {

class RecycleGOProxy : public engine::Component {
public:
    static constexpr float wait = 1.25f;
    // The label on the same object.
    engine::Text* txtDes = nullptr;

    void SetData(const std::string& text);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CancelWait();
    engine::RoutineHandle wait_;
};

}  // namespace warden
