#include "framework/mask_item_view.h"

#include "engine/scene/game_object.h"

namespace warden {

void MaskItemView::SetData(engine::Transform& winTR) {
    if (!ItemGO) return;
    engine::Transform& maskTR = ItemGO->transform();
    ItemGO->setLayer(winTR.gameObject().layer());
    ItemGO->setName("Mask");
    maskTR.SetParent(winTR.parent(), false);
    // Last first, so that taking the window's index moves the window (and nothing else)
    // one place up, whatever index the mask had before.
    maskTR.SetAsLastSibling();
    maskTR.SetSiblingIndex(winTR.GetSiblingIndex());
    State = UIMaskState::Use;
    ItemGO->SetActive(true);
}

void MaskItemView::ClearData() {
    State = UIMaskState::None;
    if (ItemGO) ItemGO->SetActive(false);
}

}  // namespace warden
