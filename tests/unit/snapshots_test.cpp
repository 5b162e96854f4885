/*
 * Tests Back Up and Start Over, which return the board to an earlier snapshot. The Snapshots
 * fixture deals a varied game and records its captions. bottomWord adds column 0's bottom three
 * letters to the dictionary, so play() takes a word known to be on the board. Back Up restores the
 * board and score from before the last word. It does nothing after the end of a game or on board
 * 4.
 */
#include "support/BoardFixture.h"

namespace zub {
namespace {

class Snapshots : public test::BoardFixture {
 protected:
  Snapshots() {
    source.varied = true;
    brel.NewGame();
    dealt = letters();
  }
  std::string letters() const {
    std::string s;
    for (const Tile& t : brel.Col) s += t.Caption.empty() ? "." : t.Caption;
    return s;
  }
  // A word that is surely on a freshly dealt board: the three letters at the bottom of column 0.
  std::string bottomWord() {
    std::string w;
    for (int r = 0; r < 3; ++r) w += brel.Col[static_cast<std::size_t>(r)].Caption;
    dictionary({w});
    return w;
  }
  std::string dealt;
};

TEST_F(Snapshots, BackUpRightAfterANewGameGivesTheDealtBoard) {
  brel.mnuBacker_Click();
  EXPECT_EQ(letters(), dealt);
  EXPECT_EQ(brel.game.Score, 0);
  EXPECT_EQ(brel.scoreboard.Caption, "0");
}

TEST_F(Snapshots, BackUpTakesBackTheLastWordOnce) {
  brel.ClearSelection();
  const std::string word = bottomWord();
  play(word);
  ASSERT_NE(letters(), dealt);
  const auto score = brel.game.Score;
  EXPECT_GT(score, -1);
  brel.mnuBacker_Click();
  EXPECT_EQ(letters(), dealt);
  EXPECT_EQ(brel.game.Score, 0);
  // A freshly dealt board has 130 tiles.
  EXPECT_EQ(brel.game.TileCount, 130);
  EXPECT_EQ(brel.Col[0].BackStyle, 1);
  // A second Back Up gives the same board: there is only one step to go back.
  brel.mnuBacker_Click();
  EXPECT_EQ(letters(), dealt);
}

TEST_F(Snapshots, BackUpAfterAWordNotOnTheBoardChangesNothing) {
  brel.ClearSelection();
  dictionary({"zzzzzzzzzzzzzzzzzz"});
  // A word that is not on the board leaves the snapshot as dealt.
  play("zzzzzzzzzzzzzzzzzz");
  brel.mnuBacker_Click();
  EXPECT_EQ(letters(), dealt);
}

TEST_F(Snapshots, NoBackUpInAttackOrAfterTheEnd) {
  brel.ClearSelection();
  play(bottomWord());
  const std::string after = letters();
  brel.endscore_Click();
  brel.mnuBacker_Click();
  EXPECT_EQ(letters(), after);
  brel.settings.BoardChoice = 4;
  brel.NewGame();
  const std::string attack = letters();
  brel.game.Score = 9;
  brel.mnuBacker_Click();
  EXPECT_EQ(brel.game.Score, 9);
  EXPECT_EQ(letters(), attack);
}

TEST_F(Snapshots, StartOverReplaysTheDealtBoardAtItsSizeAndDifficulty) {
  brel.ClearSelection();
  play(bottomWord());
  brel.endscore_Click();
  // Board size and difficulty change after the end, so Start Over must bring back the dealt ones.
  brel.mnuSBoard_Click();
  brel.mnuHard_Click();
  brel.mnuRestart_Click();
  EXPECT_EQ(letters(), dealt);
  EXPECT_EQ(brel.game.BoardMode, 3);
  EXPECT_EQ(brel.game.Difficulty, 1);
  EXPECT_TRUE(brel.mnuLBoard.Checked);
  EXPECT_TRUE(brel.mnuEasy.Checked);
  EXPECT_FALSE(brel.game.GameOver);
  EXPECT_TRUE(brel.Col[0].Enabled);
  EXPECT_TRUE(brel.txtInputWord.Enabled);
  EXPECT_EQ(brel.scoreboard.Caption, "0");
  EXPECT_EQ(brel.game.TilesTaken, 0);
  // Back Up now stays in the restarted game.
  brel.mnuBacker_Click();
  EXPECT_EQ(letters(), dealt);
}

TEST_F(Snapshots, StartOverShowsZeroForBothPlayers) {
  brel.game.TwoPlayer = true;
  brel.bonuswin.Caption = "17";
  brel.mnuRestart_Click();
  EXPECT_EQ(brel.bonuswin.Caption, "0");
}

TEST_F(Snapshots, ABackUpDuringAWordStopsTheWord) {
  brel.ClearSelection();
  const std::string word = bottomWord();
  // A Back Up queued during the word's flashes stops the word and unlocks input.
  host.queued.push_back([&] { brel.mnuBacker_Click(); });
  play(word);
  EXPECT_EQ(letters(), dealt);
  EXPECT_EQ(brel.game.Score, 0);
  EXPECT_FALSE(brel.InputLocked.word);
}

}  // namespace
}  // namespace zub
