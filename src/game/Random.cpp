/*
 * Scales one draw to a whole number, pulling a product that rounds up to n back to n - 1.
 */
#include "game/Random.h"

#include <cmath>

namespace zub {

std::int16_t Randomizer::RandomInt(std::int16_t n) {
  const double r = source_.next(n);
  const auto value = static_cast<std::int16_t>(std::floor(static_cast<double>(n) * r));
  return (n >= 1 && value >= n) ? static_cast<std::int16_t>(n - 1) : value;
}

}  // namespace zub
