#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "dictionary/WordHash.h"
#include "dictionary/WordSort.h"
#include "platform/Cp1252.h"
#include "support/CraftedWordList.h"

namespace zub {
namespace {

using mdlArray::BuildWordHash;
using mdlArray::FindWord;
using mdlArray::HashString;
using mdlArray::SortDezez;
using mdlArray::WordHashTable;

WordList listOf(const std::vector<std::string>& words) {
  WordList list;
  for (const auto& w : words) list.add(cp1252::fromUtf8Lossy(w));
  return list;
}

std::vector<std::string> contents(const WordList& list) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(cp1252::toUtf8(list[i]));
  return out;
}

TEST(HashString, WorkedValues) {
  EXPECT_EQ(HashString("abc"), 6513248);       // &H636260
  EXPECT_EQ(HashString("abcd"), 1684234850);   // &H64636262
  EXPECT_EQ(HashString(""), -1);
  // Bytes above 0x7F count as unsigned: the result stays non-negative.
  EXPECT_GE(HashString("\xFF\xFF\xFF\xFF\xFF"), 0);
  EXPECT_EQ(HashString("\xE9"), 0xE9 ^ 1);
}

TEST(SortDezez, OrdersByCodePoint) {
  struct Case {
    std::vector<std::string> in, out;
  };
  const std::vector<Case> cases = {
      {{"cat"}, {"cat"}},
      {{"e", "d", "c", "b", "a"}, {"a", "b", "c", "d", "e"}},  // five or fewer: the insertion sort alone
      {{"abc", "ab"}, {"ab", "abc"}},
      {{"\u00e9t\u00e9", "zebra", "apple"}, {"apple", "zebra", "\u00e9t\u00e9"}},
      {{"b", "a", "b", "a", "b", "a", "b"}, {"a", "a", "a", "b", "b", "b", "b"}},
      // 0x80 to 0x9F are not in code-point order as bytes: the euro sign (U+20AC) sorts last.
      {{"a\u20ac", "a\u0161", "a\u00ff", "aa"}, {"aa", "a\u00ff", "a\u0161", "a\u20ac"}},
      {{"abcdefghij", "abcdefgh", "abcdefghi", "abcdefgg", "abcdefghia", "abcdefgz"},
       {"abcdefgg", "abcdefgh", "abcdefghi", "abcdefghia", "abcdefghij", "abcdefgz"}},
  };
  for (const auto& c : cases) {
    WordList list = listOf(c.in);
    SortDezez(list);
    EXPECT_EQ(contents(list), c.out);
  }
}

TEST(SortDezez, MatchesAReferenceSortOnLargeLists) {
  std::mt19937 gen(7);
  const std::string alphabet = "abcdez\xE9\x8A\x9A\xFF";
  for (int shape = 0; shape < 4; ++shape) {
    std::vector<std::string> words;
    for (int i = 0; i < 3000; ++i) {
      std::string w;
      const int len = 1 + static_cast<int>(gen() % (shape == 3 ? 3 : 12));
      for (int k = 0; k < len; ++k) w += alphabet[gen() % alphabet.size()];
      words.push_back(w);
    }
    if (shape == 1) std::sort(words.begin(), words.end());                 // already sorted by bytes
    if (shape == 2) std::sort(words.rbegin(), words.rend());               // reversed
    WordList list;
    for (const auto& w : words) list.add(w);
    SortDezez(list);
    std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) { return cp1252::compare(a, b) < 0; });
    std::vector<std::string> got;
    for (std::size_t i = 0; i < list.size(); ++i) got.emplace_back(list[i]);
    EXPECT_EQ(got, words) << "shape " << shape;
  }
}

std::size_t emptySlots(const WordHashTable& table) {
  std::size_t n = 0;
  for (std::size_t s = 0; s < table.size(); ++s) n += table.slot(s).empty() ? 1 : 0;
  return n;
}

TEST(WordHash, OneWordGivesFourSlots) {
  WordList list = listOf({"zub"});
  WordHashTable table;
  BuildWordHash(list, table);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(emptySlots(table), 3u);
  EXPECT_EQ(FindWord(list, table, "zub"), 0);
  EXPECT_EQ(FindWord(list, table, "zubb"), -1);
  EXPECT_EQ(FindWord(list, table, "ZUB"), -1);  // callers lower-case first
}

