/*
 * Ties a training spot to its scene object and transform.
 */
#include "prison/playground_point_view.h"

#include "engine/scene/game_object.h"

namespace warden {

PlaygroundPointView::PlaygroundPointView(engine::GameObject* itemGO) : ItemGO(itemGO), Trans(&itemGO->transform()) {}

}  // namespace warden
