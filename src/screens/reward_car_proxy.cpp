/*
 * Awake caches the image and OnEnable reads newSoldierInfo afresh, so reactivating the object
 * after another win shows the new head; hiding happens on the object itself.
 */
#include "screens/reward_car_proxy.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "framework/util.h"
#include "guards/soldier_mgr.h"

namespace warden {

void RewardCarProxy::Awake() { imgCard = gameObject().GetComponent<engine::Image>(); }

void RewardCarProxy::OnEnable() {
    SoldierInfo* won = SoldierMgr::HasInstance() ? SoldierMgr::Instance().newSoldierInfo : nullptr;
    if (!won) {
        gameObject().SetActive(false);
        return;
    }
    Util::SetSprite(imgCard, "head_" + won->GetIconName(), "UI", false);
}

}  // namespace warden
