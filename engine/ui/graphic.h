#pragma once
// Visible widgets: images (sprite, colour, fill) and text labels.
#include "engine/assets/asset_store.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    // Receives taps (and so blocks what lies below it).
    bool raycastTarget = true;
};

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;  // none: a plain coloured rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;
    bool preserveAspect = false;
    // Sliced images: border in sprite pixels (left, bottom, right, top) and corner radius
    // for plain rectangles.
    float border[4] = {0.f, 0.f, 0.f, 0.f};
    float cornerRadius = 0.f;

    // Sets the RectTransform's size to the sprite's pixel size (one pixel per canvas unit).
    void SetNativeSize();

    // Fields: "sprite": "UI/btnCost" (atlas/name under Atlas/), "color", "imageType"
    // ("Simple"|"Sliced"|"Filled"; "type" names the component itself), "fillMethod"
    // ("Horizontal"|"Vertical"|"Radial360"), "fillAmount", "preserveAspect", "raycastTarget", "border" ([l, b, r, t] or
    // one number), "cornerRadius". Horizontal fills grow from the left, vertical from the bottom, radial ones clockwise
    // from the top.
    void Load(const nlohmann::json& fields) override;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 40;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color outlineColor = Color::Clear();  // alpha 0: no outline
    float outlineWidth = 0.f;
    bool wrap = true;
    // Shrinks the font so the text fits its rectangle.
    bool bestFit = false;

    void setText(std::string value) { text = std::move(value); }
    // Fields: "text", "fontSize", "bold", "alignment" ("MiddleCenter"...), "color",
    // "outlineColor", "outlineWidth", "wrap", "bestFit", "raycastTarget".
    void Load(const nlohmann::json& fields) override;
};

}  // namespace engine
