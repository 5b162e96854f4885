#include "dictionary/WordSort.h"

#include <utility>

#include "platform/VbMath.h"

namespace zub::mdlArray {

void SwapStrings(WordList::Entry& a, WordList::Entry& b) { std::swap(a, b); }

void SortDezez(WordList& words) {
  if (words.empty()) return;
  QuickSortDezez(words, 4, 0, words.WordMax());
  InsertionSortDezez(words, 0, words.WordMax());
}

void QuickSortDezez(WordList& words, std::int32_t cutoff, std::int32_t lo, std::int32_t hi) {
  auto& d = words.entries();
  // The smaller part recurses and the larger one loops, so the stack stays shallow.
  while (hi - lo > cutoff) {
    const auto mid = static_cast<std::int32_t>(roundHalfEven((static_cast<double>(lo) + hi) / 2.0));
    if (words.less(d[mid], d[lo])) SwapStrings(d[lo], d[mid]);
    if (words.less(d[hi], d[lo])) SwapStrings(d[lo], d[hi]);
    if (words.less(d[hi], d[mid])) SwapStrings(d[mid], d[hi]);
    SwapStrings(d[mid], d[hi - 1]);
    const WordList::Entry pivot = d[hi - 1];  // a reference; it stays at hi - 1 until the end
    std::int32_t i = lo;
    std::int32_t j = hi - 1;
    for (;;) {
      do ++i; while (words.less(d[i], pivot));
      do --j; while (words.less(pivot, d[j]));
      if (j < i) break;
      SwapStrings(d[i], d[j]);
    }
    SwapStrings(d[i], d[hi - 1]);
    if (j - lo < hi - (i + 1)) {
      QuickSortDezez(words, cutoff, lo, j);
      lo = i + 1;
    } else {
      QuickSortDezez(words, cutoff, i + 1, hi);
      hi = j;
    }
  }
}

void InsertionSortDezez(WordList& words, std::int32_t lo, std::int32_t hi) {
  auto& d = words.entries();
  for (std::int32_t p = lo + 1; p <= hi; ++p) {
    const WordList::Entry taken = d[p];
    std::int32_t gap = p;
    while (gap > lo && words.less(taken, d[gap - 1])) {
      d[gap] = d[gap - 1];
      --gap;
    }
    d[gap] = taken;
  }
}

}  // namespace zub::mdlArray
