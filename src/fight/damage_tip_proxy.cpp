/*
 * Plays one damage number on a pooled object: Show writes the text and starts the rise, and the
 * end of the tween hands the object back.
 */
#include "fight/damage_tip_proxy.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/object_pool.h"

#include <array>
#include <charconv>
#include <string>

namespace warden {

void DamageTipProxy::Awake() {
    rect = gameObject().GetComponent<engine::RectTransform>();
    text = gameObject().GetComponent<engine::Text>();
}

void DamageTipProxy::OnEnable() { isRecycle = false; }

void DamageTipProxy::OnDisable() { moveTW.Kill(); }

void DamageTipProxy::Show(int damage, engine::Color color) {
    moveTW.Kill();
    if (text) {
        text->color = color;
        // Written over the tip's last text, which has room for any damage.
        std::array<char, 16> digits{'-'};
        const auto end = std::to_chars(digits.data() + 1, digits.data() + digits.size(), damage).ptr;
        text->text.assign(digits.data(), end);
    }
    const float x = engine::Random::Range(-100.f, 100.f);
    const float y = engine::Random::Range(heigh - 50.f, heigh + 50.f);
    // The drift adds up: from 500 the first start lies between 450 and 550, and if it lands on 540
    // the next lies between 490 and 590.
    heigh = y;
    if (!rect) {
        Recycle();
        return;
    }
    rect->setAnchoredPosition({x, y});
    moveTW = engine::tween::AnchorPos(*rect, {x, y + addPos}, kDuration);
    moveTW.SetEase(engine::Ease::Linear).OnComplete([this] { Recycle(); });
}

void DamageTipProxy::Recycle() {
    // OnEnable clears the flag, so one showing returns the object at most once; IsFree below
    // covers an object the pool already has back.
    if (isRecycle) return;
    isRecycle = true;
    ObjectPool& pool = ObjectPool::Instance();
    if (!pool.IsFree(&gameObject())) pool.Recycle(&gameObject(), true);
}

}  // namespace warden
