/*
 * Checks that Brel::NewGame wipes the last game's state and deals a new board from the current
 * settings, along with the helpers around it: the clock display, the menu check marks, the sound
 * on the KillMe menu and the first deal at start-up. Each test gets a fresh fixture: a Brel over a
 * fake host, a temporary program folder and a randomizer with a fixed seed. Tests set fields on
 * brel.settings or brel.game, call NewGame or a menu handler, and then read captions, flags and
 * check marks. Menu choices reach brel.game only at the next NewGame, so several tests compare
 * values before and after a deal.
 */
#include <gtest/gtest.h>

#include "game/Brel.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

class NewGameTest : public ::testing::Test {
 protected:
  // A fixed seed makes the randomizer give the same deal on every run, so a board can be compared
  // with itself before and after menu clicks.
  NewGameTest() {
    seeded.seed(99);
    brel.settings.BackChoice = 2;
  }
  // Empty tiles become "." so that two boards with the same letters in different places give
  // different strings.
  std::string boardLetters() const {
    std::string s;
    for (const Tile& t : brel.Col) s += t.Caption.empty() ? "." : t.Caption;
    return s;
  }

  // Members are built in declaration order: randomizer needs seeded, and brel needs host,
  // randomizer and the folder path, so this order must stay.
  test::TempFolder folder;
  test::FakeHost host;
  ClockSeededRandom seeded;
  Randomizer randomizer{seeded};
  Brel brel{host, randomizer, folder.path()};
};

// Every field is made dirty first, so each expectation shows that NewGame itself resets it.
TEST_F(NewGameTest, DealsAFreshGame) {
  brel.game.Score = 40;
  brel.game.Bonus = 7;
  brel.game.GameOver = true;
  brel.game.Paused = true;
  brel.InputLocked.word = true;
  brel.game.BestWord = "zub";
  brel.lastword.Caption = "12";
  brel.blahplace.Caption = "Not a valid word";
  brel.txtInputWord.Caption = "abc";
  brel.Col[5].BackColor = kClicked;
  brel.mnuPause.Checked = true;
  // The settings choices become the game's Difficulty and BoardMode only when NewGame runs.
  brel.settings.DiffChoice = 3;
  brel.settings.BoardChoice = 2;
  brel.NewGame();
  EXPECT_EQ(brel.game.Score, 0);
  EXPECT_EQ(brel.game.Bonus, 0);
  EXPECT_EQ(brel.scoreboard.Caption, "0");
  EXPECT_EQ(brel.bonuswin.Caption, "0");
  EXPECT_FALSE(brel.game.GameOver);
  EXPECT_FALSE(brel.game.Paused);
  EXPECT_FALSE(brel.InputLocked.locked());
  EXPECT_FALSE(brel.mnuPause.Checked);
  EXPECT_EQ(brel.game.BestWord, "");
  EXPECT_EQ(brel.lastword.Caption, "");
  EXPECT_EQ(brel.blahplace.Caption, "");
  EXPECT_EQ(brel.txtInputWord.Caption, "");
  EXPECT_EQ(brel.Col[5].BackColor, kButtonFace);
  EXPECT_EQ(brel.game.Difficulty, 3);
  EXPECT_EQ(brel.game.BoardMode, 2);
  // Board mode 2 deals 80 tiles. Mode 1 deals 42 and mode 3 deals 130 (see the tests below).
  EXPECT_EQ(brel.game.TileCount, 80);
  // The found-word counter starts again at 1 and the click path is emptied, with a 0 in its first
  // slot.
  EXPECT_EQ(brel.FoundNext, 1);
  EXPECT_EQ(brel.ClickPath[0], 0);
  EXPECT_TRUE(brel.focusEntryBox);
  EXPECT_FALSE(brel.bonuslabel.Visible);
  EXPECT_FALSE(brel.bonuswin.Visible);
  EXPECT_FALSE(brel.game.BonusWordEarned);
}

// With TimedGame 0 the clock label, its caption label and Timer1 are all off, and the clock text
// still reads "0:00".
TEST_F(NewGameTest, TimedDisplayAndClockFollowTheSettings) {
  brel.settings.TimedGame = 0;
  brel.NewGame();
  EXPECT_FALSE(brel.timeplace.Visible);
  EXPECT_FALSE(brel.Label2.Visible);
  EXPECT_FALSE(brel.Timer1.Enabled);
  EXPECT_EQ(brel.timeplace.Caption, "0:00");

  brel.settings.TimedGame = 1;
  brel.settings.TurnLength = 75;
  // Two-player mode is set before the deal so that the second score display is switched on.
  brel.game.TwoPlayer = true;
  brel.NewGame();
  EXPECT_TRUE(brel.timeplace.Visible);
  EXPECT_TRUE(brel.Label2.Visible);
  EXPECT_TRUE(brel.Timer1.Enabled);
  // TurnLength 75 is copied into Clock and shown as 75 / 60 = 1 minute and 75 % 60 = 15 seconds,
  // which gives "1:15".
  EXPECT_EQ(brel.game.Clock, 75);
  EXPECT_EQ(brel.timeplace.Caption, "1:15");
  EXPECT_TRUE(brel.bonuslabel.Visible);  // player 2's score
  EXPECT_TRUE(brel.bonuswin.Visible);
}

