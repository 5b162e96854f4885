#pragma once
// Word lists crafted against the dictionary's load: a quicksort killer for the sort's pivot rule
// whose words all share one hash value, and a plain list of random words to set beside it.
#include <climits>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionary/WordSort.h"

namespace zub::test {

// The word-list sort's two stages over any items and order, the quicksort allowed depth partition
// levels before the library's sort takes over (INT_MAX: the plain quicksort, without its guard).
template <class T, class Less>
void SortInStages(std::vector<T>& items, int depth, Less&& less) {
  const auto last = static_cast<std::int32_t>(items.size()) - 1;
  mdlArray::QuickSortRange(items, 4, 0, last, depth, less);
  mdlArray::InsertionSortRange(items, 0, last, less);
}

// The rank (0 to n - 1) of each position's word in a list that drives the quicksort without its
// depth guard to n * n / 4 comparisons. McIlroy's adversary: every item starts undecided and is
// given the next low value only when two undecided items meet, the one that looks like a pivot
// first; the sort then runs as if the list had held those values from the start.
inline std::vector<std::int32_t> QuicksortKillerRanks(std::size_t n) {
  const auto undecided = static_cast<std::int32_t>(n);
  std::vector<std::int32_t> value(n, undecided);
  std::int32_t next = 0;
  std::size_t candidate = 0;
  std::vector<std::size_t> items(n);
  std::iota(items.begin(), items.end(), std::size_t{0});
  SortInStages(items, INT_MAX, [&](std::size_t x, std::size_t y) {
    if (value[x] == undecided && value[y] == undecided) value[x == candidate ? x : y] = next++;
    if (value[x] == undecided) candidate = x;
    else if (value[y] == undecided) candidate = y;
    return value[x] < value[y];
  });
  for (auto& v : value)
    if (v == undecided) v = next++;
  return value;
}

// The word of rank r among n words that all hash to 0: four letters written twice, so that the two
// 32-bit halves cancel out. Ranks follow code-point order; up to 26^4 words.
inline std::string OneHashWord(std::int32_t rank) {
  if (rank < 0 || rank >= 26 * 26 * 26 * 26) throw std::out_of_range("no more one-hash words");
  std::string half(4, 'a');
  for (int k = 3; k >= 0; --k, rank /= 26) half[static_cast<std::size_t>(k)] = static_cast<char>('a' + rank % 26);
  return half + half;
}

// The crafted list in file order.
inline std::vector<std::string> CraftedWordList(std::size_t n) {
  std::vector<std::string> words;
  words.reserve(n);
  for (const std::int32_t rank : QuicksortKillerRanks(n)) words.push_back(OneHashWord(rank));
  return words;
}

// n distinct random lower-case words of 3 to 12 letters in random order; sorted, the shape of a
// built dictionary.
inline std::vector<std::string> RandomWordList(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::set<std::string> unique;
  std::vector<std::string> words;
  words.reserve(n);
  while (words.size() < n) {
    std::string w(3 + gen() % 10, 'a');
    for (auto& c : w) c = static_cast<char>('a' + gen() % 26);
    if (unique.insert(w).second) words.push_back(w);
  }
  return words;
}

// A dictionary file's text: one word a line, CR LF.
inline std::string DictionaryText(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += w + "\r\n";
  return text;
}

}  // namespace zub::test
