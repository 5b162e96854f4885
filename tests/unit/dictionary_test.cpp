/*
 * Checks reading dictionary text and word files, and the language table. ReadDictionaryText splits
 * text into entries, lower-cases them and keeps those of at least the shortest length, calling
 * back once per entry. LoadWordFile also sorts the list and fills the hash table that FindWord
 * searches. The last test loads a list crafted against both the sort and the hash, in lower and
 * upper case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/DictionaryReader.h"
#include "dictionary/Languages.h"
#include "support/CraftedWordList.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

// Reads text into a fresh list and copies its words out; the entry count is not used.
std::vector<std::string> read(std::string text, std::size_t minLen) {
  WordList list;
  int entries = 0;
  ReadDictionaryText(std::move(text), minLen, list, [&] { ++entries; });
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i) out.emplace_back(list[i]);
  return out;
}

TEST(DictionaryReader, KeepsLowerCaseEntriesOfTheShortestLengthAndUp) {
  const std::string forty(40, 'q');
  // Entries end at commas and CRLFs, are lower-cased and lose leading spaces; with a shortest
  // length of 3, ox is dropped and a 40-letter entry is kept.
  EXPECT_EQ(read("cat,DOG\r\n  owl\r\nox\r\n" + forty + "\r\n", 3),
            (std::vector<std::string>{"cat", "dog", "owl", forty}));
  // Duplicates stay, one per entry.
  EXPECT_EQ(read("ox\r\nOx\r\n", 2), (std::vector<std::string>{"ox", "ox"}));
  // A quoted entry keeps its commas, an empty line gives no word, and the Latin-1 capital \xC9
  // becomes \xE9.
  EXPECT_EQ(read("\"a,b,c\"\r\n\r\n\xC9T\xC9\r\n", 3), (std::vector<std::string>{"a,b,c", "\xE9t\xE9"}));
}

TEST(DictionaryReader, CallsBackOncePerEntryRead) {
  WordList list;
  int entries = 0;
  // The callback counts the empty line too: ab, abc, the empty entry and abcd make 4, and only abc
  // and abcd reach 3 letters.
  ReadDictionaryText("ab,abc\r\n\r\nabcd", 3, list, [&] { ++entries; });
  EXPECT_EQ(entries, 4);
  EXPECT_EQ(list.size(), 2u);
}

TEST(DictionaryReader, DropsAnEntryCutOffByAReadError) {
  std::string text = "alpha\r\nbeta\r\ngam";
  // Everything after the last CRLF is dropped; text with no CRLF becomes empty.
  DropUnfinishedEntry(text);
  EXPECT_EQ(text, "alpha\r\nbeta\r\n");
  std::string none = "alph";
  DropUnfinishedEntry(none);
  EXPECT_EQ(none, "");
}

TEST(DictionaryReader, LoadsSortsAndHashesAFile) {
  test::TempFolder folder;
  // Sorted after lower-casing into apple, fig, kiwi, pear, so kiwi is found at index 2.
  folder.write("words.txt", "pear\r\nApple\r\nfig,kiwi\r\n");
  WordList words;
  mdlArray::WordHashTable table;
  ASSERT_EQ(LoadWordFile(folder / "words.txt", 3, words, table), WordFileStatus::Loaded);
  EXPECT_EQ(words[0], "apple");
  EXPECT_EQ(words[3], "pear");
  EXPECT_EQ(mdlArray::FindWord(words, table, "kiwi"), 2);
  EXPECT_EQ(LoadWordFile(folder / "none.txt", 3, words, table), WordFileStatus::Missing);
  // A file whose entries are all shorter than the shortest length is Empty, not Missing.
  folder.write("short.txt", "a,bb\r\n");
  EXPECT_EQ(LoadWordFile(folder / "short.txt", 3, words, table), WordFileStatus::Empty);
}

TEST(Languages, TableOfCaptionsFilesAndShortestWords) {
  struct Row {
    std::int16_t lang;
    const char* caption;
    const char* file;
    std::int16_t minLen;
  };
  // Languages 0 to 9 have their own rows, and only 8 allows 2-letter words; 12, -1 and 10 fall
  // back to English.
  const std::vector<Row> rows = {
      {0, "Zub!Dezez", "eng_dict.txt", 3},    {1, "Zub!Worten", "ger_dict.txt", 3},
      {2, "Zub!Focklyn", "gael_dict.txt", 3}, {3, "Zub!Palabras", "esp_dict.txt", 3},
      {4, "Zub!Mots", "fre_dict.txt", 3},     {5, "Zub!Sanat", "fin_dict.txt", 3},
      {6, "Zub!Ordalag", "swe_dict.txt", 3},  {7, "Zub!Verbum", "lat_dict.txt", 3},
      {8, "Zub!Giedd", "oe_dict.txt", 2},     {9, "Zub!Neno", "swa_dict.txt", 3},
      {12, "Zub!Dezez", "eng_dict.txt", 3},   {-1, "Zub!Dezez", "eng_dict.txt", 3},
  };
  for (const auto& r : rows) {
    EXPECT_STREQ(languageOf(r.lang).caption, r.caption) << r.lang;
    EXPECT_EQ(DictFileName(r.lang), r.file) << r.lang;
    EXPECT_EQ(languageOf(r.lang).minWordLen, r.minLen) << r.lang;
  }
  EXPECT_EQ(DictFileName(10), "eng_dict.txt");
}

TEST(DictionaryReader, LoadsAListCraftedAgainstTheSortAndTheHash) {
  // Every word of a quicksort killer whose words share one hash value, twice: once in capitals.
  const std::size_t n = 2000;
  std::vector<std::string> words = test::CraftedWordList(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::string upper = words[i];
    // Shifts each lower-case letter to its capital, giving the upper-case copy.
    for (auto& c : upper) c = static_cast<char>(c - 'a' + 'A');
    words.push_back(upper);
  }
  test::TempFolder folder;
  folder.write("crafted.txt", test::DictionaryText(words));
  WordList list;
  mdlArray::WordHashTable table;
  ASSERT_EQ(LoadWordFile(folder / "crafted.txt", 3, list, table), WordFileStatus::Loaded);
  ASSERT_EQ(list.size(), 2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string word = test::OneHashWord(static_cast<std::int32_t>(i));
    // Both spellings are lowered to the same word, so after sorting, word i sits at 2i and 2i + 1.
    ASSERT_EQ(list[2 * i], word);
    ASSERT_EQ(list[2 * i + 1], word);
    ASSERT_EQ(mdlArray::FindWord(list, table, word), static_cast<std::int32_t>(2 * i));  // the first of the two
  }
}

}  // namespace
}  // namespace zub
