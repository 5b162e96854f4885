#include "game/Brel.h"

namespace zub {

void Brel::PlaySound(std::int16_t sound) {
  if (!settings.SoundOn() || Unloaded) return;
  random_.SetRandomPick(2);  // every sound draws, so a caller must read RandomPick before one plays
  if (sound < 0 || sound > 9 || sound == 7) return;
  const int clip = (sound == 1 || sound == 3) ? random_.RandomPick : 0;
  host_.playSound(sound, clip);
  if (sound == 0) waitWhileOpen(0.06);  // the caller checks whether its game goes on
}

}  // namespace zub