TEST(WordHash, DuplicatesAreEachStoredAndTheFirstIsFound) {
  WordList list = listOf({"ant", "bee", "bee"});
  SortDezez(list);
  WordHashTable table;
  BuildWordHash(list, table);
  const auto home = table.slot(static_cast<std::size_t>(HashString("bee")) % table.size());
  EXPECT_EQ(std::vector<std::int32_t>(home.begin(), home.end()), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(FindWord(list, table, "bee"), 1);
}

TEST(WordHash, WordsSharingAHomeSlotAreAllFound) {
  // Two words whose home is the last of eight slots.
  std::vector<std::string> homeLast;
  for (char a = 'a'; a <= 'z' && homeLast.size() < 2; ++a)
    for (char b = 'a'; b <= 'z' && homeLast.size() < 2; ++b) {
      const std::string w{a, b, 'x'};
      if (HashString(w) % 8 == 7) homeLast.push_back(w);
    }
  ASSERT_EQ(homeLast.size(), 2u);
  WordList list = listOf(homeLast);
  WordHashTable table;
  BuildWordHash(list, table);
  EXPECT_EQ(table.slot(7).size(), 2u);
  EXPECT_EQ(emptySlots(table), 7u);
  EXPECT_EQ(FindWord(list, table, homeLast[0]), 0);
  EXPECT_EQ(FindWord(list, table, homeLast[1]), 1);
  EXPECT_EQ(FindWord(list, table, "qqqqqqq"), -1);
}

TEST(WordHash, AWordMissingFromALargeSlotIsNotFound) {
  // The English words of four letters written twice: the halves cancel out, so all of them hash
  // to 0 and share one slot, in any list.
  const std::vector<std::string> words = {
      "beriberi", "bulnbuln", "caracara", "choochoo", "chowchow", "corocoro", "couscous",
      "dividivi", "froufrou", "greegree", "grisgris", "guitguit", "hilahila", "hotshots",
      "kavakava", "kawakawa", "khuskhus", "kinakina", "kouskous", "lavalava", "mahimahi",
      "makomako", "matamata", "piripiri", "rewarewa", "ticktick", "tucotuco"};
  WordList list = listOf(words);
  WordHashTable table;
  BuildWordHash(list, table);
  ASSERT_EQ(table.slot(0).size(), words.size());  // a slot searched by halves, not one by one
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(FindWord(list, table, words[i]), static_cast<std::int32_t>(i));
  // Absent words of the same hash value: before the slot's first word, inside it, after its last.
  for (const std::string absent : {"aaaaaaaa", "bonobono", "kiwikiwi", "mamamama", "zzzzzzzz"}) {
    ASSERT_EQ(HashString(absent), 0) << absent;
    EXPECT_EQ(FindWord(list, table, absent), -1) << absent;
  }
}

TEST(WordHash, BuildsItsTableOnFirstUseAndHandlesNoWords) {
  WordList list = listOf({"cat", "dog"});
  WordHashTable table;
  EXPECT_EQ(FindWord(list, table, "dog"), 1);
  EXPECT_EQ(table.size(), 8u);

  WordList none;
  WordHashTable empty;
  EXPECT_EQ(FindWord(none, empty, "cat"), -1);
  EXPECT_TRUE(empty.empty());
}

TEST(WordHash, FindsEveryWordOfALargeList) {
  WordList list;
  for (int i = 0; i < 20000; ++i) list.add("w" + std::to_string(i * 7919));
  SortDezez(list);
  WordHashTable table;
  BuildWordHash(list, table);
  for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(list[static_cast<std::size_t>(FindWord(list, table, list[i]))], list[i]);
  EXPECT_EQ(FindWord(list, table, "w1"), -1);
}

// Lists of the shapes where a different sort or lookup could part from the old one: duplicates,
// words equal but for case, and the bytes 0x80 to 0x9F, whose code points are out of byte order.
std::vector<std::string> trickyWords(unsigned seed, std::size_t n) {
  std::mt19937 gen(seed);
  const std::string alphabet = "aAbBzZ\x80\x81\x8A\x8D\x9A\x9F\xE9\xC9\xFF";
  std::vector<std::string> words;
  for (std::size_t i = 0; i < n; ++i) {
    if (!words.empty() && gen() % 4 == 0) {  // a duplicate, or the same word in other case
      std::string w = words[gen() % words.size()];
      if (gen() % 2) w = cp1252::lower(w);
      words.push_back(w);
      continue;
    }
    std::string w(1 + gen() % 11, 'a');
    for (auto& c : w) c = alphabet[gen() % alphabet.size()];
    words.push_back(w);
  }
  return words;
}

WordList rawList(const std::vector<std::string>& words) {
  WordList list;
  for (const auto& w : words) list.add(w);
  return list;
}

TEST(SortDezez, WordsThatCompareEqualAreTheSameBytes) {
  // So any sort in this order gives one sequence of words, whichever equal entry goes first.
  std::vector<std::uint8_t> ranks(cp1252::kRank.begin(), cp1252::kRank.end());
  std::sort(ranks.begin(), ranks.end());
  std::vector<std::uint8_t> all(256);
  std::iota(all.begin(), all.end(), std::uint8_t{0});
  EXPECT_EQ(ranks, all);

  const auto words = trickyWords(3, 400);
  const WordList list = rawList(words);
  const auto& e = list.entries();
  for (std::size_t a = 0; a < e.size(); ++a)
    for (std::size_t b = 0; b < e.size(); ++b)
      ASSERT_EQ(!list.less(e[a], e[b]) && !list.less(e[b], e[a]), words[a] == words[b]) << a << " " << b;
}

TEST(SortDezez, GivesTheOrderOfThePlainQuicksort) {
  // The plain quicksort is the sort without its depth guard: the game's order before the guard.
  std::vector<std::vector<std::string>> lists;
  for (unsigned seed = 1; seed <= 4; ++seed) lists.push_back(trickyWords(seed, 2000));
  lists.push_back(test::CraftedWordList(3000));
  std::vector<std::string> doubled = lists.back();  // the crafted words again, in capitals
  for (const auto& w : lists.back()) {
    std::string upper = w;
    for (auto& c : upper) c = static_cast<char>(c - 'a' + 'A');
    doubled.push_back(upper);
  }
  lists.push_back(doubled);
  for (const auto& words : lists) {
    WordList sorted = rawList(words);
    SortDezez(sorted);
    WordList plain = rawList(words);
    test::SortInStages(plain.entries(), INT_MAX,
                       [&plain](const WordList::Entry& a, const WordList::Entry& b) { return plain.less(a, b); });
    ASSERT_EQ(sorted.size(), plain.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) ASSERT_EQ(sorted[i], plain[i]) << i;
  }
}

TEST(SortDezez, ComparisonsStayNearNLogNOnAQuicksortKiller) {
  // A counting comparison over the crafted ranks: the plain quicksort needs about n * n / 4.
  const std::size_t n = 5000;
  const std::vector<std::int32_t> ranks = test::QuicksortKillerRanks(n);
  const auto count = [&ranks](int depth) {
    std::vector<std::int32_t> items = ranks;
    std::int64_t comparisons = 0;
    test::SortInStages(items, depth, [&comparisons](std::int32_t a, std::int32_t b) {
      ++comparisons;
      return a < b;
    });
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
    return comparisons;
  };
  const double nLogN = static_cast<double>(n) * std::log2(static_cast<double>(n));
  EXPECT_GT(count(INT_MAX), static_cast<std::int64_t>(n * n / 8));
  EXPECT_LT(count(mdlArray::QuickSortDepthLimit(n)), static_cast<std::int64_t>(6 * nLogN));
}

// The lookup the list had before: linear probing in four slots per word, the first index met wins.
struct ProbingTable {
  const WordList& words;
  std::vector<std::int32_t> table;

  explicit ProbingTable(const WordList& list) : words(list), table(list.size() * 4, -1) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      std::size_t slot = home(words[i]);
      while (table[slot] != -1) slot = (slot + 1) % table.size();
      table[slot] = static_cast<std::int32_t>(i);
    }
  }
  std::size_t home(std::string_view word) const { return static_cast<std::size_t>(HashString(word)) % table.size(); }
  std::int32_t find(std::string_view word) const {
    for (std::size_t slot = home(word); table[slot] != -1; slot = (slot + 1) % table.size())
      if (words[static_cast<std::size_t>(table[slot])] == word) return table[slot];
    return -1;
  }
};

