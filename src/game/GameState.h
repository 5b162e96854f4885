#pragma once
// The state of the game in play that every part of the game shares.
#include <cstdint>

namespace zub {

struct GameState {
  std::int16_t BoardMode = 3;   // board of the game in play: 1 Small, 2 Medium, 3 Large, 4 Attack
  std::int16_t Difficulty = 1;  // difficulty of the game in play
  std::int16_t BackIndex = 0;   // background picture in use
  std::int16_t CurPlayer = 1;
  bool TwoPlayer = false;
};

}  // namespace zub
