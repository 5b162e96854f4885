#include "dictionary/WordHash.h"

#include <algorithm>

#include "platform/Cp1252.h"

namespace zub::mdlArray {
namespace {

std::size_t homeSlot(std::string_view word, std::size_t slots) {
  return static_cast<std::size_t>(HashString(word)) % slots;
}

}  // namespace

std::int32_t HashString(std::string_view s) {
  if (s.empty()) return -1;
  // XOR of the little-endian 32-bit words of the bytes, each XORed with its index, over
  // n \ 4 + 2 words (the last one always zero).
  const std::size_t n = s.size();
  const std::size_t k = n / 4;
  std::uint32_t h = 0;
  for (std::size_t i = 0; i < k; ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + 4 * i);
    const std::uint32_t word = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    h = (word ^ h) ^ static_cast<std::uint32_t>(i);
  }
  std::uint32_t tail = 0;
  for (std::size_t j = 4 * k; j < n; ++j)
    tail |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[j])) << (8 * (j - 4 * k));
  h = (tail ^ h) ^ static_cast<std::uint32_t>(k);
  h = h ^ static_cast<std::uint32_t>(k + 1);
  return static_cast<std::int32_t>(h & 0x7FFFFFFFu);
}

void WordHashTable::clear() {
  starts_.clear();
  starts_.shrink_to_fit();
  indexes_.clear();
  indexes_.shrink_to_fit();
}

void BuildWordHash(const WordList& words, WordHashTable& table) {
  if (words.empty()) {  // no slots: as if none were built
    table.clear();
    return;
  }
  auto& starts = table.starts_;
  auto& indexes = table.indexes_;
  const std::size_t slots = words.size() * 4;
  std::vector<std::uint32_t> homes(words.size());
  for (std::size_t i = 0; i < words.size(); ++i)
    homes[i] = static_cast<std::uint32_t>(homeSlot(words[i], slots));
  // A counting sort by home slot: each slot receives its indexes in list order.
  starts.assign(slots + 1, 0);
  for (const std::uint32_t home : homes) ++starts[home + 1];
  for (std::size_t s = 1; s <= slots; ++s) starts[s] += starts[s - 1];
  indexes.assign(words.size(), 0);
  for (std::size_t i = 0; i < words.size(); ++i)
    indexes[static_cast<std::size_t>(starts[homes[i]]++)] = static_cast<std::int32_t>(i);
  // Every slot's fill mark now stands at the next slot's start: shift them back by one.
  std::copy_backward(starts.begin(), starts.end() - 1, starts.end());
  starts[0] = 0;
  // A sorted list (as the game's always is) leaves every slot in word order. Any other list has its
  // slots put in order, equal words keeping their list order, so that a lookup finds the first.
  const auto& entries = words.entries();
  if (std::is_sorted(entries.begin(), entries.end(), [&words](const auto& a, const auto& b) { return words.less(a, b); }))
    return;
  const auto wordOrder = [&words](std::int32_t a, std::int32_t b) {
    return cp1252::compare(words[static_cast<std::size_t>(a)], words[static_cast<std::size_t>(b)]) < 0;
  };
  for (std::size_t s = 0; s < slots; ++s) {
    const auto first = indexes.begin() + starts[s];
    const auto last = indexes.begin() + starts[s + 1];
    if (!std::is_sorted(first, last, wordOrder)) std::stable_sort(first, last, wordOrder);
  }
}

std::int32_t FindWord(const WordList& words, WordHashTable& table, std::string_view word) {
  if (table.empty()) BuildWordHash(words, table);
  const std::size_t slots = table.size();
  if (slots == 0 || word.empty()) return -1;  // no words: nothing to find
  const auto candidates = table.slot(homeSlot(word, slots));
  const auto isWord = [&words, word](std::int32_t index) { return words[static_cast<std::size_t>(index)] == word; };
  // A slot holds a word or two as a rule: the first equal one met is the first in the list.
  if (candidates.size() <= 8) {
    const auto found = std::find_if(candidates.begin(), candidates.end(), isWord);
    return found == candidates.end() ? -1 : *found;
  }
  const auto first = std::lower_bound(candidates.begin(), candidates.end(), word, [&words](std::int32_t index, std::string_view w) {
    return cp1252::compare(words[static_cast<std::size_t>(index)], w) < 0;
  });
  return first != candidates.end() && isWord(*first) ? *first : -1;
}

}  // namespace zub::mdlArray