TEST(WordHash, FindsWhatTheProbingTableFound) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const auto words = trickyWords(seed, 300);
    WordList list = rawList(words);
    if (seed % 2) SortDezez(list);  // the game's lists are sorted; the answers hold for any list
    WordHashTable table;
    BuildWordHash(list, table);
    const ProbingTable probing(list);
    std::vector<std::string> queries = words;
    for (const auto& w : words) {
      queries.push_back(cp1252::lower(w));
      queries.push_back(w + "a");
      queries.push_back(w.substr(0, w.size() - 1));
    }
    for (const auto& q : queries) {
      if (q.empty()) continue;
      ASSERT_EQ(FindWord(list, table, q), probing.find(q)) << cp1252::toUtf8(q) << " seed " << seed;
    }
  }
}

TEST(WordHash, WordsSharingOneHashValueStandInOneSlotInWordOrder) {
  const std::size_t n = 3000;
  const auto words = test::CraftedWordList(n);
  for (const auto& w : words) ASSERT_EQ(HashString(w), 0);
  WordList list = rawList(words);
  SortDezez(list);
  WordHashTable table;
  BuildWordHash(list, table);
  const auto home = table.slot(0);
  std::vector<std::int32_t> all(n);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(std::vector<std::int32_t>(home.begin(), home.end()), all);
  for (std::size_t i = 0; i < n; i += 7) ASSERT_EQ(FindWord(list, table, test::OneHashWord(static_cast<std::int32_t>(i))), static_cast<std::int32_t>(i));
  EXPECT_EQ(FindWord(list, table, test::OneHashWord(static_cast<std::int32_t>(n))), -1);
  EXPECT_EQ(FindWord(list, table, "aaaa"), -1);

  // Unsorted, with half its words twice, the slot still gives what probing gave.
  std::vector<std::string> twice = words;
  twice.insert(twice.end(), words.begin(), words.begin() + n / 2);
  WordList unsorted = rawList(twice);
  WordHashTable unsortedTable;
  BuildWordHash(unsorted, unsortedTable);
  const ProbingTable probing(unsorted);
  for (std::size_t i = 0; i <= n; i += 3) {
    const std::string w = test::OneHashWord(static_cast<std::int32_t>(i));
    ASSERT_EQ(FindWord(unsorted, unsortedTable, w), probing.find(w)) << w;
  }
}

}  // namespace
}  // namespace zub
