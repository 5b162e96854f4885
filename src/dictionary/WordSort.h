#pragma once
// Sorting the word list by code point: a median-of-three quicksort that leaves runs of up to
// five words to one closing insertion sort. A list that keeps defeating the pivot choice (as a
// crafted one can) has its remaining parts sorted by the library's introsort, so no list costs
// more than n log n. Words that compare equal are the same bytes, so either sort gives one order.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

#include "dictionary/WordList.h"
#include "platform/VbMath.h"

namespace zub::mdlArray {

// Quicksort down to runs of five, then one insertion sort over the whole list.
void SortDezez(WordList& words);
// Leaves every part of cutoff + 1 words or fewer unsorted inside; its depth guard counts from hi - lo + 1 words.
// The cutoff is at least 2: the partition needs three words, the two ends and the pivot between.
void QuickSortDezez(WordList& words, std::int32_t cutoff, std::int32_t lo, std::int32_t hi);
void InsertionSortDezez(WordList& words, std::int32_t lo, std::int32_t hi);

// Partition levels the quicksort may take over n items before it hands what is left on.
inline int QuickSortDepthLimit(std::size_t n) { return 2 * static_cast<int>(std::bit_width(n)); }

// The two stages over any items and strict order (tests and tools count their comparisons).
// depth is the number of partition levels left; at 0 std::sort finishes the part. A cutoff below 2
// would partition two items, and its scans would run past lo.
template <class T, class Less>
void QuickSortRange(std::vector<T>& d, std::int32_t cutoff, std::int32_t lo, std::int32_t hi, int depth, Less&& less) {
  assert(cutoff >= 2);
  // The smaller part recurses and the larger one loops, so the stack stays shallow.
  while (hi - lo > cutoff) {
    if (depth-- == 0) {
      std::sort(d.begin() + lo, d.begin() + hi + 1, less);
      return;
    }
    const auto mid = static_cast<std::int32_t>(roundHalfEven((static_cast<double>(lo) + hi) / 2.0));
    if (less(d[mid], d[lo])) std::swap(d[lo], d[mid]);
    if (less(d[hi], d[lo])) std::swap(d[lo], d[hi]);
    if (less(d[hi], d[mid])) std::swap(d[mid], d[hi]);
    std::swap(d[mid], d[hi - 1]);
    const T pivot = d[hi - 1];  // a copy; the median itself stays at hi - 1 until the end
    std::int32_t i = lo;
    std::int32_t j = hi - 1;
    for (;;) {
      do ++i; while (less(d[i], pivot));
      do --j; while (less(pivot, d[j]));
      if (j < i) break;
      std::swap(d[i], d[j]);
    }
    std::swap(d[i], d[hi - 1]);
    if (j - lo < hi - (i + 1)) {
      QuickSortRange(d, cutoff, lo, j, depth, less);
      lo = i + 1;
    } else {
      QuickSortRange(d, cutoff, i + 1, hi, depth, less);
      hi = j;
    }
  }
}

template <class T, class Less>
void InsertionSortRange(std::vector<T>& d, std::int32_t lo, std::int32_t hi, Less&& less) {
  for (std::int32_t p = lo + 1; p <= hi; ++p) {
    const T taken = d[p];
    std::int32_t gap = p;
    while (gap > lo && less(taken, d[gap - 1])) {
      d[gap] = d[gap - 1];
      --gap;
    }
    d[gap] = taken;
  }
}

}  // namespace zub::mdlArray
