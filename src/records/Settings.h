#pragma once
// The ten settings kept between runs in zubwords.ini.
#include <cstdint>

namespace zub {

struct Settings {
  std::int16_t SoundChoice = 1;  // 0 sounds on, 1 off
  std::int16_t FontChoice = 0;   // 0 Normal, 1 Large, 2 Extra Large
  std::int16_t LangIndex = 0;    // dictionary language 0 to 9
  std::int16_t BackChoice = 0;   // 0 a random picture, 1 to 10 a chosen one
  std::int16_t TurnLength = 30;  // seconds per turn in a timed two-player game
  std::int16_t TimedGame = 0;    // 1 timed games
  std::int16_t VowelAdjust = 5;  // the vowel slider, 0 to 10
  std::int16_t BoardChoice = 3;  // 1 Small, 2 Medium, 3 Large, 4 Attack
  std::int16_t DiffChoice = 1;   // 1 Easy, 2 Medium, 3 Hard, 4 Kill Me
  std::int16_t SaveDezez = 0;    // 1 found words are appended to the word file

  bool SoundOn() const { return SoundChoice == 0; }
  double WinScale() const { return FontChoice == 1 ? 1.4 : FontChoice == 2 ? 1.6 : 1.0; }
};

}  // namespace zub
