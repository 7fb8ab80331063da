/*
 * Looks a label's key up in RefLanguage, first in Awake and then on each LangChange message.
 */
#include "screens/lang_proxy.h"

#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"
#include "engine/ui/graphic.h"
#include "framework/send.h"
#include "screens/ref_language.h"

namespace warden {

void LangProxy::Load(const nlohmann::json& fields) { key = engine::json_fields::String(fields, "key", key); }

void LangProxy::Awake() {
    txt = gameObject().GetComponent<engine::Text>();
    // Read before Apply overwrites the label, whose text is a translation from then on.
    langKey = !key.empty() ? key : txt ? txt->text : std::string();
    Apply();
    Send::RegisterMsg(SendType::LangChange, BroadcastCallBack::Bind<&LangProxy::OnLangChange>(this));
    registered_ = true;
}

void LangProxy::OnDestroy() {
    // The destructor calls this too; the flag makes a second run skip the unregistering.
    if (registered_ && Send::HasInstance())
        Send::UnregisterMsg(SendType::LangChange, BroadcastCallBack::Bind<&LangProxy::OnLangChange>(this));
    registered_ = false;
}

void LangProxy::Apply() {
    if (txt) txt->setText(RefLanguage::GetValue(langKey));
}

}  // namespace warden
