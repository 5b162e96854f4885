/*
 * Keeps words as offset-and-length slices of one text buffer. Each entry carries a 64-bit key made
 * from the ranks of its first eight bytes, and less reads bytes past the eighth only when two keys
 * tie.
 */
#include "dictionary/WordList.h"

#include <algorithm>

#include "platform/Cp1252.h"

namespace zub {

void WordList::clear() {
  text_.clear();
  text_.shrink_to_fit();
  entries_.clear();
  entries_.shrink_to_fit();
}

void WordList::adoptText(std::string text) {
  clear();
  text_ = std::move(text);
}

void WordList::addSlice(std::size_t offset, std::size_t length) {
  entries_.push_back({keyOf(offset, length), static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length)});
}

void WordList::add(std::string_view word) {
  const std::size_t offset = text_.size();
  text_.append(word);
  addSlice(offset, word.size());
}

std::uint64_t WordList::keyOf(std::size_t offset, std::size_t length) const {
  std::uint64_t key = 0;
  const std::size_t n = std::min<std::size_t>(length, 8);
  for (std::size_t i = 0; i < 8; ++i) {
    // Shifting all eight times left-aligns short words: "ab" puts rank(a) in the top byte, rank(b)
    // below it, and six zero bytes under those.
    key <<= 8;
    if (i < n) key |= cp1252::kRank[static_cast<std::uint8_t>(text_[offset + i])];
  }
  return key;
}

bool WordList::less(const Entry& a, const Entry& b) const {
  if (a.key != b.key) return a.key < b.key;
  // Equal keys mean equal first bytes (ranks are one-to-one), so compare from byte 8 on.
  const std::size_t skip = std::min<std::size_t>({8, a.length, b.length});
  return cp1252::compare(view(a).substr(skip), view(b).substr(skip)) < 0;
}

}  // namespace zub
