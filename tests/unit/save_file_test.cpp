/*
 * Tests the text format that SaveFileText writes and ReadSaveFile parses, then the menu handlers
 * that save and load a game through it. The format tests build one SavedGame by hand and look for
 * known lines in its text. The fault tests break one line at a time and expect the whole file to
 * be refused. The SaveAndLoad fixture deals a varied timed game and drives the save and load menu
 * handlers. It then compares the board as a string of caption and tag pairs, along with the
 * restored score, clock, menus and timers.
 */
#include "records/SaveFile.h"
#include "support/BoardFixture.h"

namespace zub {
namespace {

// Every slot is first set to an empty caption with tag "0", then two tiles are filled, so the
// tests can find known lines and replace them.
std::string validFile() {
  SavedGame g;
  g.BoardMode = 2;
  g.Difficulty = 3;
  g.Score = 41;
  g.Bonus = 5;
  g.TileCount = 77;
  g.Clock = 95;
  for (auto& t : g.tiles) t = SavedTile{"", "0", -2147483630};
  g.tiles[0] = SavedTile{"e", "1", -2147483630};
  g.tiles[1] = SavedTile{"q", "3", 12583104};
  return SaveFileText(g);
}

TEST(SaveFileFormat, LinesAreFirstColonSecondSemicolonThird) {
  const std::string text = validFile();
  // The two header lines hold BoardMode:Difficulty;Score and Bonus:TileCount;Clock, each ended by
  // CRLF. Those 8 and 9 bytes, plus the 17-byte first tile line, give the 34.
  EXPECT_EQ(text.substr(0, 34), "2:3;41\r\n5:77;95\r\ne:1;-2147483630\r\n");
  // An empty slot is written with nothing before the colon.
  EXPECT_NE(text.find("\r\nq:3;12583104\r\n:0;-2147483630\r\n"), std::string::npos);
  // Two header lines plus one line per tile, so 132 line ends means 130 tile lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 132);
}

TEST(SaveFileFormat, EveryFaultRejectsTheWholeFile) {
  const std::string good = validFile();
  // Skips index line ends to reach the zero-based line, then replaces text up to its CR, so the
  // line end is kept. Index 0 is the first header line and index 2 is the first tile.
  auto replaceLine = [&](int index, const std::string& with) {
    std::string t = good;
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = t.find('\n', start) + 1;
    t.replace(start, t.find('\r', start) - start, with);
    return t;
  };
  // Each case names its fault: a truncated file, a missing separator, numbers beyond 16 or 32 bits
  // or too long to parse, an out-of-range board, difficulty or tag, and a two-character caption.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"short", good.substr(0, good.size() / 2)},
      {"no colon", replaceLine(5, "e1;-2147483630")},
      {"no semicolon", replaceLine(5, "e:1-2147483630")},
      {"score beyond 16 bits", replaceLine(0, "3:1;40000")},
      {"colour beyond 32 bits", replaceLine(7, "a:1;3000000000")},
      {"a score of forty digits", replaceLine(0, "3:1;" + std::string(40, '9'))},
      {"board 5", replaceLine(0, "5:1;0")},
      {"difficulty 0", replaceLine(0, "3:0;0")},
      {"tag 7", replaceLine(9, "a:7;0")},
      {"two letters", replaceLine(9, "ab:1;0")},
  };
  for (const auto& [name, text] : bad) {
    // A fresh folder for each case, so no earlier file can be read by mistake.
    test::TempFolder folder;
    folder.write(kSaveFile, text);
    SavedGame g;
    EXPECT_EQ(ReadSaveFile(folder.path(), g), SaveFileRead::Invalid) << name;
  }
  test::TempFolder folder;
  SavedGame g;
  // An absent file reports Missing, which the menu handler treats apart from Invalid.
  EXPECT_EQ(ReadSaveFile(folder.path(), g), SaveFileRead::Missing);
  // Text after the last expected line is ignored, so a shorter save written over a longer file
  // still loads.
  folder.write(kSaveFile, good + "stale tail of a longer file");
  ASSERT_EQ(ReadSaveFile(folder.path(), g), SaveFileRead::Ok);
  EXPECT_EQ(g.tiles[1].ForeColor, 12583104);
  EXPECT_EQ(g.Clock, 95);
}

TEST(SaveFileFormat, EveryCaptionATileCanShowLoadsBack) {
  // Every byte but the line ends (which no dictionary entry holds), the separators included,
  // beside empty slots: two saves of 128 tiles each.
  test::TempFolder folder;
  for (int first = 0; first < 256; first += 128) {
    SavedGame g;
    for (std::size_t i = 0; i < g.tiles.size(); ++i) {
      const int b = first + static_cast<int>(i);
      // Only the first 128 slots get a one-byte caption; CR and LF are skipped, and the remaining
      // slots stay empty.
      const bool letter = i < 128 && b != '\r' && b != '\n';
      // Tag and colour alternate between neighbours, so a line read into the wrong slot would be
      // caught.
      g.tiles[i] = letter ? SavedTile{std::string(1, static_cast<char>(b)), i % 2 ? "1" : "3", i % 2 ? -2147483630 : 12583104}
                          : SavedTile{"", "0", -2147483630};
    }
    ASSERT_TRUE(WriteSaveFile(folder.path(), g));
    SavedGame back;
    ASSERT_EQ(ReadSaveFile(folder.path(), back), SaveFileRead::Ok) << first;
    for (std::size_t i = 0; i < g.tiles.size(); ++i) {
      EXPECT_EQ(back.tiles[i].Caption, g.tiles[i].Caption) << i;
      EXPECT_EQ(back.tiles[i].Tag, g.tiles[i].Tag) << i;
      EXPECT_EQ(back.tiles[i].ForeColor, g.tiles[i].ForeColor) << i;
    }
  }
  // The written lines keep their format.
  SavedGame g;
  // Captions that equal a separator are written raw, ahead of the line's own colon.
  g.tiles[0] = SavedTile{":", "1", -2147483630};
  g.tiles[1] = SavedTile{";", "3", 12583104};
  EXPECT_NE(SaveFileText(g).find("\r\n::1;-2147483630\r\n;:3;12583104\r\n"), std::string::npos);
}

class SaveAndLoad : public test::BoardFixture {
 protected:
  // A varied deal on a timed game, so the load has to restore a running clock.
  SaveAndLoad() {
    source.varied = true;
    brel.settings.TimedGame = 1;
    brel.NewGame();
  }
  std::string letters() const {
    std::string s;
    // A gap shows as a dot but still adds its tag, so a gap's kept value is part of the
    // comparison.
    for (const Tile& t : brel.Col) s += (t.Caption.empty() ? "." : t.Caption) + t.Tag;
    return s;
  }
};

TEST_F(SaveAndLoad, ARoundTripGivesTheGameBack) {
  brel.game.Score = 33;
  brel.game.Bonus = 4;
  brel.game.TileCount = 120;
  brel.game.Clock = 61;
  // Turns tile 5 into a gap, so an empty slot goes through the file.
  brel.Col[5].Caption.clear();
  brel.Col[5].Tag = "0";
  const std::string saved = letters();
  brel.mnuSaveGame_Click();
  EXPECT_NE(folder.read(kSaveFile).find(":0;-2147483630\r\n"), std::string::npos);
  // Changes the board size and starts a new game, so a correct load must put back the saved size
  // and difficulty.
  brel.mnuSBoard_Click();
  brel.mnuKillMe_Click();
  brel.NewGame();
  brel.mnuLoadGame_Click();
  EXPECT_EQ(letters(), saved);
  EXPECT_EQ(brel.game.BoardMode, 3);
  EXPECT_EQ(brel.game.Difficulty, 1);
  EXPECT_TRUE(brel.mnuLBoard.Checked);
  EXPECT_TRUE(brel.mnuEasy.Checked);
  EXPECT_EQ(brel.game.Score, 33);
  EXPECT_EQ(brel.game.Bonus, 4);
  EXPECT_EQ(brel.game.TileCount, 120);
  EXPECT_EQ(brel.game.Clock, 61);
  // 61 seconds is shown as minutes and seconds.
  EXPECT_EQ(brel.timeplace.Caption, "1:01");
  // The scoreboard shows score plus bonus: 33 + 4 = 37.
  EXPECT_EQ(brel.scoreboard.Caption, "37");
  EXPECT_TRUE(brel.Timer1.Enabled);
  EXPECT_TRUE(brel.mnuPause.Enabled);
  // The gap loads with BackStyle 0 and a lettered tile with BackStyle 1.
  EXPECT_EQ(brel.Col[5].BackStyle, 0);
  EXPECT_EQ(brel.Col[6].BackStyle, 1);
  // Back Up returns to the loaded position.
  brel.Col[0].Caption = "z";
  brel.mnuBacker_Click();
  EXPECT_EQ(letters(), saved);
}

TEST_F(SaveAndLoad, TilesShowingTheSeparatorsLoadBack) {
  brel.Col[0].Caption = ":";
  brel.Col[14].Caption = ";";
  const std::string saved = letters();
  brel.mnuSaveGame_Click();
  brel.NewGame();
  brel.mnuLoadGame_Click();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(letters(), saved);
}

TEST_F(SaveAndLoad, AClockOfZeroLoadsUntimedButAnAttackGameStaysTimed) {
  // An untimed load turns the timer, the clock display and Pause off.
  brel.game.Clock = 0;
  brel.mnuSaveGame_Click();
  brel.mnuLoadGame_Click();
  EXPECT_EQ(brel.settings.TimedGame, 0);
  EXPECT_FALSE(brel.Timer1.Enabled);
  EXPECT_FALSE(brel.timeplace.Visible);
  EXPECT_FALSE(brel.mnuPause.Enabled);

  // On board 4 a zero clock still loads as timed, with its attack timer running.
  brel.settings.BoardChoice = 4;
  brel.NewGame();
  brel.game.Clock = 0;
  brel.game.Bonus = 12;
  brel.mnuSaveGame_Click();
  brel.settings.BoardChoice = 1;
  brel.settings.TimedGame = 0;
  brel.NewGame();
  brel.mnuLoadGame_Click();
  EXPECT_EQ(brel.game.BoardMode, 4);
  EXPECT_EQ(brel.settings.TimedGame, 1);
  EXPECT_TRUE(brel.timer_ab.Enabled);
  EXPECT_TRUE(brel.Timer1.Enabled);
  EXPECT_EQ(brel.DropTicks - brel.DropCount, 5);
  brel.ComputeBonus();  // as the next taken tile would
  // A bonus worked out after the load starts from the saved 12, not from zero.
  EXPECT_GE(brel.game.Bonus, 12);
}

TEST_F(SaveAndLoad, ABadFileLeavesTheGameAsItWas) {
  // The first line is valid but the second has no separators, so the file is Invalid.
  folder.write(kSaveFile, "3:1;0\r\nno separators here\r\n");
  const std::string before = letters();
  brel.game.Score = 8;
  brel.mnuLoadGame_Click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "You have no saved game.");
  EXPECT_EQ(host.messages[0].title, "Zub! No Saved game!");
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(letters(), before);
  EXPECT_EQ(brel.game.Score, 8);
}

