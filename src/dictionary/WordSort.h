#pragma once
// Sorting the word list by code point: a median-of-three quicksort that leaves runs of up to
// five words to one closing insertion sort.
#include <cstdint>

#include "dictionary/WordList.h"

namespace zub::mdlArray {

void SortDezez(WordList& words);
void QuickSortDezez(WordList& words, std::int32_t cutoff, std::int32_t lo, std::int32_t hi);
void InsertionSortDezez(WordList& words, std::int32_t lo, std::int32_t hi);
void SwapStrings(WordList::Entry& a, WordList::Entry& b);

}  // namespace zub::mdlArray
