/*
 * Tests Form_Load and the ways out of the program, using a Brel built on a fake host, a scripted
 * random source and a temporary folder. Form_Load reads the settings, chooses the dictionary file
 * and window caption from the language, loads the words and shows the main window. A missing or
 * wordless dictionary shows two messages, ends the program once and writes English into the
 * settings. Each exit handler writes the settings file.
 */
#include <gtest/gtest.h>

#include "game/Brel.h"
#include "records/SettingsFile.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

class StartUp : public ::testing::Test {
 protected:
  StartUp() { source.varied = true; }

  test::TempFolder folder;
  test::FakeHost host;
  test::ScriptedRandom source;
  // Members are built in declaration order, so host, randomizer and folder exist before brel takes
  // them.
  Randomizer randomizer{source};
  Brel brel{host, randomizer, folder.path()};
};

TEST_F(StartUp, LoadsTheDictionaryAndShowsTheMainWindow) {
  // "Zub" is found as "zub", and "ox,cat" gives "cat" but not "ox".
  folder.write("eng_dict.txt", "Zub\r\nzubwords\r\nox,cat\r\n");
  bool splashSeen = false;
  // Keeps whether the splash was ever visible, since it is gone by the end of Form_Load.
  brel.frmSplash.changed = [&] { splashSeen = splashSeen || brel.frmSplash.Visible; };
  brel.Form_Load();
  EXPECT_TRUE(splashSeen);
  EXPECT_EQ(brel.Caption, "Zub!Dezez");
  EXPECT_TRUE(brel.Visible);
  EXPECT_FALSE(brel.frmSplash.Loaded);
  EXPECT_FALSE(brel.frmSplash.loading.Visible);
  EXPECT_EQ(brel.Dezez.WordMax(), 2);
  EXPECT_EQ(brel.Dezez[0], "cat");
  EXPECT_GE(mdlArray::FindWord(brel.Dezez, brel.WordHash, "zub"), 0);
  EXPECT_EQ(mdlArray::FindWord(brel.Dezez, brel.WordHash, "ox"), -1);
  EXPECT_EQ(brel.game.CurPlayer, 1);
  EXPECT_FALSE(brel.game.TwoPlayer);
  EXPECT_TRUE(brel.mnuLBoard.Checked);
  EXPECT_TRUE(brel.mnuEasy.Checked);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.endCalls, 0);
  EXPECT_FALSE(source.seeds.empty());  // seeded from the clock
}

TEST_F(StartUp, CaptionAndShortestWordFollowTheLanguage) {
  // A third line of 8 picks Old English, whose file is oe_dict.txt and whose shortest word is two
  // letters.
  folder.write(kSettingsFile, "1\r\n0\r\n8\r\n0\r\n30\r\n0\r\n5\r\n3\r\n1\r\n0\r\n");
  folder.write("oe_dict.txt", "ic\r\nwe\r\ncyning\r\n");
  brel.Form_Load();
  EXPECT_EQ(brel.Caption, "Zub!Giedd");
  EXPECT_EQ(brel.MinWordLen, 2);
  EXPECT_EQ(brel.Dezez.size(), 3u);
}

TEST_F(StartUp, AMissingDictionaryEndsTheProgramWithTwoMessages) {
  // A third line of 4 names fre_dict.txt, which is not in the folder.
  folder.write(kSettingsFile, "0\r\n1\r\n4\r\n2\r\n30\r\n0\r\n5\r\n2\r\n3\r\n0\r\n");
  std::string captionAtFirstMessage;
  host.onMessage = [&](const test::FakeHost::Message&) {
    if (captionAtFirstMessage.empty()) captionAtFirstMessage = brel.Caption;
  };
  brel.Form_Load();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].text, "You are missing the required dictionary file :fre_dict.txt");
  EXPECT_EQ(host.messages[1].text,
            "Please ensure that eng_dict.txt is in the same directory as the Zub!Dezez.exe and restart.");
  for (const auto& m : host.messages) {
    EXPECT_EQ(m.title, "Zub!words");
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
  }
  EXPECT_EQ(captionAtFirstMessage, "Zub!Mots");
  EXPECT_EQ(host.endCalls, 1);
  EXPECT_TRUE(brel.Unloaded);
  EXPECT_FALSE(brel.Visible);
  EXPECT_FALSE(brel.frmSplash.Loaded);
  // English is named for the next start; the other settings are kept.
  EXPECT_EQ(folder.read(kSettingsFile), "0\r\n1\r\n0\r\n2\r\n30\r\n0\r\n5\r\n2\r\n1\r\n0\r\n");
}

TEST_F(StartUp, ADictionaryWithNoWordIsTreatedAsMissing) {
  // No entry is long enough to be a word, so the file counts as missing.
  folder.write("eng_dict.txt", "a\r\nbb\r\n\r\n");
  brel.Form_Load();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].text, "You are missing the required dictionary file :eng_dict.txt");
  EXPECT_EQ(host.endCalls, 1);
}

TEST_F(StartUp, AReloadOfADeletedDictionaryEndsTheProgram) {
  folder.write("eng_dict.txt", "cat\r\n");
  folder.write("ger_dict.txt", "katze\r\n");
  brel.Form_Load();
  brel.settings.LangIndex = 1;
  ASSERT_TRUE(brel.LoadDezez(false));
  EXPECT_EQ(brel.Caption, "Zub!Worten");
  EXPECT_EQ(brel.Dezez.size(), 1u);
  EXPECT_EQ(brel.Dezez[0], "katze");

  std::filesystem::remove(folder / "ger_dict.txt");
  // A reload that fails ends the program just as a failed start does, and writes English to the
  // settings.
  EXPECT_FALSE(brel.LoadDezez(false));
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.endCalls, 1);
  Settings after;
  ASSERT_EQ(LoadSettings(folder.path(), after), SettingsRoad::Read);
  EXPECT_EQ(after.LangIndex, 0);
}

TEST_F(StartUp, EveryRoadOutWritesTheSettings) {
  folder.write("eng_dict.txt", "cat\r\n");
  // For each way out, the settings file is removed and a fresh host and Brel are built, so the
  // checks show one end call and a new write per way.
  for (auto road : {&Brel::mnuExit_Click, &Brel::Form_Unload, &Brel::Form_Terminate}) {
    std::filesystem::remove(folder / kSettingsFile);
    test::FakeHost h;
    Brel b{h, randomizer, folder.path()};
    b.Form_Load();
    b.settings.SoundChoice = 0;
    (b.*road)();
    EXPECT_EQ(h.endCalls, 1);
    EXPECT_TRUE(h.messages.empty());
    EXPECT_EQ(folder.read(kSettingsFile).substr(0, 3), "0\r\n");
  }
}

TEST_F(StartUp, DifficultyLineHoldsTheGameInPlay) {
  folder.write("eng_dict.txt", "cat\r\n");
  brel.Form_Load();
  brel.mnuHard_Click();
  EXPECT_TRUE(brel.mnuHard.Checked);
  EXPECT_FALSE(brel.mnuEasy.Checked);
  brel.mnuExit_Click();
  EXPECT_EQ(folder.read(kSettingsFile), "1\r\n0\r\n0\r\n0\r\n30\r\n0\r\n5\r\n3\r\n1\r\n0\r\n");
}

}  // namespace
}  // namespace zub
