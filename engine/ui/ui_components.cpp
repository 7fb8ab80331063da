/*
 * Fills the shared component registry with the widget types, pairing each with the text name it is
 * registered under; a type left out here gets no entry from this function.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RegisterUiComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<Button>("Button");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<GridLayoutGroup>("GridLayoutGroup");
}

}  // namespace engine
