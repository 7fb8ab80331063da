#pragma once
// Registers the widget component types with the component registry ("RectTransform",
// "Canvas", "CanvasGroup", "Image", "Text", "Button", "ScrollRect", "GridLayoutGroup").
namespace engine {
void RegisterUiComponents();
}
