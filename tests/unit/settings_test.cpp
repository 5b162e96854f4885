/*
 * Tests LoadSettings, SaveSettings and SettingsText against a ten-line settings file. LoadSettings
 * reports Read when ten values parse, and leaves a good file untouched. On an empty, short or
 * overflowing file it reports Defaults, resets the fields and rewrites the file with kDefaultText.
 * Each value out of its own range takes its fallback. The ninth line is written from the
 * difficulty passed to SaveSettings.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "records/SettingsFile.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

// Ten CRLF-ended values, 31 bytes in all.
const std::string kDefaultText = "1\r\n0\r\n0\r\n0\r\n30\r\n0\r\n5\r\n3\r\n1\r\n0\r\n";

TEST(SettingsFile, FirstRunWritesTheDefaults) {
  test::TempFolder folder;
  Settings s;
  // Preset so the test can show that the defaults overwrite it.
  s.LangIndex = 7;
  EXPECT_EQ(LoadSettings(folder.path(), s), SettingsRoad::Defaults);
  EXPECT_EQ(folder.read(kSettingsFile), kDefaultText);
  EXPECT_EQ(kDefaultText.size(), 31u);
  // A first line of 1 means sound off; the next test shows that 0 means on.
  EXPECT_FALSE(s.SoundOn());
  EXPECT_EQ(s.WinScale(), 1.0);
  EXPECT_EQ(s.LangIndex, 0);
  EXPECT_EQ(s.BoardChoice, 3);
  EXPECT_EQ(s.DiffChoice, 1);
  EXPECT_EQ(s.TurnLength, 30);
  EXPECT_EQ(s.VowelAdjust, 5);
}

TEST(SettingsFile, ReadsTenValues) {
  test::TempFolder folder;
  // Anything after the tenth line is ignored.
  folder.write(kSettingsFile, "0\r\n2\r\n8\r\n10\r\n3600\r\n1\r\n0\r\n4\r\n4\r\n1\r\ntrailing junk");
  Settings s;
  ASSERT_EQ(LoadSettings(folder.path(), s), SettingsRoad::Read);
  EXPECT_TRUE(s.SoundOn());
  EXPECT_EQ(s.WinScale(), 1.6);
  EXPECT_EQ(s.LangIndex, 8);
  EXPECT_EQ(s.BackChoice, 10);
  EXPECT_EQ(s.TurnLength, 3600);
  EXPECT_EQ(s.TimedGame, 1);
  EXPECT_EQ(s.VowelAdjust, 0);
  EXPECT_EQ(s.BoardChoice, 4);
  EXPECT_EQ(s.DiffChoice, 4);
  EXPECT_EQ(s.SaveDezez, 1);
  EXPECT_EQ(folder.read(kSettingsFile).substr(0, 4), "0\r\n2");  // a good file is left alone
}

TEST(SettingsFile, ShortOrBadFilesFallBackToAllDefaults) {
  const std::vector<std::string> bad = {
      "",
      "0\r\n2\r\n8\r\n10\r\n60\r\n1\r\n0\r\n4\r\n4\r\n",        // nine lines
      "0\r\n2\r\n8\r\n10\r\n99999\r\n1\r\n0\r\n4\r\n4\r\n1\r\n",  // a value beyond 16 bits
  };
  for (const auto& text : bad) {
    test::TempFolder folder;
    folder.write(kSettingsFile, text);
    Settings s;
    EXPECT_EQ(LoadSettings(folder.path(), s), SettingsRoad::Defaults);
    EXPECT_EQ(s.LangIndex, 0);
    EXPECT_EQ(s.FontChoice, 0);
    EXPECT_EQ(folder.read(kSettingsFile), kDefaultText);
  }
}

TEST(SettingsFile, KeepsEachValueInsideItsRange) {
  struct Case {
    std::string text;
    Settings want;
  };
  // Builds a default Settings with just the fields the lambda changes.
  auto with = [](auto change) {
    Settings s;
    change(s);
    return s;
  };
  const std::vector<Case> cases = {
      // Text, numbers with letters and fractions go by the leading-number rule.
      {"12abc\r\n1.9\r\nabc\r\n3\r\n45\r\n1\r\n7\r\n2\r\n3\r\n1\r\n", with([](Settings& s) {
         s.SoundChoice = 1; s.FontChoice = 1; s.LangIndex = 0; s.BackChoice = 3; s.TurnLength = 45;
         s.TimedGame = 1; s.VowelAdjust = 7; s.BoardChoice = 2; s.DiffChoice = 3; s.SaveDezez = 1; })},
      // Every value out of range takes its fallback.
      {"5\r\n7\r\n12\r\n11\r\n1\r\n2\r\n11\r\n0\r\n5\r\n2\r\n", Settings{}},
      {"-1\r\n-1\r\n-1\r\n-1\r\n3601\r\n-1\r\n-1\r\n5\r\n0\r\n-1\r\n", Settings{}},
      {"0,0,9,0,2,0,10,1,2,0\r\n", with([](Settings& s) {
         s.SoundChoice = 0; s.LangIndex = 9; s.TurnLength = 2; s.VowelAdjust = 10; s.BoardChoice = 1; s.DiffChoice = 2; })},
  };
  for (const auto& c : cases) {
    test::TempFolder folder;
    folder.write(kSettingsFile, c.text);
    Settings s;
    ASSERT_EQ(LoadSettings(folder.path(), s), SettingsRoad::Read) << c.text;
    // Compares through SettingsText, so all ten written fields are checked at once.
    EXPECT_EQ(SettingsText(s, s.DiffChoice), SettingsText(c.want, c.want.DiffChoice)) << c.text;
  }
}

TEST(SettingsFile, RewritesExactlyTheTenLines) {
  test::TempFolder folder;
  folder.write(kSettingsFile, "0\r\n0\r\n0\r\n0\r\n3600\r\n0\r\n5\r\n3\r\n1\r\n0\r\n");
  Settings s;
  ASSERT_EQ(LoadSettings(folder.path(), s), SettingsRoad::Read);
  s.TurnLength = 30;
  SaveSettings(folder.path(), s, 2);  // line 9 is the difficulty of the game in play
  EXPECT_EQ(folder.read(kSettingsFile), "0\r\n0\r\n0\r\n0\r\n30\r\n0\r\n5\r\n3\r\n2\r\n0\r\n");
  // No temporary file is left behind after the rewrite.
  EXPECT_FALSE(folder.exists(std::string(kSettingsFile) + ".tmp"));
}

TEST(SettingsFile, AFolderWithoutWriteAccessStillGivesTheDefaults) {
  // Root ignores permission bits, so the unwritable case could not be shown.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  test::TempFolder folder;
  ::chmod(folder.path().c_str(), 0500);
  Settings s;
  s.LangIndex = 4;
  EXPECT_EQ(LoadSettings(folder.path(), s), SettingsRoad::Defaults);
  EXPECT_EQ(s.LangIndex, 0);
  SaveSettings(folder.path(), s, 1);  // silently does nothing
  EXPECT_FALSE(folder.exists(kSettingsFile));
}

TEST(SettingsFile, AnUnwritableTargetIsToleratedAndLeftIntact) {
  test::TempFolder folder;
  // A folder at the settings path can be neither read as the file nor replaced by one.
  std::filesystem::create_directory(folder / kSettingsFile);  // cannot be read or replaced
  Settings s;
  EXPECT_EQ(LoadSettings(folder.path(), s), SettingsRoad::Defaults);
  SaveSettings(folder.path(), s, 1);
  EXPECT_TRUE(std::filesystem::is_directory(folder / kSettingsFile));
  EXPECT_FALSE(folder.exists(std::string(kSettingsFile) + ".tmp"));
}

}  // namespace
}  // namespace zub