TEST_F(SaveAndLoad, NoFileNoMessage) {
  // A missing file is silent, unlike an invalid one.
  brel.mnuLoadGame_Click();
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SaveAndLoad, NothingIsSavedAfterTheEndOrDuringAWord) {
  // A finished game cannot be saved.
  brel.endscore_Click();
  brel.mnuSaveGame_Click();
  EXPECT_FALSE(folder.exists(kSaveFile));
  brel.NewGame();
  // Neither can a game while a word is being taken.
  brel.InputLocked.word = true;
  brel.mnuSaveGame_Click();
  EXPECT_FALSE(folder.exists(kSaveFile));
  brel.InputLocked.word = false;
  brel.mnuSaveGame_Click();
  ASSERT_TRUE(folder.exists(kSaveFile));
  brel.InputLocked.word = true;
  const std::string before = letters();
  brel.NewGame();
  brel.InputLocked.word = true;
  brel.mnuLoadGame_Click();
  EXPECT_NE(letters(), before);  // nothing loaded while a word is in hand
}

TEST_F(SaveAndLoad, AFailedWriteTellsThePlayerAndTheGameGoesOn) {
  // A folder at the save path makes the write fail.
  std::filesystem::create_directory(folder / kSaveFile);  // cannot be replaced by a file
  brel.mnuSaveGame_Click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "The game could not be saved.");
  EXPECT_FALSE(brel.game.GameOver);
}

}  // namespace
}  // namespace zub
