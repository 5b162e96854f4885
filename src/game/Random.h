#pragma once
// Uniform whole numbers from the game's one generator.
#include <cstdint>

#include "platform/RandomSource.h"

namespace zub {

class Randomizer {
 public:
  explicit Randomizer(RandomSource& source) : source_(source) {}

  // 0 to n - 1 (the integer part of n times a draw in [0, 1)).
  std::int16_t RandomInt(std::int16_t n);
  // The same draw, kept in RandomPick; any later draw overwrites it.
  void SetRandomPick(std::int16_t n) { RandomPick = RandomInt(n); }
  void Randomize(double seconds) { source_.seed(seconds); }

  std::int32_t RandomPick = 0;

 private:
  RandomSource& source_;
};

}  // namespace zub
