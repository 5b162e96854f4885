#pragma once
// The state of the game in play that every part of the game shares.
#include <array>
#include <cstdint>
#include <string>

namespace zub {

struct GameState {
  std::int16_t BoardMode = 3;   // board of the game in play: 1 Small, 2 Medium, 3 Large, 4 Attack
  std::int16_t Difficulty = 1;  // difficulty of the game in play
  std::int16_t BackIndex = 0;   // background picture in use
  std::int16_t Score = 0;       // player 1 in two-player games
  std::int16_t Bonus = 0;       // player 2 in two-player games
  std::int16_t Clock = 0;
  std::int16_t TileCount = 0;
  std::int16_t TilesTaken = 0;
  std::int16_t CurPlayer = 1;
  bool TwoPlayer = false;
  bool Paused = false;
  bool GameOver = false;
  bool BonusWordEarned = false;
  std::string BestWord;
  std::int16_t BestWordScore = 0;
  std::array<std::string, 3> PlayerNames;  // entries 1 and 2; empty until the names window closes once
};

// Why input is held back. A word being handled, a pause and an Attack column closing each hold
// their own reason, so each road out clears only its own.
struct InputLock {
  bool word = false;
  bool pause = false;
  bool attack = false;

  bool locked() const { return word || pause || attack; }
  void clear() { word = pause = attack = false; }
};

}  // namespace zub