TEST_F(NewGameTest, ShowTimeFormatsMinutesAndSeconds) {
  // Seconds are always two digits, and minutes never wrap into hours: 32000 s is 533 * 60 + 20,
  // which gives "533:20".
  const std::pair<std::int16_t, const char*> cases[] = {{0, "0:00"}, {9, "0:09"}, {10, "0:10"}, {75, "1:15"}, {32000, "533:20"}};
  for (auto [clock, text] : cases) {
    brel.game.Clock = clock;
    brel.ShowTime();
    EXPECT_EQ(brel.timeplace.Caption, text);
  }
}

// Menu clicks move the check marks only. The game in play keeps its board, BoardMode 3 and
// Difficulty 1 until the next NewGame.
TEST_F(NewGameTest, MenuChoicesActAtTheNextGameOnly) {
  brel.NewGame();
  const std::string before = boardLetters();
  brel.mnuSBoard_Click();
  brel.mnuHard_Click();
  EXPECT_TRUE(brel.mnuSBoard.Checked);
  EXPECT_TRUE(brel.mnuHard.Checked);
  EXPECT_EQ(brel.game.BoardMode, 3);
  EXPECT_EQ(brel.game.Difficulty, 1);
  EXPECT_EQ(boardLetters(), before);
  brel.NewGame();
  EXPECT_EQ(brel.game.BoardMode, 1);
  EXPECT_EQ(brel.game.Difficulty, 3);
  // Board mode 1 deals 42 tiles.
  EXPECT_EQ(brel.game.TileCount, 42);
}

// DiffChoice 9 is not one of the levels. The menu checks Easy, the stored choice stays 9, and the
// game plays at level 1 with RareMax 6.
TEST_F(NewGameTest, ADifficultyOutsideTheLevelsPlaysEasy) {
  brel.settings.DiffChoice = 9;
  brel.ShowDifficultyChecks();
  EXPECT_TRUE(brel.mnuEasy.Checked);
  EXPECT_EQ(brel.settings.DiffChoice, 9);
  brel.NewGame();
  EXPECT_EQ(brel.game.Difficulty, 1);
  EXPECT_EQ(brel.RareMax, 6);
}

// A board choice outside the sizes, either 0 or 5, is rewritten to 3 in both the settings and the
// game, unlike a bad difficulty, which is kept.
TEST_F(NewGameTest, ABoardChoiceOutsideTheSizesChecksLarge) {
  for (std::int16_t choice : {0, 5}) {
    brel.settings.BoardChoice = choice;
    brel.game.BoardMode = choice;
    brel.ShowBoardSizeChecks();
    EXPECT_TRUE(brel.mnuLBoard.Checked);
    EXPECT_EQ(brel.settings.BoardChoice, 3);
    EXPECT_EQ(brel.game.BoardMode, 3);
  }
}

// SoundChoice 0 turns sounds on. Each click asks the host for sound 1 again, even when KillMe is
// already checked, and it takes the check from Easy.
TEST_F(NewGameTest, KillMeAsksForSoundOneEveryTimeWhenSoundsAreOn) {
  brel.mnuKillMe_Click();
  EXPECT_TRUE(host.sounds.empty());  // sounds off by default
  brel.settings.SoundChoice = 0;
  brel.mnuKillMe_Click();
  brel.mnuKillMe_Click();
  EXPECT_EQ(host.sounds, (std::vector<int>{1, 1}));
  EXPECT_TRUE(brel.mnuKillMe.Checked);
  EXPECT_FALSE(brel.mnuEasy.Checked);
}

TEST_F(NewGameTest, TheLanguageChangesTheLettersAtTheNextGame) {
  brel.settings.LangIndex = 9;  // Swahili has no s, q or x
  brel.NewGame();
  for (const char* missing : {"s", "q", "x"}) EXPECT_EQ(boardLetters().find(missing), std::string::npos);
  // The table is rebuilt from LangIndex only when a game is dealt. Here it holds 23 for language 9
  // and 26 for language 0.
  EXPECT_EQ(brel.LetterClass[0], 23);
  brel.settings.LangIndex = 0;
  EXPECT_EQ(brel.LetterClass[0], 23);  // the game in play keeps its table
  brel.NewGame();
  EXPECT_EQ(brel.LetterClass[0], 26);
}

// The hook runs while the board is dealt. The || keeps the flag true once the drop timer has been
// seen enabled at any call.
TEST_F(NewGameTest, TheDropTimerIsOffWhileABoardIsDealt) {
  brel.timer_ab.Enabled = true;
  bool tickedDuringDeal = false;
  brel.changed = [&] { tickedDuringDeal = tickedDuringDeal || brel.timer_ab.Enabled; };
  brel.NewGame();
  EXPECT_FALSE(tickedDuringDeal);
}

// Start-up is given an English dictionary in the program folder and a default large board, which
// fills 130 tiles.
TEST_F(NewGameTest, StartUpDealsTheFirstBoard) {
  folder.write("eng_dict.txt", "cat\r\n");
  brel.Form_Load();
  int letters = 0;
  for (const Tile& t : brel.Col) letters += !t.Caption.empty();
  EXPECT_EQ(letters, 130);
  EXPECT_EQ(brel.game.BoardMode, 3);
}

}  // namespace
}  // namespace zub
