#pragma once
// Turns the text of a dictionary file into the word list: every entry of at least the
// shortest length, in lower case, in file order. The text becomes the list's buffer.
#include <cstddef>
#include <filesystem>
#include <string>

#include "dictionary/WordHash.h"
#include "dictionary/WordList.h"
#include "platform/FieldReader.h"
#include "platform/FileIO.h"
#include "platform/Cp1252.h"

namespace zub {

// Calls onEntry() after each entry read (kept or not).
template <class OnEntry>
void ReadDictionaryText(std::string text, std::size_t minLen, WordList& out, OnEntry&& onEntry) {
  out.adoptText(std::move(text));
  std::string& buffer = out.text();
  out.reserve(buffer.size() / 8);
  FieldReader reader(buffer);
  std::string_view entry;
  while (reader.next(entry)) {
    if (entry.size() >= minLen) {
      const auto offset = static_cast<std::size_t>(entry.data() - buffer.data());
      cp1252::lowerInPlace(buffer.data() + offset, entry.size());
      out.addSlice(offset, entry.size());
    }
    onEntry();
  }
}

// Bytes read before a read failure: the last entry may be cut off, so it is dropped.
void DropUnfinishedEntry(std::string& text);

enum class WordFileStatus { Loaded, Missing, Empty };

// Reads a dictionary file into the list, unsorted, calling onEntry() after each entry. A read that
// fails part-way keeps the words read so far; a file that gives no word is Empty.
template <class OnEntry>
WordFileStatus ReadWordFile(const std::filesystem::path& path, std::size_t minLen, WordList& words, OnEntry&& onEntry) {
  std::string text;
  const ReadStatus status = readWholeFile(path, text);
  if (status == ReadStatus::OpenFailed) return WordFileStatus::Missing;
  if (status == ReadStatus::ReadFailed) DropUnfinishedEntry(text);
  ReadDictionaryText(std::move(text), minLen, words, std::forward<OnEntry>(onEntry));
  return words.empty() ? WordFileStatus::Empty : WordFileStatus::Loaded;
}

// Reads, lower-cases, sorts and hashes a dictionary file in one go (no animation).
WordFileStatus LoadWordFile(const std::filesystem::path& path, std::size_t minLen, WordList& words, mdlArray::WordHashTable& table);

}  // namespace zub
