#pragma once
// An open-addressing table of indexes into the sorted word list, four slots per word.
#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/WordList.h"

namespace zub {

using WordHashTable = std::vector<std::int32_t>;
inline constexpr std::int32_t kEmptySlot = INT32_MIN;

namespace mdlArray {

// -1 for the empty string, else 0 to 2147483647, from the word's Windows-1252 bytes.
std::int32_t HashString(std::string_view s);
void BuildWordHash(const WordList& words, WordHashTable& table);
// Index of an entry equal to the word, or -1. Builds the table first when none exists.
std::int32_t FindWord(const WordList& words, WordHashTable& table, std::string_view word);

}  // namespace mdlArray
}  // namespace zub
