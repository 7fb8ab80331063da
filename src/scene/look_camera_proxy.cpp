/*
 * Copies the main camera's rotation in LateUpdate, writing only on a difference; without a main
 * camera the object keeps its rotation.
 */
#include "scene/look_camera_proxy.h"

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace warden {

void LookCameraProxy::LateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Quat want = cam->transform().rotation();
    if (!(transform().rotation() == want)) transform().setRotation(want);
}

}  // namespace warden
