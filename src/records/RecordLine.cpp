#include "records/RecordLine.h"

#include <algorithm>

#include "platform/LeadingNumber.h"
#include "platform/VbMath.h"

namespace zub {

std::optional<RecordFields> SplitRecordLine(std::string_view line) {
  const std::size_t colon = line.find(':');
  const std::size_t semicolon = line.find(';');
  if (colon == std::string_view::npos || semicolon == std::string_view::npos || semicolon < colon) return std::nullopt;
  return RecordFields{line.substr(0, colon), line.substr(colon + 1, semicolon - colon - 1), line.substr(semicolon + 1)};
}

std::string RecordLine(std::string_view first, std::string_view second, std::string_view third) {
  std::string s;
  s.append(first).append(":").append(second).append(";").append(third).append("\r\n");
  return s;
}

std::optional<long long> RecordNumber(std::string_view field, long long low, long long high) {
  const double value = leadingNumber(field);
  // Checked before rounding, so no value too large for an integer is ever converted.
  if (!(value > static_cast<double>(low) - 1.0 && value < static_cast<double>(high) + 1.0)) return std::nullopt;
  const long long n = roundHalfEven(value);
  if (n < low || n > high) return std::nullopt;
  return n;
}

long long CappedRecordNumber(std::string_view field, long long low, long long high) {
  const double value = leadingNumber(field);
  // Capped before rounding, so no value too large for an integer is ever converted.
  if (!(value > static_cast<double>(low))) return low;
  if (!(value < static_cast<double>(high))) return high;
  return std::clamp(roundHalfEven(value), low, high);
}

}  // namespace zub
