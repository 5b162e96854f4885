#pragma once
// The in-memory dictionary: lower-case Windows-1252 words, held as light references into one
// text buffer so that sorting moves references, never text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

class WordList {
 public:
  struct Entry {
    std::uint64_t key;  // the first eight bytes as code-point ranks, big-endian: orders most pairs alone
    std::uint32_t offset;
    std::uint32_t length;
  };

  // Index of the last word (-1 when empty), as the game counts.
  std::int32_t WordMax() const { return static_cast<std::int32_t>(entries_.size()) - 1; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  std::string_view operator[](std::size_t i) const { return view(entries_[i]); }
  std::string_view view(const Entry& e) const { return {text_.data() + e.offset, e.length}; }

  void clear();
  // Takes a buffer whose slices become words through addSlice.
  void adoptText(std::string text);
  std::string& text() { return text_; }
  void addSlice(std::size_t offset, std::size_t length);
  // Appends a copy of the word to the buffer.
  void add(std::string_view word);
  void reserve(std::size_t words) { entries_.reserve(words); }

  std::vector<Entry>& entries() { return entries_; }
  const std::vector<Entry>& entries() const { return entries_; }

  // Code-point order of two entries (the sort's comparison).
  bool less(const Entry& a, const Entry& b) const;

 private:
  std::uint64_t keyOf(std::size_t offset, std::size_t length) const;

  std::string text_;
  std::vector<Entry> entries_;
};

}  // namespace zub
