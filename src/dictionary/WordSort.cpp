#include "dictionary/WordSort.h"

#include <utility>

namespace zub::mdlArray {
namespace {

auto entryOrder(const WordList& words) {
  return [&words](const WordList::Entry& a, const WordList::Entry& b) { return words.less(a, b); };
}

}  // namespace

void SwapStrings(WordList::Entry& a, WordList::Entry& b) { std::swap(a, b); }

void SortDezez(WordList& words) { SortRange(words.entries(), QuickSortDepthLimit(words.size()), entryOrder(words)); }

void QuickSortDezez(WordList& words, std::int32_t cutoff, std::int32_t lo, std::int32_t hi) {
  if (hi <= lo) return;
  QuickSortRange(words.entries(), cutoff, lo, hi, QuickSortDepthLimit(static_cast<std::size_t>(hi - lo) + 1), entryOrder(words));
}

void InsertionSortDezez(WordList& words, std::int32_t lo, std::int32_t hi) {
  InsertionSortRange(words.entries(), lo, hi, entryOrder(words));
}

}  // namespace zub::mdlArray
