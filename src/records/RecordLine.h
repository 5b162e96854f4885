#pragma once
// The line shape the high-score and save files share: "first:second;third", CR LF.
#include <optional>
#include <string>
#include <string_view>

namespace zub {

struct RecordFields {
  std::string_view first, second, third;
};

// Splits at the first ":" and the first ";"; nothing when either is missing or ";" comes first.
std::optional<RecordFields> SplitRecordLine(std::string_view line);

// "first:second;third" and CR LF.
std::string RecordLine(std::string_view first, std::string_view second, std::string_view third);

// The number at the start of a field, halves rounded to even; nothing when it lies outside
// low to high (huge and infinite values included).
std::optional<long long> RecordNumber(std::string_view field, long long low, long long high);

// The number at the start of a field, halves rounded to even, held to low to high: a value
// beyond them (huge and infinite ones included) reads as the nearer end.
long long CappedRecordNumber(std::string_view field, long long low, long long high);

}  // namespace zub
