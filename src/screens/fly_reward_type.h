#pragma once
// What the flying bonus offers: free gold, or the income boost.
#include <cstdint>

namespace warden {

enum class FlyRewardType : std::int32_t { Coin = 0, Boost = 1 };

}  // namespace warden
