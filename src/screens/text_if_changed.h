#pragma once
// Label writes that leave an unchanged label alone, so refreshes that show the same value
// neither copy the string nor make the renderer build the label again.
#include "engine/ui/graphic.h"

#include <string>
#include <string_view>

namespace warden {

inline void SetTextIfChanged(engine::Text* label, std::string_view value) {
    if (label && label->text != value) label->text.assign(value);
}

inline void SetTextIfChanged(engine::Text* label, const char* value) {
    SetTextIfChanged(label, std::string_view(value));
}

inline void SetTextIfChanged(engine::Text* label, std::string&& value) {
    if (label && label->text != value) label->text = std::move(value);
}

}  // namespace warden
