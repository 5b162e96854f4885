#include "game/Brel.h"

// Calls into parts of the game that are not built yet: the two-player panel, the bonus word,
// the snapshots, the Attack timer, the found-words file and the high-score lists.
namespace zub {

void Brel::OnePlayerPanel() { game.TwoPlayer = false; }

void Brel::SwitchPlayer() {
  game.CurPlayer = game.CurPlayer == 1 ? 2 : 1;
  game.Clock = settings.TurnLength;
  ShowTime();
}

void Brel::PlaceBonusWord() {}
void Brel::Savegame(bool) {}
void Brel::AB_Init() {}
void Brel::LogFoundWord(const std::string&) {}
void Brel::CheckHighScore(std::int16_t) {}

}  // namespace zub
