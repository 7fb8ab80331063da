#pragma once
// Kinds shared by the window manager, the window base and the window templates.
#include <array>
#include <cstdint>
#include <span>

#include "framework/enum_names.h"

namespace warden {

// The drawing layer a window is parented under (one canvas of the user-interface root each).
enum class WindowType : std::int32_t {
    Normal = 0,
    Modal = 1,
    Tips = 2,
    System = 3,
};

// The animation a window plays when it opens and when it closes.
enum class OpenAnimType : std::int32_t {
    None = 0,
    Position = 1,
    Scale = 2,
    Alpha = 3,
    ScaleAndAlpha = 4,
    Custom = 5,
};

// Whether a dimming mask is free or behind an open window.
enum class UIMaskState : std::int32_t {
    None = 0,
    Use = 1,
};

inline constexpr std::array<EnumMember<WindowType>, 4> kWindowTypeMembers{{
    {"Normal", WindowType::Normal},
    {"Modal", WindowType::Modal},
    {"Tips", WindowType::Tips},
    {"System", WindowType::System},
}};

inline constexpr std::array<EnumMember<OpenAnimType>, 6> kOpenAnimTypeMembers{{
    {"None", OpenAnimType::None},
    {"Position", OpenAnimType::Position},
    {"Scale", OpenAnimType::Scale},
    {"Alpha", OpenAnimType::Alpha},
    {"ScaleAndAlpha", OpenAnimType::ScaleAndAlpha},
    {"Custom", OpenAnimType::Custom},
}};

constexpr std::span<const EnumMember<WindowType>> EnumMembers(WindowType) { return kWindowTypeMembers; }
constexpr std::span<const EnumMember<OpenAnimType>> EnumMembers(OpenAnimType) { return kOpenAnimTypeMembers; }

}  // namespace warden
