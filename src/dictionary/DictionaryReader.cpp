/*
 * Cuts a partly read text back to its last whole entry, and loads a dictionary file straight
 * through to a sorted, hashed list.
 */
#include "dictionary/DictionaryReader.h"

#include "dictionary/WordSort.h"

namespace zub {

void DropUnfinishedEntry(std::string& text) {
  const std::size_t cut = text.find_last_of(",\r\n");
  // "cat,do" keeps "cat,"; text with no separator becomes empty.
  text.resize(cut == std::string::npos ? 0 : cut + 1);
}

WordFileStatus LoadWordFile(const std::filesystem::path& path, std::size_t minLen, WordList& words, mdlArray::WordHashTable& table) {
  const WordFileStatus status = ReadWordFile(path, minLen, words, [] {});
  if (status != WordFileStatus::Loaded) return status;
  mdlArray::SortDezez(words);
  mdlArray::BuildWordHash(words, table);
  return WordFileStatus::Loaded;
}

}  // namespace zub
