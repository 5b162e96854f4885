#pragma once
// The tile letters of each language, rarest first, with the sizes of the rare and middle classes.
#include <cstdint>
#include <string_view>

namespace zub {

struct LetterTable {
  std::string_view letters;  // Windows-1252, one byte a letter, position 1 first
  std::int16_t rare;
  std::int16_t middle;
};

// Any number outside 0 to 9 gives the English table, as the dictionary does.
const LetterTable& letterTableOf(std::int16_t langIndex);

}  // namespace zub
