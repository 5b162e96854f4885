#include "game/Brel.h"

// Calls into parts of the game that are not built yet: the two-player panel, the bonus word,
// the snapshots and the Attack timer.
namespace zub {

void Brel::OnePlayerPanel() { game.TwoPlayer = false; }
void Brel::PlaceBonusWord() {}
void Brel::Savegame(bool) {}
void Brel::AB_Init() {}

void Brel::PlaySound(std::int16_t sound) {
  if (settings.SoundOn()) host_.playSound(sound);
}

}  // namespace zub
