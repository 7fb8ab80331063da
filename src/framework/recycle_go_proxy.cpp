/*
 * Starts a delayed return to the pool on each enabling and keeps its handle, so that enabling
 * again or destruction can stop it.
 */
#include "framework/recycle_go_proxy.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "framework/co_delegator.h"
#include "framework/object_pool.h"

namespace warden {

void RecycleGOProxy::Awake() { txtDes = gameObject().GetComponent<engine::Text>(); }

void RecycleGOProxy::SetData(const std::string& text) {
    // SetData may come before Awake has found the label.
    if (!txtDes) txtDes = gameObject().GetComponent<engine::Text>();
    if (txtDes) txtDes->setText(text);
}

void RecycleGOProxy::OnEnable() {
    // Enabled again before the last wait ran out: that wait must not return the new showing.
    CancelWait();
    wait_ = CoDelegator::Instance().Delay(wait, [this] {
        wait_ = {};
        ObjectPool& pool = ObjectPool::Instance();
        // Hiding does not stop the wait, so other code may have returned the object already.
        if (!pool.IsFree(&gameObject())) pool.Recycle(&gameObject(), true);
    });
}

void RecycleGOProxy::CancelWait() {
    // At teardown the delegator may be gone already.
    if (wait_ && CoDelegator::HasInstance()) CoDelegator::Instance().StopCoroutineEx(wait_);
    wait_ = {};
}

void RecycleGOProxy::OnDestroy() { CancelWait(); }

}  // namespace warden
