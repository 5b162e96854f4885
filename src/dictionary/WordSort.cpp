/*
 * Adapts the header's generic quicksort and insertion sort to WordList entries, ordering them
 * through WordList::less.
 */
#include "dictionary/WordSort.h"

namespace zub::mdlArray {
namespace {

auto entryOrder(const WordList& words) {
  return [&words](const WordList::Entry& a, const WordList::Entry& b) { return words.less(a, b); };
}

}  // namespace

void SortDezez(WordList& words) {
  const std::int32_t last = words.WordMax();
  // A cutoff of 4 leaves runs of at most five words, which the whole-list insertion pass then
  // orders with short moves.
  QuickSortDezez(words, 4, 0, last);
  InsertionSortDezez(words, 0, last);
}

void QuickSortDezez(WordList& words, std::int32_t cutoff, std::int32_t lo, std::int32_t hi) {
  // An empty list (hi = -1) or a single word returns here, so the size cast never sees a negative
  // span.
  if (hi <= lo) return;
  QuickSortRange(words.entries(), cutoff, lo, hi, QuickSortDepthLimit(static_cast<std::size_t>(hi - lo) + 1), entryOrder(words));
}

void InsertionSortDezez(WordList& words, std::int32_t lo, std::int32_t hi) {
  InsertionSortRange(words.entries(), lo, hi, entryOrder(words));
}

}  // namespace zub::mdlArray
