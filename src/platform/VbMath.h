#pragma once
// Rounding as the game's stored numbers expect it.
#include <cmath>
#include <cstdint>

namespace zub {

// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
inline long long roundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

inline bool fitsInt16(double value) { return value >= INT16_MIN && value <= INT16_MAX; }

}  // namespace zub
