#pragma once
// Registers the scene drawing component types with the component registry ("Camera",
// "SpriteRenderer", "ShapeRenderer").
namespace engine {
void RegisterRenderComponents();
}
