#pragma once
// Rounding as the game's stored numbers expect it.
#include <cmath>
#include <cstdint>

namespace zub {

// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
inline long long roundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

// Scores and counts are worked out wide and stored in 16 bits, capped so the files stay valid.
inline std::int16_t cap16(long long value) {
  return static_cast<std::int16_t>(value > INT16_MAX ? INT16_MAX : value < INT16_MIN ? INT16_MIN : value);
}

inline bool fitsInt16(double value) { return value >= INT16_MIN && value <= INT16_MAX; }

}  // namespace zub
