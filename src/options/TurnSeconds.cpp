#include "options/TurnSeconds.h"

#include <cmath>

#include "platform/LeadingNumber.h"

namespace zub {

std::int16_t TurnLengthFromText(std::string_view text) {
  // Rounded as a double: a number too large for any integer must fall to the default, not wrap.
  const double n = std::nearbyint(leadingNumber(text));  // the default rounding mode: half to even
  return (n >= 2 && n <= 3600) ? static_cast<std::int16_t>(n) : kDefaultTurnLength;
}

}  // namespace zub
