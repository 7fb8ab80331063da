#pragma once
// Whether a pooled view, figure, point or list row is bound to something.
#include <cstdint>

namespace warden {

enum class ItemState : std::int32_t { None = 0, Use = 1 };

}  // namespace warden
