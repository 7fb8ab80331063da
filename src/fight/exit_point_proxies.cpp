/*
 * Both triggers post their message at once, passing the address of the object that owns the
 * entering collider.
 */
#include "fight/exit_point_proxies.h"

#include "framework/send.h"

namespace warden {

void ExitPointPoroxy::OnTriggerEnter(engine::Collider& other) {
    Send::SendMsg(SendType::EnemyHidEnter, &other.gameObject());
}

void WinPointProxy::OnTriggerEnter(engine::Collider& other) {
    Send::SendMsg(SendType::EnemyWinEnter, &other.gameObject());
}

}  // namespace warden
