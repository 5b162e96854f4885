#pragma once
// The seconds of a timed two-player turn as typed into the settings window.
#include <cstdint>
#include <string_view>

namespace zub {

inline constexpr std::int16_t kDefaultTurnLength = 30;

// The number at the start of the text, rounded half to even; outside 2 to 3600 (or no number
// at all) gives the default of 30 seconds.
std::int16_t TurnLengthFromText(std::string_view text);

}  // namespace zub
