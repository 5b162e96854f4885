#pragma once
// The lookup table of the word list: the list's indexes grouped by home slot (a word's hash modulo
// four slots per word). A slot keeps its indexes in word order, equal words by index, so a lookup
// costs one binary search at most, however many words share a hash value.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/WordList.h"

namespace zub::mdlArray {

class WordHashTable;

// -1 for the empty string, else 0 to 2147483647, from the word's Windows-1252 bytes.
std::int32_t HashString(std::string_view s);
// Four slots per word, filled from the list; a list of no words leaves no slots.
void BuildWordHash(const WordList& words, WordHashTable& table);
// Index of an entry equal to the word (the first in the list), or -1. Builds the table first when none exists.
std::int32_t FindWord(const WordList& words, WordHashTable& table, std::string_view word);

class WordHashTable {
 public:
  // Number of slots; 0 until a table is built.
  std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
  bool empty() const { return starts_.empty(); }
  void clear();

  // The indexes whose words have their home in the slot.
  std::span<const std::int32_t> slot(std::size_t s) const {
    return {indexes_.data() + starts_[s], static_cast<std::size_t>(starts_[s + 1] - starts_[s])};
  }

 private:
  friend void BuildWordHash(const WordList& words, WordHashTable& table);

  std::vector<std::int32_t> starts_;  // slot s holds indexes_[starts_[s]] to indexes_[starts_[s + 1] - 1]
  std::vector<std::int32_t> indexes_;
};

}  // namespace zub::mdlArray
