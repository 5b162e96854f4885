#pragma once
// The number at the start of a text, as the settings and record readers take it.
#include <optional>
#include <string_view>

namespace zub {

// Optional sign, digits, optional decimal point and fraction; 0 when the text starts with no number.
double leadingNumber(std::string_view text);

// leadingNumber rounded down (toward minus infinity); nothing when that does not fit 16 bits.
std::optional<short> leadingInt16(std::string_view text);

}  // namespace zub
