/*
 * Numbers the game states; the count also bounds the window groups closed on a switch.
 */
#pragma once
#include <cstdint>

namespace warden {

enum class GameState : std::int32_t { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };
constexpr int kGameStateCount = 5;

}  // namespace warden
