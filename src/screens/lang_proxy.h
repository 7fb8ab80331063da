#pragma once
// Passes the text label on the same object through the language table when the object is
// created and again whenever the language changes. Template field: "key" (default empty:
// the label's own text is the key).
#include "engine/scene/component.h"
#include "framework/msg_args.h"

#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace warden {

class LangProxy : public engine::Component {
public:
    ~LangProxy() override { OnDestroy(); }
    void Awake() override;
    void OnDestroy() override;
    void Load(const nlohmann::json& fields) override;

    // Shows the text of `langKey` on the label.
    void Apply();
    void OnLangChange(MsgArgs) { Apply(); }

    std::string key;
    std::string langKey;
    engine::Text* txt = nullptr;

private:
    bool registered_ = false;
};

}  // namespace warden
