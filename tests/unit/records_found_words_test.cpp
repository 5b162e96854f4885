/*
 * Checks the found-words log and the file check. LogFoundWord appends each word with a CRLF to
 * wordsfound.txt in the given folder and creates that file when it is missing. When the folder is
 * missing, or a directory stands in the file's place, it writes nothing and does not fail.
 * FileExists counts only plain, visible files.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "records/FoundWords.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

// A word is appended after the old text as it stands, even when the last line has no line end.
// Non-ASCII bytes are written unchanged.
TEST(FoundWords, AppendsOneLinePerWord) {
  test::TempFolder folder;
  LogFoundWord(folder.path(), "cat");
  EXPECT_EQ(folder.read(kFoundWordsFile), "cat\r\n");
  folder.write(kFoundWordsFile, "old\r\nno line end");
  for (const char* w : {"zub", "\xE9t\xE9", "words"}) LogFoundWord(folder.path(), w);
  EXPECT_EQ(folder.read(kFoundWordsFile), "old\r\nno line endzub\r\n\xE9t\xE9\r\nwords\r\n");
  std::filesystem::remove(folder / kFoundWordsFile);  // the settings window's Clear
  LogFoundWord(folder.path(), "again");
  EXPECT_EQ(folder.read(kFoundWordsFile), "again\r\n");
}

// A missing folder is not created, and a directory with the log's name is left as it is.
TEST(FoundWords, AFolderThatTakesNoFilesLogsNothing) {
  test::TempFolder folder;
  LogFoundWord(folder / "gone", "cat");
  EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
  std::filesystem::create_directory(folder / kFoundWordsFile);  // a folder in the file's place
  LogFoundWord(folder.path(), "cat");
  EXPECT_TRUE(std::filesystem::is_directory(folder / kFoundWordsFile));
}

// A read-only file counts. A dot-named file, a directory, a missing file and an empty name do not.
TEST(FileCheck, OnlyPlainVisibleFilesCount) {
  test::TempFolder folder;
  folder.write("eng_dict.txt", "zub\r\n");
  folder.write("readonly.zub", "x");
  ::chmod((folder / "readonly.zub").c_str(), 0444);
  folder.write(".hidden.zub", "x");
  std::filesystem::create_directory(folder / "ger_dict.txt");
  EXPECT_TRUE(FileExists(folder.path(), "eng_dict.txt"));
  EXPECT_TRUE(FileExists(folder.path(), "readonly.zub"));
  EXPECT_FALSE(FileExists(folder.path(), ".hidden.zub"));
  EXPECT_FALSE(FileExists(folder.path(), "ger_dict.txt"));
  EXPECT_FALSE(FileExists(folder.path(), "savegame.zub"));
  EXPECT_FALSE(FileExists(folder.path(), ""));
}

}  // namespace
}  // namespace zub
