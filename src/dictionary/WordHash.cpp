#include "dictionary/WordHash.h"

#include <cstring>

namespace zub::mdlArray {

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

void BuildWordHash(const WordList& words, WordHashTable& table) {
  const std::size_t size = words.size() * 4;
  table.assign(size, kEmptySlot);
  if (size == 0) return;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::size_t slot = static_cast<std::size_t>(HashString(words[i])) % size;
    while (table[slot] != kEmptySlot) slot = slot + 1 == size ? 0 : slot + 1;
    table[slot] = static_cast<std::int32_t>(i);
  }
}

std::int32_t FindWord(const WordList& words, WordHashTable& table, std::string_view word) {
  if (table.empty()) BuildWordHash(words, table);
  const std::size_t size = table.size();
  if (size == 0 || word.empty()) return -1;  // no words: nothing to find
  std::size_t slot = static_cast<std::size_t>(HashString(word)) % size;
  const auto& entries = words.entries();
  for (std::size_t probes = 0; probes < size; ++probes) {
    const std::int32_t index = table[slot];
    if (index == kEmptySlot) return -1;
    const auto& e = entries[static_cast<std::size_t>(index)];
    if (e.length == word.size() && std::memcmp(words.view(e).data(), word.data(), word.size()) == 0) return index;
    slot = slot + 1 == size ? 0 : slot + 1;
  }
  return -1;
}

}  // namespace zub::mdlArray
