#include "engine/ui/button.h"

#include "engine/core/block_pool.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"

#include <algorithm>

namespace engine {

std::uint64_t Button::AddListener(Listener listener) {
    const std::uint64_t id = nextId_++;
    // From the shared pool: windows add their listeners again each time they open.
    listeners_.push_back({id, std::allocate_shared<const Listener>(PoolAllocator<Listener>{}, std::move(listener))});
    return id;
}

void Button::RemoveListener(std::uint64_t id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // The walk starts at the button's own object, so a group beside the button counts too; a
    // disabled group is passed over.
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        if (const auto* group = g->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return true;
}

void Button::SetClickObserver(ClickObserver observer) { clickObserver_ = observer; }

void Button::Click() {
    if (!IsInteractable()) return;
    if (clickObserver_) clickObserver_(*this);
    struct Depth {
        Depth() { ++clickDepth_; }
        ~Depth() { --clickDepth_; }
    } depth;
    // The listeners of this click are noted first, so that one may remove itself (or every
    // listener) while it runs, and one added meanwhile waits for the next click. The notes go
    // on one stack shared by nested clicks, which keeps its room from click to click.
    static std::vector<Entry> pending;
    const std::size_t base = pending.size();
    pending.insert(pending.end(), listeners_.begin(), listeners_.end());
    struct Unwind {
        std::size_t base;
        ~Unwind() { pending.resize(base); }
    } unwind{base};
    const std::size_t end = pending.size();
    for (std::size_t i = base; i < end; ++i) {
        const std::uint64_t id = pending[i].id;
        const std::shared_ptr<const Listener> fn = pending[i].fn;  // (a nested click may move the stack)
        const bool stillListening =
            std::any_of(listeners_.begin(), listeners_.end(), [id](const Entry& l) { return l.id == id; });
        if (stillListening && fn && *fn) (*fn)();
    }
}

void Button::OnPointerDown() {
    if (pressed_) return;
    pressed_ = true;
    repeats_ = 0;
    nextRepeat_ = repeatDelay;
    repeatInterval_ = repeatFirstInterval;
    restScale_ = transform().localScale();
    transform().setLocalScale(restScale_ * pressScale);
}

void Button::Update() {
    if (!pressed_ || !holdRepeat) return;
    if (!IsInteractable()) {
        // Nothing more to do (a purchase no longer affordable): the press ends here and its
        // release does nothing.
        OnPointerUp();
        if (repeats_ == 0) repeats_ = -1;
        return;
    }
    nextRepeat_ -= Time::unscaledDeltaTime();
    if (nextRepeat_ > 0.f) return;
    // At most one repeat a frame, so a stalled frame does not buy a burst.
    ++repeats_;
    // The overshoot counts toward the next wait, so the cadence does not drift with the frames.
    nextRepeat_ = std::max(0.f, nextRepeat_ + repeatInterval_);
    repeatInterval_ = std::max(repeatFastest, repeatInterval_ * repeatAccel);
    Click();
}

void Button::OnPointerUp() {
    if (!pressed_) return;
    pressed_ = false;
    transform().setLocalScale(restScale_);
}

void Button::OnDisable() {
    // Restores the scale first; otherwise a button disabled while held would come back shrunken.
    OnPointerUp();
    UiInput::Instance().Forget(this);
}

void Button::Load(const nlohmann::json& f) {
    interactable = json_fields::Bool(f, "interactable", interactable);
    pressScale = json_fields::Float(f, "pressScale", pressScale);
    holdRepeat = json_fields::Bool(f, "holdRepeat", holdRepeat);
    repeatDelay = json_fields::Float(f, "repeatDelay", repeatDelay);
    repeatFirstInterval = json_fields::Float(f, "repeatFirstInterval", repeatFirstInterval);
    repeatAccel = json_fields::Float(f, "repeatAccel", repeatAccel);
    repeatFastest = json_fields::Float(f, "repeatFastest", repeatFastest);
}

}  // namespace engine
