/*
 * Reads the number a text starts with: an optional sign, digits, and an optional point and
 * fraction are copied into a buffer and parsed with from_chars. A plus sign is dropped.
 * leadingInt16 rounds that number down and gives nothing when the result is outside 16 bits.
 */
#include "LeadingNumber.h"

#include <cmath>
#include <charconv>
#include <string>

#include "VbMath.h"

namespace zub {

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  std::string digits;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') digits += '-';
    ++i;
  }
  bool any = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') { digits += text[i++]; any = true; }
  if (i < text.size() && text[i] == '.') {
    digits += text[i++];
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') { digits += text[i++]; any = true; }
  }
  // No digit on either side of the point gives 0: "-", "." and "abc" all return 0.0, while "12abc"
  // gives 12.
  if (!any) return 0.0;
  // from_chars ignores the process locale, which may use a decimal comma.
  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A digit run too large for a double gives an infinity with the text's sign.
  if (result.ec == std::errc::result_out_of_range) return digits[0] == '-' ? -HUGE_VAL : HUGE_VAL;
  return value;
}

std::optional<short> leadingInt16(std::string_view text) {
  // Rounding down means "-2.5" gives -3; "40000" is too large and gives nullopt.
  const double value = std::floor(leadingNumber(text));
  if (!fitsInt16(value)) return std::nullopt;
  return static_cast<short>(value);
}

}  // namespace zub
